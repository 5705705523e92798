/*
 * Lays out and draws the overlay's four panels. Begin works out the layout for the picture size,
 * and each panel then prepares its rectangle and its static background for the span. Paint redraws
 * every panel for one moment and returns one patch per panel, pointing at that panel's pixels.
 * Begin must run before Paint, and again whenever the picture size or span changes.
 */
#include "overlay/InstrumentPainter.h"

// m_texts is declared before the panels, so it is already built when they take their references to
// it.
InstrumentPainter::InstrumentPainter(SpeedUnit unit, OverlayTexts texts)
    : m_texts(std::move(texts)), m_speed(unit, m_texts), m_gMeter(m_texts), m_route(m_texts) {}

void InstrumentPainter::Begin(int width, int height, const OverlaySpan& span) {
    m_layout = OverlayLayoutFor(QSize(width, height), span.utcKnown);
    m_clock.Prepare(m_layout.time, m_layout.unit, span);
    m_speed.Prepare(m_layout.speed, m_layout.unit, span);
    m_gMeter.Prepare(m_layout.gMeter, m_layout.unit, span);
    m_route.Prepare(m_layout.position, m_layout.unit, span);
}

std::vector<OverlayPatch> InstrumentPainter::Paint(const OverlayMoment& moment) {
    std::vector<OverlayPatch> patches;
    for (OverlayPanel* panel : std::initializer_list<OverlayPanel*>{&m_clock, &m_speed, &m_gMeter, &m_route}) {
        const QImage& image = panel->Draw(moment);
        const QRect& r = panel->Rect();
        // The patch points straight into the panel's own image, so its pixels change on the next
        // Paint or Begin. The images are 32-bit ARGB, so bytesPerLine / 4 is the row stride in
        // pixels.
        patches.push_back({r.x(), r.y(), image.width(), image.height(),
                           reinterpret_cast<const uint32_t*>(image.constBits()), int(image.bytesPerLine() / 4)});
    }
    return patches;
}
