// Carries what the engine reports from its threads to the user-interface thread: the controller posts a
// message for each engine event it hears, and the relay hands the messages back to it on the thread the
// relay lives on, in the order they were posted. The main window is not on this way; it hears only what
// the controller shows on it.
#pragma once

#include <QObject>

#include "playback/PlaybackHost.h"

class PlaybackController;

class EngineEventRelay : public QObject, public IPlaybackMessages {
public:
    explicit EngineEventRelay(QObject* parent = nullptr) : QObject(parent) {}
    // Messages posted before a controller is given, or after it is taken away, are dropped.
    void DeliverTo(PlaybackController* controller) { m_controller = controller; }
    void Post(int code, intptr_t wParam, intptr_t lParam) override;

protected:
    bool event(QEvent* event) override;

private:
    PlaybackController* m_controller = nullptr;
};
