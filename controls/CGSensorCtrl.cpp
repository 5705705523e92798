/*
 * Plots three-axis G-sensor samples across the whole plot width and paints them in layers. Render
 * caches a still image (background, zero line, left axis, ruler, curves) and rebuilds it only when
 * none exists yet or when the StillKey of the moment differs, for example after AddSample or
 * ClearSamples raise the sample revision or an axis is toggled. Clip marks, cursor, scale labels,
 * legend, event marks and the no-telemetry text are drawn over that image on every paint. The
 * duration comes from the sample count divided by the rate in UpdateDuration, and positions, marks
 * and seeks all map through it. A left press on the plot emits seekRequested, and a release on a
 * legend item hides or shows that axis.
 */
#include "controls/CGSensorCtrl.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "controls/CVideoSlider.h"
#include "controls/SkinImages.h"

using namespace GSensorLook;

namespace {

// DrawCurves skips any sample with this raw value on any axis.
constexpr int kRawNoData = -128;
// Stands in for a scale or range that SetScale cannot use.
constexpr double kDefaultScale = 8.0;
// The ruler span used when there is no rate or the computed span is not a positive finite number.
constexpr double kFallbackSpanMs = 20000.0;
constexpr int kLegendLeft = 40;
constexpr int kLegendTop = 2;
constexpr int kLegendGap = 8;
constexpr int kCursorWidth = 2;
constexpr int kCursorOverhang = 4;
const char* const kAxisNames[3] = {"X", "Y", "Z"};

// Returns the first of the three candidates that is installed, and otherwise the default family.
QString SansFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* candidate : {"Arial", "Liberation Sans", "DejaVu Sans"})
        if (installed.contains(QLatin1String(candidate))) return QString::fromLatin1(candidate);
    return QFont().defaultFamily();
}

// The largest pixel size whose line height (ascent + descent) fits the cell height.
QFont CellFont(int cellHeight) {
    QFont font(SansFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Plain pixels in the exact text colour, as proof-quality raster text.
    font.setStyleStrategy(QFont::NoAntialias);
    // Tries pixel sizes from cellHeight downward and keeps the first whose height fits. If none
    // fits, the font keeps the last size set, 2 px.
    for (int size = cellHeight; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= cellHeight) break;
    }
    return font;
}

const QFont& LabelFont() {
    // Built once on first use and shared by every control afterwards.
    static const QFont font = CellFont(kLabelCellHeight);
    return font;
}

const QFont& LegendFont() {
    static const QFont font = CellFont(kLegendCellHeight);
    return font;
}

// Top and left in light, bottom and right in dark, inside rect.
void Draw3dRect(QPainter& painter, const QRect& rect, const QColor& light, const QColor& dark) {
    // An empty or inverted rect draws nothing.
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // Light edges stop one pixel short, so the top-right and bottom-left corner pixels come out
    // dark.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), light);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), light);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dark);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dark);
}

// A 1-pixel line from a to b with b itself left out, as a raster line ends.
void Line(QPainter& painter, QPoint a, QPoint b) {
    // A zero-length segment draws nothing.
    if (a == b) return;
    painter.drawLine(a, b);
}

// Zero, NaN and infinities give the fallback. Negative values pass through unchanged.
double UsableOr(double value, double fallback) {
    return std::isfinite(value) && value != 0 ? value : fallback;
}

bool IsUnjoinedRow(int row) { return row == kUnjoinedRowA || row == kUnjoinedRowB; }

}  // namespace

// Harsh, and any kind not listed, is drawn white.
QColor GSensorLook::EventColour(GEventKind kind) {
    switch (kind) {
        case GEventKind::Braking:
            return {255, 70, 70};
        case GEventKind::Acceleration:
            return {60, 170, 255};
        case GEventKind::Cornering:
            return {255, 165, 0};
        case GEventKind::Knock:
            return {255, 60, 255};
        case GEventKind::Harsh:
            break;
    }
    return {255, 255, 255};
}

CGSensorCtrl::CGSensorCtrl(QWidget* parent) : QWidget(parent) {
    // Render covers the whole client with the still image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_rcPlot = PlotRectFor(size());
}

// Leaves 24 px on the left for the labels and 20 px on top for the legend. The points are
// inclusive corners: a 400×120 client gives left 24, top 20, right 397, bottom 111, so the plot is
// 374×92.
QRect CGSensorCtrl::PlotRectFor(const QSize& client) {
    return QRect(QPoint(24, 20), QPoint(client.width() - 2, client.height() - 8) - QPoint(1, 1));
}

// Only the position is reset here. m_dDurationMs keeps its value until UpdateDuration or
// SetSampleRate runs.
void CGSensorCtrl::ClearSamples() {
    m_samples.clear();
    ++m_samplesRevision;
    m_dPositionMs = 0;
    update();
}

// Neither repaints nor recomputes the duration. The higher revision makes the next Render redraw
// the curves.
void CGSensorCtrl::AddSample(const GSensorSample& sample) {
    m_samples.push_back(sample);
    ++m_samplesRevision;
}

// Does not repaint. The changed values enter the StillKey and take effect at the next paint.
void CGSensorCtrl::SetScale(double fullScaleG, double rangeG) {
    m_dFullScaleG = UsableOr(fullScaleG, kDefaultScale);
    // A negative range would turn the plot upside down and break the limiting of values.
    m_dRangeG = rangeG > 0 && std::isfinite(rangeG) ? rangeG : kDefaultScale;
}

void CGSensorCtrl::SetSampleRate(double samplesPerMs) {
    // Any rate that is not finite or not positive becomes 0, which means the recording has no
    // known length.
    m_dSamplesPerMs = std::isfinite(samplesPerMs) && samplesPerMs > 0 ? samplesPerMs : 0;
    UpdateDuration();
}

void CGSensorCtrl::SetPixelsPerMs(double pixelsPerMs) {
    // Stored without checks. It is used only by span mode 2 in RulerSpanMs, which falls back when
    // the result is unusable.
    m_dPixelsPerMs = pixelsPerMs;
    UpdateDuration();
}

void CGSensorCtrl::SetSpanMode(int mode) { m_nSpanMode = mode; }

// Without a rate the recording has no known length: duration 0, legend greyed, position held at 0.
void CGSensorCtrl::UpdateDuration() {
    // For example, 960 samples at 0.016 per ms give 60000 ms.
    m_dDurationMs = m_dSamplesPerMs > 0 ? double(m_samples.size()) / m_dSamplesPerMs : 0;
}

bool CGSensorCtrl::SetPosition(int positionMs) {
    // The duration is recomputed first so the clamp uses the current sample count. With a duration
    // of 60000, a position of 75000 becomes 60000; with a duration of 0, every position becomes 0.
    UpdateDuration();
    m_dPositionMs = std::clamp(double(positionMs), 0.0, m_dDurationMs);
    update();
    return true;
}

void CGSensorCtrl::SetPosition(uint32_t positionMs) {
    // Caps the value at INT_MAX before the conversion, so 3,000,000,000 cannot wrap to a negative
    // int. It is then clamped to the duration.
    SetPosition(int(std::min<uint32_t>(positionMs, uint32_t(INT_MAX))));
}

void CGSensorCtrl::SetStopped(bool stopped) {
    m_bStopped = stopped;
    update();
}

int CGSensorCtrl::RowOf(int raw, int plotTop, int plotHeight) const {
    // Raw counts run over ±128 of the full scale and are limited to ±range. For example, full
    // scale 2 and raw 64 give 1.0 G.
    const double g = std::clamp(raw * m_dFullScaleG / 128.0, -m_dRangeG, m_dRangeG);
    const int centre = plotTop + plotHeight / 2;
    // Positive values go up. With top 20, height 92 and range 2, the centre is 66 at 23 px per G,
    // so 1.0 G lands on row 43 and −2 G on row 112.
    return int(centre - (plotHeight / (2.0 * m_dRangeG)) * g);
}

double CGSensorCtrl::RulerSpanMs(int plotWidth) const {
    double span = 0;
    if (m_nSpanMode == 0)
        span =
            m_dSamplesPerMs == 0 ? kFallbackSpanMs : std::trunc(double(m_samples.size()) / m_dSamplesPerMs);
    else if (m_nSpanMode == 1)
        span = m_dFixedSpanMs;
    else
        span = m_dPixelsPerMs != 0 ? std::trunc(plotWidth / m_dPixelsPerMs) : 0;
    return std::isfinite(span) && span > 0 ? span : kFallbackSpanMs;
}

void CGSensorCtrl::DrawRuler(QPainter& painter) const {
    const int left = m_rcPlot.left();
    const int top = m_rcPlot.top();
    const int width = m_rcPlot.width();
    const int bottom = m_rcPlot.top() + m_rcPlot.height();
    const int centre = top + m_rcPlot.height() / 2;
    // The tick count may be fractional: 14960 / 200 = 74.8, so the loop draws 75 ticks spaced
    // width/74.8 apart.
    const double ticks = RulerSpanMs(width) / m_nTickMs;
    painter.setPen(QPen(kGrid, 1, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < ticks; ++i) {
        const int x = int(i * width / ticks + left);
        // Every tenth tick is 6 px tall, every fifth 4 px and the rest 2 px. Each rises from just
        // above the top, centre and bottom lines.
        const int length = i % 10 == 0 ? 6 : i % 10 == 5 ? 4 : 2;
        for (int y : {top, centre, bottom}) painter.fillRect(QRect(x, y - length, 1, length), kGrid);
    }
}

void CGSensorCtrl::DrawCurves(QPainter& painter) const {
    // A stopped control shows no curves, and its key differs, so the still layer is rebuilt
    // without them.
    if (m_samples.empty() || m_bStopped) return;
    const int left = m_rcPlot.left();
    const int top = m_rcPlot.top();
    const int height = m_rcPlot.height();
    const int centre = top + height / 2;
    // Samples are spread evenly over the plot width whatever the rate: 748 samples over 374 px are
    // 0.5 px apart.
    const float step = float(m_rcPlot.width()) / float(m_samples.size());
    std::array<QPoint, 3> previous;
    // Each axis starts from the left end of the zero line, so the first drawn sample is joined
    // from there.
    previous.fill(QPoint(left, centre));
    std::array<QPen, 3> pens;
    for (size_t axis = 0; axis < 3; ++axis) pens[axis] = QPen(kAxis[axis], 1, Qt::SolidLine, Qt::FlatCap);
    for (size_t i = 0; i < m_samples.size(); ++i) {
        const GSensorSample& s = m_samples[i];
        // previous is not updated here, so the next valid sample joins straight across the gap.
        if (s.x == kRawNoData || s.y == kRawNoData || s.z == kRawNoData) continue;
        const std::array<int, 3> raw{s.x, s.y, s.z};
        const int x = int(float(i) * step) + left;
        for (size_t axis = 0; axis < 3; ++axis) {
            if (!m_bAxisVisible[axis]) continue;
            const QPoint point(x, RowOf(raw[axis], top, height));
            // A segment is skipped only when both of its ends lie on the unjoined rows. Row 20 is
            // the plot's top edge as PlotRectFor places it.
            if (!(IsUnjoinedRow(point.y()) && IsUnjoinedRow(previous[axis].y()))) {
                painter.setPen(pens[axis]);
                Line(painter, previous[axis], point);
            }
            previous[axis] = point;
        }
    }
}

void CGSensorCtrl::DrawCursor(QPainter& painter) const {
    // The cursor follows the slider's thumb while a seek preview forces it or once the position is
    // past 0. Otherwise, or when the thumb x is negative, it stands at the plot's left edge.
    const bool forced = m_slider && m_slider->cursorForced;
    const int thumbX = m_slider ? m_slider->cursorX : 0;
    int cx = forced || m_dPositionMs > 0 ? thumbX : m_rcPlot.left();
    if (cx < 0) cx = m_rcPlot.left();
    const int bottom = m_rcPlot.top() + m_rcPlot.height();
    // A 2-pixel pen centred on cx covers the columns cx - 1 and cx.
    painter.fillRect(QRect(cx - kCursorWidth / 2, m_rcPlot.top() - kCursorOverhang, kCursorWidth,
                           bottom + kCursorOverhang - (m_rcPlot.top() - kCursorOverhang)),
                     kCursor);
}

// With a range of 2 the labels read " 2G", " 0G" and "-2G".
QString CGSensorCtrl::ScaleLabel(int which, double rangeG) {
    if (which == 0) return QString::asprintf(" %1.0fG", rangeG);
    if (which == 1) return QString::asprintf(" %0.0fG", 0.0);
    return QString::asprintf("-%1.0fG", rangeG);
}

void CGSensorCtrl::DrawScaleLabels(QPainter& painter, const QSize& client) const {
    // Splits the height below 20 px into sixths and puts the labels at a+10, 3a+10 and 5a+10. A
    // 120 px client gives 26, 58 and 90.
    const int a = (client.height() - 20) / 6;
    const QFontMetrics metrics(LabelFont());
    painter.setFont(LabelFont());
    painter.setPen(Qt::white);
    for (int which = 0; which < 3; ++which) {
        const QString text = ScaleLabel(which, m_dRangeG);
        const QRect box(4, (2 * which + 1) * a + 10, metrics.horizontalAdvance(text), metrics.height());
        // The background fill under each label hides the curves and ruler behind the text.
        painter.fillRect(box, SkinBackColor);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
}

double CGSensorCtrl::ValueAtPosition(int axis) const {
    // The position is truncated to whole ms and then to an index: 1234.7 ms at 0.016 per ms gives
    // 1234 × 0.016 = 19.744, so sample 19. A rate of 0 always gives index 0.
    const auto index = int64_t(std::trunc(std::trunc(m_dPositionMs) * m_dSamplesPerMs));
    // An index beyond the samples, including any index into an empty list, reads as 0 G.
    if (index < 0 || size_t(index) >= m_samples.size()) return 0;
    const GSensorSample& s = m_samples[size_t(index)];
    const int raw = axis == kX ? s.x : axis == kY ? s.y : s.z;
    // Same scaling as RowOf, but not limited to the range.
    return raw * m_dFullScaleG / 128.0;
}

QString CGSensorCtrl::LegendText(int axis) const {
    return QString::asprintf("%s: %0.4f G    ", kAxisNames[axis], ValueAtPosition(axis));
}

// Not const because it records each item's rect, which the mouse handlers hit-test until the next
// paint.
void CGSensorCtrl::DrawLegend(QPainter& painter) {
    const QFontMetrics metrics(LegendFont());
    painter.setFont(LegendFont());
    int x0 = kLegendLeft;
    for (size_t axis = 0; axis < 3; ++axis) {
        const QString text = LegendText(int(axis));
        const int cx = metrics.horizontalAdvance(text);
        const int cy = metrics.height();
        const QRect frame = QRect(x0, kLegendTop, cx, cy).adjusted(-1, -1, 1, 1);
        // Greyed while stopped, for a hidden axis, or when there is no known duration.
        const bool greyed = m_bStopped || !m_bAxisVisible[axis] || m_dDurationMs == 0;
        // Active items, with their frame and text, are drawn one pixel down and to the right of
        // greyed ones.
        const int d = greyed ? 0 : 1;
        if (greyed)
            Draw3dRect(painter, frame, kGreyFrameLight, kGreyFrameDark);
        else
            Draw3dRect(painter, frame.translated(1, 1), kActiveFrameLight, kActiveFrameDark);
        m_rcLegend[axis] = QRect(x0 + d, kLegendTop + d, cx, cy);
        painter.setPen(greyed ? kGreyText : kAxis[axis]);
        painter.drawText(m_rcLegend[axis], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        // The next item starts after this text's width plus the gap, so the trailing spaces in
        // LegendText widen each item.
        x0 += cx + kLegendGap;
    }
}

CGSensorCtrl::StillKey CGSensorCtrl::CurrentKey(const QSize& client, qreal ratio) const {
    // Holds every input DrawStill reads, plus the device pixel ratio that sets the still image's
    // size.
    return {client,         ratio,          m_samplesRevision, m_dFullScaleG, m_dRangeG,  m_dSamplesPerMs,
            m_dFixedSpanMs, m_dPixelsPerMs, m_nSpanMode,       m_nTickMs,     m_bStopped, m_bAxisVisible};
}

// Background, zero line, left axis, ruler and curves: what stays the same from one position to the next.
void CGSensorCtrl::DrawStill(QPainter& painter, const QSize& client) const {
    painter.fillRect(QRect(QPoint(0, 0), client), SkinBackColor);
    const int left = m_rcPlot.left();
    const int top = m_rcPlot.top();
    const int centre = top + m_rcPlot.height() / 2;
    painter.setPen(QPen(kZeroLine, 1, Qt::SolidLine, Qt::FlatCap));
    Line(painter, QPoint(left, centre), QPoint(left + m_rcPlot.width(), centre));
    painter.setPen(QPen(kGrid, 1, Qt::SolidLine, Qt::FlatCap));
    Line(painter, QPoint(left, top), QPoint(left, top + m_rcPlot.height()));
    DrawRuler(painter);
    DrawCurves(painter);
}

// Equal values cause no repaint. The comparison is exact.
void CGSensorCtrl::SetClipMarks(double start, double end) {
    if (m_clipMarks[0] == start && m_clipMarks[1] == end) return;
    m_clipMarks[0] = start;
    m_clipMarks[1] = end;
    update();
}

void CGSensorCtrl::Render(QPainter& painter) {
    const QSize client = size();
    // Recomputed on every paint, so the layout follows the size even when no resizeEvent came.
    m_rcPlot = PlotRectFor(client);
    // A painter on a plain QImage, as in RenderImage, reports that image's ratio of 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const StillKey key = CurrentKey(client, ratio);
    // Rebuilding only on a key change keeps position updates from redrawing every sample.
    if (m_still.isNull() || !(key == m_stillKey)) {
        // Sized in device pixels with the ratio set, so DrawStill draws in logical coordinates.
        m_still = QImage(client * ratio, QImage::Format_RGB32);
        m_still.setDevicePixelRatio(ratio);
        QPainter still(&m_still);
        DrawStill(still, client);
        m_stillKey = key;
    }
    painter.drawImage(QPoint(0, 0), m_still);
    for (int i = 0; i < 2; ++i) {
        // A mark is drawn at left + share × width. A share of 0.5 over 374 px lands 187 px in, as
        // a 2 px bar on columns x−1 and x.
        if (m_clipMarks[i] < 0 || m_bStopped) continue;
        const int x = m_rcPlot.left() + int(m_clipMarks[i] * m_rcPlot.width());
        const QColor colour = i == 0 ? QColor(0, 200, 255) : QColor(255, 140, 0);
        painter.fillRect(QRect(x - 1, m_rcPlot.top(), 2, m_rcPlot.height()), colour);
    }
    DrawCursor(painter);
    // The forced cursor lasts for this one paint unless the slider forces it again.
    if (m_slider) m_slider->cursorForced = false;
    // The labels, legend, event marks and no-telemetry text come after the cursor and so are drawn
    // over it.
    DrawScaleLabels(painter, client);
    DrawLegend(painter);
    DrawEventMarks(painter);
    DrawNoTelemetry(painter);
}

void CGSensorCtrl::SetNoTelemetry(bool none) {
    if (none == m_noTelemetry) return;
    m_noTelemetry = none;
    update();
}

void CGSensorCtrl::DrawNoTelemetry(QPainter& painter) const {
    if (!m_noTelemetry) return;
    QFont font = LabelFont();
    // Enlarges the label font by 7/5: a 10 px font becomes 14 px.
    font.setPixelSize(font.pixelSize() * 7 / 5);
    painter.setFont(font);
    painter.setPen(QColor(230, 230, 230));
    painter.drawText(m_rcPlot, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("No telemetry in this recording"));
}

void CGSensorCtrl::SetEventMarks(const std::vector<GEvent>& events) {
    // Marks are placed by time, so none show until there is a duration.
    m_events = events;
    update();
}

int CGSensorCtrl::XOfTime(double timeMs) const {
    // Without a known duration every time maps to the plot's left edge.
    if (!(m_dDurationMs > 0)) return m_rcPlot.left();
    const double share = std::clamp(timeMs / m_dDurationMs, 0.0, 1.0);
    // For example, 15000 ms of 60000 over 374 px gives 93.5, truncated to left + 93.
    return m_rcPlot.left() + int(share * m_rcPlot.width());
}

double CGSensorCtrl::TimeOfX(int x) const {
    if (!(m_dDurationMs > 0) || m_rcPlot.width() <= 0) return 0;
    // Points outside the plot clamp to its ends. Half the width of a 60000 ms recording gives
    // 30000 ms.
    const double share = std::clamp(double(x - m_rcPlot.left()) / m_rcPlot.width(), 0.0, 1.0);
    return share * m_dDurationMs;
}

QRect CGSensorCtrl::EventMarkRect(const GEvent& event) const {
    const int x = XOfTime(event.startMs);
    // A box 9 px wide and 7 px tall, hanging from the plot's top and centred on the event's start.
    return QRect(x - kEventMarkHalfWidth, m_rcPlot.top(), 2 * kEventMarkHalfWidth + 1, kEventMarkHeight + 1);
}

// Inside the plot, so that no mark covers the legend above it, whose clicks switch axes.
void CGSensorCtrl::DrawEventMarks(QPainter& painter) const {
    // Without a duration XOfTime would stack every mark at the left edge, so none are drawn.
    if (m_dDurationMs <= 0) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const GEvent& e : m_events) {
        const QRect box = EventMarkRect(e);
        const double top = box.top();
        // The base runs along the box top, and the apex sits kEventMarkHeight below it at the
        // centre.
        const QPointF triangle[3] = {QPointF(box.left(), top), QPointF(box.right() + 1, top),
                                     QPointF(box.center().x() + 0.5, top + kEventMarkHeight)};
        painter.setBrush(EventColour(e.kind));
        painter.drawPolygon(triangle, 3);
    }
    painter.restore();
}

QImage CGSensorCtrl::RenderImage() {
    // Not filled first, because Render's still image covers the whole area.
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    Render(painter);
    return image;
}

// Renders every layer offscreen at the screen's ratio and copies the finished frame once, so no
// partial layers reach the widget.
void CGSensorCtrl::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    QImage frame(size() * ratio, QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    {
        // The scope ends the offscreen painter before the frame is drawn onto the widget.
        QPainter off(&frame);
        Render(off);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), frame);
}

void CGSensorCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The new size also changes the StillKey, so the still layer is rebuilt at the next paint.
    m_rcPlot = PlotRectFor(size());
    UpdateDuration();
}

// Uses the rects from the last paint. Before the first paint they are empty and contain no point.
bool CGSensorCtrl::OnLegend(const QPoint& point) const {
    for (const QRect& r : m_rcLegend)
        if (r.contains(point)) return true;
    return false;
}

// Accepting the press keeps the mouse with this control until the release. A press off the legend
// seeks to the time under the pointer, and a drag goes on seeking.
void CGSensorCtrl::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint point = event->position().toPoint();
    // Seeks only for the left button, off the legend, and when the recording has a length.
    m_seeking = event->button() == Qt::LeftButton && !OnLegend(point) && m_dDurationMs > 0;
    if (!m_seeking) return;
    // A press on an event mark takes priority over the time under the pointer. Where marks
    // overlap, the first in the list wins.
    for (const GEvent& e : m_events) {
        if (EventMarkRect(e).contains(point)) {
            emit seekRequested(int(std::clamp(e.startMs, 0.0, m_dDurationMs)));
            return;
        }
    }
    emit seekRequested(int(TimeOfX(point.x())));
}

void CGSensorCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const QPoint point = event->position().toPoint();
    // Clears the seek flag. The axis toggles only when the left press that preceded this release
    // did not start a seek, for instance a press on the legend.
    const bool seeking = std::exchange(m_seeking, false);
    for (size_t axis = 0; axis < 3 && !seeking; ++axis) {
        if (m_rcLegend[axis].contains(point)) {
            // The visibility is part of the StillKey, so the curves are redrawn without or with
            // this axis.
            m_bAxisVisible[axis] = !m_bAxisVisible[axis];
            break;
        }
    }
    update();
    event->accept();
}

void CGSensorCtrl::mouseMoveEvent(QMouseEvent* event) {
    // Any left-button drag repaints, but it seeks only when the press started a seek.
    if (event->buttons() & Qt::LeftButton) update();
    if (m_seeking && (event->buttons() & Qt::LeftButton)) emit seekRequested(int(TimeOfX(event->position().toPoint().x())));
    QWidget::mouseMoveEvent(event);
}

// Qt's default would treat the double click as a press. Accepting it here means it neither seeks
// nor reaches the parent.
void CGSensorCtrl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
