/*
 * Swallows mouse, wheel and key events of held widgets while the shared WindowBusy reports a scan
 * or a file operation; Hold registers a widget and its descendants as they are at that call.
 */
#include "app/WindowBusy.h"

#include <QEvent>
#include <QWidget>

void BusyInputFilter::Hold(QWidget* widget) {
    if (!widget) return;
    widget->installEventFilter(this);
    m_held.insert(widget);
    // Widgets created after this call are not held.
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
        m_held.insert(child);
    }
}

bool BusyInputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!m_busy.Any() || !m_held.contains(watched)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}
