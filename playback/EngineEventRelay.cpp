/*
 * Posts each message as a CWindowMessageEvent to the relay's own thread, and when Qt delivers it,
 * hands its code and parameters to the controller, if one is set.
 */
#include "playback/EngineEventRelay.h"

#include <QCoreApplication>

#include "common/WindowMessages.h"
#include "playback/PlaybackController.h"

void EngineEventRelay::Post(int code, intptr_t wParam, intptr_t lParam) {
    QCoreApplication::postEvent(this, new CWindowMessageEvent(code, wParam, lParam));
}

bool EngineEventRelay::event(QEvent* event) {
    // Other events keep QObject's handling; window messages are consumed even without a
    // controller.
    if (!CWindowMessageEvent::IsWindowMessage(event)) return QObject::event(event);
    const auto& message = static_cast<const CWindowMessageEvent&>(*event);
    if (m_controller) m_controller->OnMessage(message.Code(), message.WParam(), message.LParam());
    return true;
}
