// The playback side of the main window: the playback controller with the relay that brings the engine's
// events to it, and the commands that reach it: PLAY, STOP, FAST, NEXT, Loop, Vol, SNAP, the sliders'
// and lists' messages, a seek on the curve or on the map's drive line, and the keys N and P.
#pragma once

#include <QObject>
#include <memory>

class CRecordingCatalog;
class CWindowMessageEvent;
class EngineEventRelay;
class IMediaEngine;
class IPlaybackHost;
class IScreenSaverInhibitor;
class ITelemetrySync;
class PlaybackController;
class PositionSliderState;
class QWidget;
struct MainWindowControls;
struct WindowBusy;

class PlaybackCommands : public QObject {
public:
    // screenSaver: null: the session bus's screen saver. The keys work wherever window's focus is.
    PlaybackCommands(QWidget& window, IMediaEngine& media, CRecordingCatalog& catalog, ITelemetrySync& telemetry,
                     IPlaybackHost& host, IScreenSaverInhibitor* screenSaver, PositionSliderState& slider,
                     MainWindowControls& controls, const WindowBusy& busy);
    ~PlaybackCommands() override;

    PlaybackController& Controller() { return *m_controller; }
    // The lists' and sliders' messages; false for another code.
    bool OnWindowMessage(const CWindowMessageEvent& message);

private:
    void Connect(QWidget& window, MainWindowControls& controls);

    const WindowBusy& m_busy;
    std::unique_ptr<IScreenSaverInhibitor> m_ownScreenSaver;
    // Before the controller, which detaches itself from the engine before the relay goes.
    std::unique_ptr<EngineEventRelay> m_relay;
    std::unique_ptr<PlaybackController> m_controller;
};
