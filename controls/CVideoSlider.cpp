/*
 * Holds the SkinSlider geometry and drawing helpers shared by both skinned track bars, and the
 * playback slider built on them. The slider maps between x and position through a channel inset
 * kChannelMargin on each side; a press jumps the thumb, dragging follows, and each move and the
 * release send kSeekMoved to the target. On value, size and paint it writes its width and thumb
 * centre into a PositionSliderState, its own until ShareState points it at another, and it paints
 * clip marks under the thumb.
 */
#include "controls/CVideoSlider.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "common/WindowMessages.h"
#include "controls/SkinImages.h"

namespace SkinSlider {
namespace {
const QColor kEdgeShadow(20, 20, 20);
const QColor kEdgeDarkShadow(0, 0, 0);
const QColor kEdgeLight(70, 70, 70);
const QColor kEdgeHighlight(110, 110, 110);
}  // namespace

QRect Channel(const QRect& client) {
    // A 4-pixel band centred vertically whose width never drops below 1, even in a control
    // narrower than the two margins.
    const int width = std::max(1, client.width() - 2 * kChannelMargin);
    return QRect(client.left() + kChannelMargin, client.center().y() - 2, width, 4);
}

int PositionFromX(int x, const QRect& channel, int minimum, int maximum) {
    const int width = std::max(1, channel.width());
    // With a 200-wide channel at left 8 and range 0..1000, x 108 gives 100 × 1000 ÷ 200 = 500 and
    // x 5 gives −15, which callers then clamp.
    return (x - channel.left()) * (maximum - minimum) / width;
}

QRect ThumbRect(const QRect& client, const QRect& channel, int position, int minimum, int maximum) {
    const int span = std::max(1, maximum - minimum);
    // With the same channel, position 500 puts the centre at 8 + 500 × 200 ÷ 1000 = 108, so the
    // 11-wide thumb spans x 103..113; in a 20-high control it is 14 high, from y 3.
    const int centre = channel.left() + (position - minimum) * channel.width() / span;
    const int height = std::max(8, client.height() - 6);
    return QRect(centre - kThumbWidth / 2, client.top() + (client.height() - height) / 2, kThumbWidth, height);
}

void DrawSunkenEdge(QPainter& painter, const QRect& r) {
    const auto frame = [&painter](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    frame(r, kEdgeShadow, kEdgeHighlight);
    frame(r.adjusted(1, 1, -1, -1), kEdgeDarkShadow, kEdgeLight);
}

void DrawThumb(QPainter& painter, const QRect& thumb, QColor colour, const QColor& fallback) {
    if (!colour.isValid() || colour == QColor(0, 0, 0)) colour = fallback;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::black);
    painter.setBrush(colour);
    // Insetting by half a pixel keeps the antialiased outline inside the thumb rectangle;
    // antialiasing is switched off afterwards so the painter's later drawing stays unsmoothed.
    painter.drawEllipse(QRectF(thumb).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setRenderHint(QPainter::Antialiasing, false);
}
}  // namespace SkinSlider

CVideoSlider::CVideoSlider(QWidget* parent, QWidget* target) : QAbstractSlider(parent), m_target(target) {
    setOrientation(Qt::Horizontal);
    setRange(0, PositionSliderState::kMax);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CVideoSlider::ShareState(PositionSliderState& state) {
    // Publishing at once lets the new state's readers see this slider's width and thumb before its
    // next resize or paint.
    m_state = &state;
    PublishDeadZone();
    PublishCursor();
}

void CVideoSlider::PublishDeadZone() { m_state->PublishWidth(width()); }

void CVideoSlider::PublishCursor() {
    m_state->cursorX = SkinSlider::ThumbRect(rect(), ChannelRect(), value(), minimum(), maximum()).center().x();
}

void CVideoSlider::sliderChange(SliderChange change) {
    // The base class applies the change first, so value() and the range are already the new ones
    // when the cursor is published.
    QAbstractSlider::sliderChange(change);
    PublishCursor();
}

void CVideoSlider::resizeEvent(QResizeEvent* event) {
    QAbstractSlider::resizeEvent(event);
    PublishDeadZone();
    PublishCursor();
}

void CVideoSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SkinBackColor);
    SkinSlider::DrawSunkenEdge(painter, rect());
    PublishDeadZone();
    const QRect channel = ChannelRect();
    PublishCursor();
    // Marks are drawn before the thumb so the thumb stays on top of them.
    DrawMarks(painter, channel);
    const QRect thumb = SkinSlider::ThumbRect(rect(), channel, value(), minimum(), maximum());
    const QColor colour = m_bDragging ? m_crThumbPressed : m_crThumb;
    const QColor fallback = palette().color(m_bDragging ? QPalette::Highlight : QPalette::Button);
    SkinSlider::DrawThumb(painter, thumb, colour, fallback);
}

void CVideoSlider::SetMarks(const Marks& marks) {
    if (marks == m_marks) return;
    m_marks = marks;
    update();
}

void CVideoSlider::DrawMarks(QPainter& painter, const QRect& channel) const {
    const auto xOf = [&](int position) {
        return SkinSlider::ThumbRect(rect(), channel, position, minimum(), maximum()).center().x();
    };
    // Only a span with a non-negative start and an end not before it is tinted, at least 1 pixel
    // wide, in translucent orange over the channel.
    if (m_marks.spanFrom >= 0 && m_marks.spanTo >= m_marks.spanFrom) {
        const int a = xOf(m_marks.spanFrom), b = xOf(m_marks.spanTo);
        painter.fillRect(QRect(a, channel.top(), std::max(1, b - a), channel.height()), QColor(255, 170, 0, 110));
    }
    // Start: a flag to the right; end: a flag to the left, both the full height of the slider.
    const auto flag = [&](int position, int direction, const QColor& colour) {
        if (position < 0) return;
        const int x = xOf(position);
        // A 2-pixel staff from y 1 to height − 1, then a triangle whose tip sits 6 pixels to the
        // right for direction 1 or to the left for −1.
        painter.fillRect(QRect(x - 1, 1, 2, height() - 2), colour);
        const QPoint head[3] = {QPoint(x, 1), QPoint(x + direction * 6, 4), QPoint(x, 7)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(head, 3);
    };
    flag(m_marks.start, 1, QColor(0, 200, 255));
    flag(m_marks.end, -1, QColor(255, 140, 0));
}

int CVideoSlider::PositionAt(int x) const {
    const int position = SkinSlider::PositionFromX(x, ChannelRect(), minimum(), maximum());
    // Positions below the state's Offset() are raised to it, so a click in the dead zone lands on
    // its edge; setValue then clamps to the range.
    return std::max(position, m_state->Offset());
}

void CVideoSlider::SendMoved() {
    if (!m_target) return;
    CWindowMessageEvent message(WindowMessage::kSeekMoved);
    QCoreApplication::sendEvent(m_target, &message);
}

void CVideoSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    setValue(PositionAt(event->position().toPoint().x()));
    m_bDragging = true;
    update();
    event->accept();
}

void CVideoSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bDragging) return QAbstractSlider::mouseMoveEvent(event);
    setValue(PositionAt(event->position().toPoint().x()));
    update();
    SendMoved();
    event->accept();
}

void CVideoSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_bDragging) return QAbstractSlider::mouseReleaseEvent(event);
    m_bDragging = false;
    // Unlike the volume slider, the release point is applied again before the last kSeekMoved, so
    // the target sees where the button came up.
    setValue(PositionAt(event->position().toPoint().x()));
    update();
    SendMoved();
    event->accept();
}

// Only the mouse moves the playback position.
void CVideoSlider::wheelEvent(QWheelEvent* event) { event->ignore(); }
