/*
 * Keeps one QBasicTimer per id in a map, made on first Start with FindTimer's period, and maps
 * each timer event back to its id; one-shot timers stop before the handler and Ticked run.
 */
#include "app/WindowTimers.h"

#include <QTimerEvent>

#include "common/TimerIds.h"

void WindowTimers::Start(int id) {
    if (const TimerSpec* timer = FindTimer(id)) m_timers[id].start(timer->periodMs, this);
}

void WindowTimers::Stop(int id) {
    if (auto it = m_timers.find(id); it != m_timers.end()) it->second.stop();
}

bool WindowTimers::IsActive(int id) const {
    const auto it = m_timers.find(id);
    return it != m_timers.end() && it->second.isActive();
}

void WindowTimers::timerEvent(QTimerEvent* event) {
    for (auto& [id, timer] : m_timers) {
        if (timer.timerId() != event->timerId()) continue;
        if (FindTimer(id)->once) timer.stop();
        const int ticked = id;  // the handler may start timers, which may add to the map
        if (m_handler) m_handler(ticked);
        emit Ticked(ticked);
        return;
    }
    // Events of any other timer go to the base class.
    QObject::timerEvent(event);
}
