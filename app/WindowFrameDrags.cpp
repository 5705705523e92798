// The mouse on the main window's own client area: moving the window, the grip and the three
// splitters, a click on the speed read-out and the double click that maximises or restores.
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

#include "app/MainWindowControls.h"
#include "app/WindowFrame.h"
#include "app/WindowPlacement.h"
#include "controls/CSpeedLabelStatic.h"

bool WindowFrame::OnGrip(QPoint pos) const {
    return QRect(m_clientCx - kGripSize, m_clientCy - kGripSize, kGripSize, kGripSize).contains(pos);
}

// While the grip or a splitter is dragged its cursor stays; otherwise the cursor tells what a drag
// from the point would do.
void WindowFrame::UpdateCursor(QPoint pos) {
    const bool resizing = m_drag == Drag::Grip || m_drag == Drag::Splitter;
    const bool grip = resizing ? m_drag == Drag::Grip : OnGrip(pos);
    const PanelLayout::Splitter splitter = resizing ? m_splitter : m_layout.SplitterAt(pos);
    if (grip)
        m_window.setCursor(Qt::SizeFDiagCursor);
    else if (splitter == PanelLayout::Splitter::MapFile || splitter == PanelLayout::Splitter::VideoList)
        m_window.setCursor(Qt::SizeVerCursor);
    else if (splitter == PanelLayout::Splitter::Columns)
        m_window.setCursor(Qt::SizeHorCursor);
    else
        m_window.setCursor(Qt::ArrowCursor);
}

bool WindowFrame::OnSpeedReadout(QPoint pos) const {
    const QWidget* speed = m_controls.speed;
    return speed && speed->isVisible() && speed->geometry().contains(pos);
}

// The grip and the splitters do nothing in full screen; the grip nothing while maximised either.
bool WindowFrame::OnMousePress(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    const QPoint pos = event.position().toPoint();
    m_pressOnSpeed = OnSpeedReadout(pos);
    if (!m_fullScreen) {
        const bool onGrip = OnGrip(pos);
        const PanelLayout::Splitter splitter = onGrip ? PanelLayout::Splitter::None : m_layout.SplitterAt(pos);
        if ((onGrip && !m_maximized) || splitter != PanelLayout::Splitter::None) {
            m_drag = onGrip ? Drag::Grip : Drag::Splitter;
            m_splitter = splitter;
            m_window.grabMouse();
            UpdateCursor(pos);
            return true;
        }
        if (onGrip) return true;
    }
    if (m_maximized || m_fullScreen) return true;
    // The move starts once the mouse has moved, so that a double click still reaches the window.
    m_drag = Drag::PendingMove;
    m_pressGlobal = event.globalPosition().toPoint();
    m_moveOffset = m_pressGlobal - m_window.geometry().topLeft();
    return true;
}

// The window manager moves the window when it can; without one the window follows the mouse.
void WindowFrame::StartWindowMove() {
    m_pressOnSpeed = false;  // a move is no click
    if (QWindow* window = m_window.windowHandle(); window && window->startSystemMove()) {
        m_drag = Drag::None;
        return;
    }
    m_drag = Drag::Window;
    m_window.grabMouse();
}

void WindowFrame::ResizeByGrip(QPoint pos) {
    m_window.resize(std::max(pos.x(), kMinWindowWidth), std::max(pos.y(), kMinWindowHeight));
    m_maximized = false;
}

void WindowFrame::OnMouseMove(const QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    switch (m_drag) {
    case Drag::PendingMove:
        if ((event.globalPosition().toPoint() - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
            return;
        StartWindowMove();
        if (m_drag != Drag::Window) return;
        [[fallthrough]];
    case Drag::Window:
        m_window.move(event.globalPosition().toPoint() - m_moveOffset);
        return;
    case Drag::Grip:
        if (!m_maximized && !m_fullScreen) ResizeByGrip(pos);
        break;
    case Drag::Splitter:
        m_layout.DragSplitter(m_splitter, pos, ClientSize());
        Relayout();
        m_window.update();
        break;
    case Drag::None:
        break;
    }
    UpdateCursor(pos);
}

// The speed read-out leaves its mouse buttons to the window: a click on it (no window move between
// press and release) is the read-out's.
bool WindowFrame::OnMouseRelease(const QMouseEvent& event) {
    const bool speedClick = event.button() == Qt::LeftButton && m_pressOnSpeed &&
                            (m_drag == Drag::PendingMove || m_drag == Drag::None) &&
                            OnSpeedReadout(event.position().toPoint());
    m_pressOnSpeed = false;
    if (speedClick) emit speedReadoutClicked();
    if (event.button() != Qt::LeftButton || m_drag == Drag::None) return speedClick;
    const Drag drag = m_drag;
    m_drag = Drag::None;
    m_splitter = PanelLayout::Splitter::None;
    if (drag == Drag::PendingMove) return true;
    m_window.releaseMouse();
    if (drag == Drag::Window) return true;
    if (drag == Drag::Grip && !m_maximized && !m_fullScreen) ResizeByGrip(event.position().toPoint());
    Relayout();
    ReshowMapWindow();
    return true;
}

bool WindowFrame::OnMouseDoubleClick(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    const QWidget* speed = m_controls.speed;
    if (speed && speed->geometry().contains(event.position().toPoint())) return true;
    OnMaximiseRestore();
    return true;
}
