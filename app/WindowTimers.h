// The main window's timers (common/TimerIds.h): started and stopped by id; each tick goes to one
// handler, the playback controller, which owns what every timer does.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <functional>
#include <map>

class WindowTimers : public QObject {
    Q_OBJECT
public:
    explicit WindowTimers(QObject* parent = nullptr) : QObject(parent) {}

    void SetHandler(std::function<void(int id)> handler) { m_handler = std::move(handler); }
    // Starting a timer that runs restarts it; an id outside the table does nothing.
    void Start(int id);
    void Stop(int id);
    bool IsActive(int id) const;

signals:
    // After the handler has run for a tick of timer id.
    void Ticked(int id);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::map<int, QBasicTimer> m_timers;
    std::function<void(int id)> m_handler;
};
