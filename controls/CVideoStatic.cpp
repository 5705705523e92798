/*
 * A native child surface for the media engine that paints only the skin background and, while the
 * overlay flag is set, a large glowing count with an optional caption below it. Single clicks are
 * accepted and dropped; a left double click sends kToggleFullScreen synchronously to the target
 * window.
 */
#include "controls/CVideoStatic.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "common/WindowMessages.h"
#include "controls/GlowText.h"
#include "controls/SkinImages.h"

void SendToggleFullScreen(QWidget* target) {
    if (!target) return;
    CWindowMessageEvent message(WindowMessage::kToggleFullScreen, 0, 0);
    QCoreApplication::sendEvent(target, &message);
}

CVideoStatic::CVideoStatic(QWidget* parent, QWidget* target) : QWidget(parent), m_target(target) {
    // A native window gives the surface its own handle for the engine to render into.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CVideoStatic::ShowOverlay(bool show) {
    m_bOverlay = show;
    // Showing the overlay turns updates back on; otherwise a surface left in engine-drawn mode
    // would never paint it.
    if (show) SetEngineDrawn(false);
}

void CVideoStatic::SetOverlayNumber(int number) {
    m_nOverlayNumber = number;
    repaint();
}

// A count of 12 becomes "12\n"; the newline is part of the drawn text.
QString CVideoStatic::OverlayText() const { return QString::asprintf("%d\n", m_nOverlayNumber); }

void CVideoStatic::Render(QPainter& painter) const {
    painter.fillRect(rect(), SkinBackColor);
    if (!m_bOverlay) return;
    DrawGlowText(painter, OverlayText(), 10, 10, 72, GlowTextStyle::Overlay);
    if (!m_strOverlayCaption.isEmpty())
        DrawGlowText(painter, m_strOverlayCaption, 10, 90, 24, GlowTextStyle::Overlay);
}

void CVideoStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter);
}

// Consumed: neither the main window nor anything else sees a click on the video.
void CVideoStatic::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CVideoStatic::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void CVideoStatic::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // Any button's double click is accepted, but only the left one toggles full screen.
    if (event->button() == Qt::LeftButton) SendToggleFullScreen(m_target);
}
