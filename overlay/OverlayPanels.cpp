/*
 * The panel base class and the clock and speed panels. Prepare stores the rectangle and scale,
 * makes the dark panel with PanelImage, lets the subclass's DrawStatic paint fixed parts onto it,
 * and allocates a second image of the same size and format. Draw then copies that background into
 * the second image on every call and lets DrawMoment paint the moment's values over it. Prepare
 * must run before Draw.
 */
#include "overlay/OverlayPanels.h"

#include <QFontMetricsF>
#include <cstring>

#include "overlay/OverlayFormat.h"
#include "overlay/OverlayStyle.h"

using namespace overlay_style;

void OverlayPanel::Prepare(const QRect& rect, double unit, const OverlaySpan& span) {
    m_rect = rect;
    m_unit = unit;
    m_background = PanelImage(rect.size(), unit);
    QPainter p(&m_background);
    p.setRenderHint(QPainter::Antialiasing);
    DrawStatic(p, span);
    // Painting on the background has to finish before Draw copies its bytes.
    p.end();
    // Same size and format as the background, so Draw can copy the background's bytes over it
    // directly.
    m_image = QImage(m_background.size(), m_background.format());
}

const QImage& OverlayPanel::Draw(const OverlayMoment& moment) {
    // The copy wipes the previous picture's values and restores the static background in one step.
    std::memcpy(m_image.bits(), m_background.constBits(), size_t(m_background.sizeInBytes()));
    QPainter p(&m_image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    DrawMoment(p, moment);
    return m_image;
}

void OverlayPanel::FittedText(QPainter& p, QFont font, double x, double baseline, double width, const QString& text,
                              bool centred) {
    double size = font.pixelSize();
    // Shrinks the size by 10% per step until the text fits or the size falls to 6 or below. The
    // double keeps the fraction while the font gets whole pixels. Example: 30 → 27 → 24.3 (24) →
    // 21.87 (21).
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        size *= 0.9;
        font.setPixelSize(int(size));
    }
    // Measured again at the final size, so centring uses the width actually drawn.
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    p.setFont(font);
    p.drawText(QPointF(centred ? x - advance / 2 : x, baseline), text);
}

// "09:12:07.4  2026-05-16" on the camera's clock; below it the UTC time when the span has one.
void ClockPanel::DrawMoment(QPainter& p, const OverlayMoment& m) {
    const double pad = U(20);
    const QFont clock = Font(U(48), true), date = Font(U(28), false);
    const double cap = QFontMetricsF(clock).capHeight();
    // Without a UTC line, the clock's cap height is centred vertically in the panel.
    const double baseline = m_utcLine ? pad + cap : (Height() + cap) / 2;
    const QString clockText = OverlayClockText(m.cameraMs, false);
    p.setPen(kText);
    p.setFont(clock);
    p.drawText(QPointF(pad, baseline), clockText);
    // The date starts 18 units past the clock text's real width, and whatever width remains limits
    // the date's size.
    const double dateX = pad + QFontMetricsF(clock).horizontalAdvance(clockText) + U(18);
    p.setPen(kDim);
    FittedText(p, date, dateX, baseline, Width() - dateX - pad, OverlayDateText(m.cameraMs, false), false);
    if (!m_utcLine) return;
    const QFont label = Font(U(22), true), utc = Font(U(24), false);
    const double second = baseline + U(22) + QFontMetricsF(utc).capHeight();
    p.setPen(kAccent);
    p.setFont(label);
    p.drawText(QPointF(pad, second), QStringLiteral("UTC"));
    const double x = pad + QFontMetricsF(label).horizontalAdvance(QStringLiteral("UTC")) + U(12);
    p.setPen(kDim);
    // Without a UTC time for this moment, the second line shows only a dash.
    const QString text = m.utcMs ? OverlayDateText(*m.utcMs, true) + QStringLiteral("  ") + OverlayClockText(*m.utcMs, true)
                                 : QStringLiteral("--");
    FittedText(p, utc, x, second, Width() - x - pad, text, false);
}

// The speed large and centred, the unit below it; without a fix a dash and the warning.
void SpeedPanel::DrawMoment(QPainter& p, const OverlayMoment& m) {
    const QFont number = Font(U(100), true);
    const double numberBaseline = U(20) + QFontMetricsF(number).capHeight();
    // The unit or warning baseline lies 22 units plus its own cap height below the number's
    // baseline.
    const double below = numberBaseline + U(22) + QFontMetricsF(Font(U(30), false)).capHeight();
    // Without a fix the speed is not shown; a dash and the no-fix text take its place.
    if (m.fix) {
        p.setPen(kText);
        FittedText(p, number, Width() / 2, numberBaseline, Width() - U(24), OverlaySpeedText(m.speedKmh, m_unit), true);
        p.setPen(kAccent);
        FittedText(p, Font(U(30), true), Width() / 2, below, Width() - U(24), OverlayUnitText(m_unit), true);
    } else {
        p.setPen(kDim);
        FittedText(p, number, Width() / 2, numberBaseline, Width() - U(24), QStringLiteral("--"), true);
        p.setPen(kWarning);
        FittedText(p, Font(U(26), true), Width() / 2, below, Width() - U(24), m_texts.noFix, true);
    }
}
