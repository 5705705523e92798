/*
 * Builds the PlaybackController together with the EngineEventRelay that feeds it. It wires the
 * buttons, the curve's seeks, the map channel and the N and P shortcuts to the controller; the
 * lists' and sliders' window messages arrive through OnWindowMessage. Each user command is dropped
 * while WindowBusy reports anything busy; only the map page's request for the drive line goes
 * through regardless.
 */
#include "app/PlaybackCommands.h"

#include <QShortcut>
#include <QWidget>

#include "app/MainWindowControls.h"
#include "app/WindowBusy.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "common/WindowMessages.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "map/CHtmlMapDlg.h"
#include "map/MapChannel.h"
#include "playback/EngineEventRelay.h"
#include "playback/PlaybackController.h"
#include "playback/ScreenSaverInhibitor.h"

PlaybackCommands::PlaybackCommands(QWidget& window, IMediaEngine& media, CRecordingCatalog& catalog,
                                   ITelemetrySync& telemetry, IPlaybackHost& host, IScreenSaverInhibitor* screenSaver,
                                   PositionSliderState& slider, MainWindowControls& controls, const WindowBusy& busy)
    : m_busy(busy), m_relay(std::make_unique<EngineEventRelay>()) {
    // Without an inhibitor passed in, one is made and owned here; m_ownScreenSaver is declared
    // before the controller, so it is destroyed after the controller that refers to it.
    if (!screenSaver) screenSaver = (m_ownScreenSaver = std::make_unique<DBusScreenSaverInhibitor>()).get();
    m_controller =
        std::make_unique<PlaybackController>(media, catalog, telemetry, host, *screenSaver, *m_relay, slider);
    // The relay gets its target only once the controller exists.
    m_relay->DeliverTo(m_controller.get());
    m_controller->AttachDriveViews({controls.curve, controls.fileList, controls.map});
    Connect(window, controls);
}

PlaybackCommands::~PlaybackCommands() {
    // The relay stops delivering before the controller is destroyed, so no engine event reaches a
    // controller that is half torn down.
    m_relay->DeliverTo(nullptr);
    m_controller.reset();
}

void PlaybackCommands::Connect(QWidget& window, MainWindowControls& controls) {
    PlaybackController& playback = *m_controller;
    // Each click checks m_busy when it happens, not when connected; the handler is copied into the
    // connection.
    const auto on = [this](CGdipButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            if (!m_busy.Any()) handler();
        });
    };
    on(controls.play, [&playback] { playback.OnPlay(); });
    on(controls.stop, [&playback] { playback.OnStop(); });
    on(controls.fast, [&playback] { playback.OnFast(); });
    // The NEXT button slows playback down.
    on(controls.next, [&playback] { playback.OnSlow(); });
    on(controls.loop, [&playback] { playback.OnLoop(); });
    // The button pointer is captured, so its state at the time of the click is what OnMute
    // receives.
    on(controls.mute, [&playback, mute = controls.mute] { playback.OnMute(mute->IsAlternate()); });
    on(controls.snap, [&playback] { playback.OnSnap(); });
    connect(controls.curve, &CGSensorCtrl::seekRequested, this, [this, &playback](int ms) {
        if (!m_busy.Any()) playback.OnCurveSeek(ms);
    });
    // Without a map or its channel, map seeks and drive-line requests are simply not connected.
    if (controls.map && controls.map->Channel()) {
        CMapChannel* channel = controls.map->Channel();
        connect(channel, &CMapChannel::drivePointChosen, this, [this, &playback](double drive, double index) {
            if (!m_busy.Any()) playback.OnDrivePointChosen(drive, index);
        });
        connect(channel, &CMapChannel::pageAsksForDrive, this, [&playback] { playback.ResendDriveLine(); });
    }
    // N and P: the next and previous G-force event of the drive, whichever control holds the focus.
    for (const auto& [key, next] : {std::pair{Qt::Key_N, true}, std::pair{Qt::Key_P, false}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        // next is copied into the capture because a structured binding cannot be captured in
        // C++17.
        connect(shortcut, &QShortcut::activated, this, [this, &playback, next = next] {
            if (m_busy.Any()) return;
            next ? playback.OnNextEvent() : playback.OnPreviousEvent();
        });
    }
}

// The four codes return true even when busy drops them, so the caller treats them as handled
// either way.
bool PlaybackCommands::OnWindowMessage(const CWindowMessageEvent& message) {
    PlaybackController& playback = *m_controller;
    const intptr_t w = message.WParam();
    switch (message.Code()) {
    case WindowMessage::kOpenGroup:
        if (!m_busy.Any()) playback.OnOpenGroup(static_cast<int>(w));
        return true;
    case WindowMessage::kOpenFile:
        if (!m_busy.Any()) playback.OnOpenFile(static_cast<int>(w));
        return true;
    case WindowMessage::kVolumeMoved:
        if (!m_busy.Any()) playback.OnVolumeMoved();
        return true;
    case WindowMessage::kSeekMoved:
        if (!m_busy.Any()) playback.OnSeekMoved(true);
        return true;
    default:
        return false;
    }
}
