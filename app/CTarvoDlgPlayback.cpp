// The main window's playback side: the controller, its commands, messages and timers.
#include <QCoreApplication>
#include <QFileInfo>
#include <QShortcut>
#include <QThread>
#include <chrono>

#include "app/CTarvoDlg.h"
#include "app/CTarvoPlaybackHost.h"
#include "app/CTarvoSettings.h"
#include "app/ControlIds.h"
#include "app/Languages.h"
#include "app/ShellDialogs.h"
#include "common/StartupTiming.h"
#include "app/TextIds.h"
#include "common/WindowMessages.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CMySliderControl.h"
#include "controls/CPngStatic.h"
#include "controls/CVideoSlider.h"
#include "controls/CVideoStatic.h"
#include "map/CHtmlMapDlg.h"
#include "map/MapChannel.h"
#include "playback/CatalogueTelemetrySync.h"
#include "playback/EngineEvents.h"
#include "playback/PlaybackController.h"
#include "playback/PlaybackViews.h"
#include "playback/ScreenSaverInhibitor.h"

using namespace ControlId;

void CTarvoPlaybackHost::ShowVideoSurface(bool show) {
    m_window.m_videoSurface->setVisible(show);
    // Hiding the surface also clears its engine-drawn mark.
    if (!show) static_cast<CVideoStatic*>(m_window.m_videoSurface)->SetEngineDrawn(false);
}

void CTarvoPlaybackHost::FitVideoSurface() { m_window.FitVideoSurface(); }

// Shown beneath the front surface and painting nothing, so that, once in front, it shows the old
// picture until the engine draws its own. Its native window may only now be final, so the engine is
// told about it before a recording is prepared in it.
void CTarvoPlaybackHost::ShowStandbySurface(bool show) {
    auto* standby = static_cast<CVideoStatic*>(m_window.m_videoStandby);
    if (show) {
        standby->SetEngineDrawn(true);
        standby->setGeometry(m_window.m_videoSurface->geometry());
        standby->show();
        standby->lower();  // restacks the native window, which stackUnder does not
        // Runs after the standby surface is shown and lowered, which is when its native window is
        // final.
        m_window.AttachEngineWindow();
        return;
    }
    standby->hide();
    standby->SetEngineDrawn(false);
}

void CTarvoPlaybackHost::SwapVideoSurfaces() { m_window.SwapVideoSurfaces(); }

void CTarvoPlaybackHost::ReportHandover(const std::string& name, int ms) { TimingReport("handover", name, ms); }

void CTarvoPlaybackHost::SetPlayButtonAlternate(bool alternate) {
    CGdipButton* play = m_window.Button(kPlay);
    if (!play) return;
    play->ShowAlternate(alternate);
    // Enabled on every call, whichever face is shown.
    play->setEnabled(true);
    play->update();
}

void CTarvoPlaybackHost::ShowCurrentRecording(bool scroll) {
    m_window.m_lists.ShowCurrent(m_window.m_catalog, scroll);
}

int CTarvoPlaybackHost::PositionSliderValue() const {
    const auto* slider = qobject_cast<const QAbstractSlider*>(m_window.Control(kPositionSlider));
    // Gives 0 when the control is not a QAbstractSlider.
    return slider ? slider->value() : 0;
}

void CTarvoPlaybackHost::SetPositionSliderValue(int position) {
    if (auto* slider = qobject_cast<QAbstractSlider*>(m_window.Control(kPositionSlider))) {
        slider->setValue(position);
        slider->update();
    }
    // The curve's cursor stands under the thumb, so it follows every move of the thumb.
    if (QWidget* curve = m_window.Control(kGSensorCurve)) curve->update();
    // The clip marks are redrawn after each position change.
    m_window.ShowClipMarks();
}

bool CTarvoPlaybackHost::PositionSliderDragging() const {
    const auto* slider = qobject_cast<const CVideoSlider*>(m_window.Control(kPositionSlider));
    return slider && slider->IsDragging();
}

int CTarvoPlaybackHost::VolumeSliderValue() const {
    const auto* slider = qobject_cast<const QAbstractSlider*>(m_window.Control(kVolumeSlider));
    return slider ? slider->value() : 0;
}

// Tries the indicator interface first, then CPngStatic; a control that is neither is left
// unchanged.
void CTarvoPlaybackHost::SetGpsIndicatorColour(bool colour) {
    QWidget* gps = m_window.Control(kGps);
    if (auto* view = dynamic_cast<IGpsIndicatorView*>(gps))
        view->SetColour(colour);
    else if (auto* image = qobject_cast<CPngStatic*>(gps))
        image->SetColour(colour);
}

void CTarvoPlaybackHost::SetCurvePosition(uint32_t positionMs) {
    if (auto* curve = dynamic_cast<IGSensorCurveView*>(m_window.Control(kGSensorCurve))) curve->SetPosition(positionMs);
}

void CTarvoPlaybackHost::SetCurveStopped(bool stopped) {
    if (auto* curve = dynamic_cast<ICurveStoppedView*>(m_window.Control(kGSensorCurve))) curve->SetStopped(stopped);
}

bool CTarvoPlaybackHost::IsFullScreen() const { return m_window.m_fullScreen; }
void CTarvoPlaybackHost::StartTimer(int id) { m_window.StartTimer(id); }
void CTarvoPlaybackHost::StopTimer(int id) { m_window.StopTimer(id); }

QString CTarvoPlaybackHost::ProgramName() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // Uses the executable's base name and falls back to a fixed name when that name is empty.
    return name.isEmpty() ? QStringLiteral("norvik") : name;
}

void CTarvoPlaybackHost::ShowEngineError(bool withText) {
    // When withText is false, the message has only the program name as its caption and an empty
    // text.
    m_window.m_dialogs->ShowMessage(&m_window, ProgramName(), withText ? LoadSystemText(TextId::kEngineError) : QString());
}

void CTarvoPlaybackHost::ShowNoFiles() {
    m_window.m_dialogs->ShowMessage(&m_window, m_window.m_settings.LoadText(TextId::kOkCaption),
                                    m_window.m_settings.LoadText(TextId::kNoFiles));
}

std::optional<std::string> CTarvoPlaybackHost::AskSnapshotPath() {
    const std::optional<QString> path = m_window.m_dialogs->PickSaveFile(
        &m_window, QStringLiteral("JPG"), QStringLiteral("Jpeg File(*.jpg);;Png File(*.png)"));
    // Both a cancelled dialog and an empty path give nullopt.
    if (!path || path->isEmpty()) return std::nullopt;
    return path->toStdString();
}

void CTarvoPlaybackHost::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// Steady-clock milliseconds truncated to 32 bits, which wraps about every 49.7 days (2^32 ms).
// Differences taken by uint32_t subtraction stay correct across the wrap.
uint32_t CTarvoPlaybackHost::TickCount() const {
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The event is queued and delivered later on the window's thread. Qt's queue takes ownership of
// the allocated event.
void CTarvoPlaybackHost::Post(int code, intptr_t wParam, intptr_t lParam) {
    QCoreApplication::postEvent(&m_window, new CWindowMessageEvent(code, wParam, lParam));
}

// The VLC wrapper is always created, but m_options.media replaces it as the engine in use. Without
// injected telemetry, an owned CatalogueTelemetrySync is attached to the curve, map and speed
// views; a dynamic_cast gives null for a control that lacks the interface. Without an injected
// screen-saver inhibitor, a D-Bus one is owned here. The host must exist before the controller,
// which takes it by reference.
void CTarvoDlg::CreatePlayback() {
    m_mediaEngine = std::make_unique<VlcMediaEngine>(*m_engine);
    m_media = m_options.media ? m_options.media : m_mediaEngine.get();
    ITelemetrySync* telemetry = m_options.telemetry;
    if (!telemetry) {
        auto own = std::make_unique<CatalogueTelemetrySync>(m_catalog);
        own->Attach(dynamic_cast<IGSensorFeedView*>(Control(kGSensorCurve)), dynamic_cast<IMapView*>(m_mapWindow),
                    dynamic_cast<ISpeedReadoutView*>(Control(kSpeed)));
        telemetry = own.get();
        m_ownTelemetry = std::move(own);
    }
    IScreenSaverInhibitor* screenSaver = m_options.screenSaver;
    // The assignment stores the owned object and also gives the pointer used from here on.
    if (!screenSaver) screenSaver = (m_ownScreenSaver = std::make_unique<DBusScreenSaverInhibitor>()).get();
    m_playbackHost = std::make_unique<CTarvoPlaybackHost>(*this);
    m_playback = std::make_unique<PlaybackController>(*m_media, m_catalog, *telemetry, *m_playbackHost, *screenSaver);
    m_playback->SetTelemetryEnabled(m_gsensorEnabled, m_mapEnabled);
    m_playback->AttachDriveViews({dynamic_cast<IEventMarksView*>(Control(kGSensorCurve)),
                                  dynamic_cast<IFileEventMarksView*>(Control(kFileList)),
                                  dynamic_cast<IMapView*>(m_mapWindow)});
    // Handover is on unless NORVIK_HANDOVER is exactly "0"; an unset variable also turns it on.
    m_playback->SetHandoverEnabled(qEnvironmentVariable("NORVIK_HANDOVER") != QLatin1String("0"));
    // Engine callbacks go to the controller only when the engine library is loaded.
    if (m_engine->IsLoaded()) m_engine->AttachEvents(EngineEventCallback, m_playback.get());
}

void CTarvoDlg::ConnectPlaybackCommands() {
    // Connects a button's click to a handler copied into the slot, dropping the click while IsBusy
    // is true.
    const auto on = [this](int id, auto handler) {
        connect(Button(id), &QAbstractButton::clicked, this, [this, handler] {
            if (!IsBusy()) handler();
        });
    };
    on(kPlay, [this] { m_playback->OnPlay(); });
    on(kStop, [this] { m_playback->OnStop(); });
    on(kFast, [this] { m_playback->OnFast(); });
    on(kNext, [this] { m_playback->OnSlow(); });
    on(kLoop, [this] { m_playback->OnLoop(); });
    on(kMute, [this] { m_playback->OnMute(Button(kMute)->IsAlternate()); });
    on(kSnap, [this] { m_playback->OnSnap(); });
    if (auto* curve = dynamic_cast<CGSensorCtrl*>(Control(kGSensorCurve)))
        connect(curve, &CGSensorCtrl::seekRequested, this, [this](int ms) {
            if (!IsBusy()) m_playback->OnCurveSeek(ms);
        });
    if (auto* mapWindow = dynamic_cast<CHtmlMapDlg*>(m_mapWindow); mapWindow && mapWindow->Channel()) {
        connect(mapWindow->Channel(), &CMapChannel::drivePointChosen, this, [this](double drive, double index) {
            if (!IsBusy()) m_playback->OnDrivePointChosen(drive, index);
        });
        // Resending the drive line is not gated by IsBusy, so a page that asks for it is always
        // answered.
        connect(mapWindow->Channel(), &CMapChannel::pageAsksForDrive, this, [this] { m_playback->ResendDriveLine(); });
    }
    // N and P: the next and previous G-force event of the drive, whichever control holds the focus.
    for (const auto& [key, next] : {std::pair{Qt::Key_N, true}, std::pair{Qt::Key_P, false}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // next is copied into its own capture because C++17 lambdas cannot capture structured
        // bindings.
        connect(shortcut, &QShortcut::activated, this, [this, next = next] {
            if (IsBusy()) return;
            next ? m_playback->OnNextEvent() : m_playback->OnPreviousEvent();
        });
    }
}

// The first switch swallows user-driven messages while busy: they return true so they count as
// handled, but nothing runs. Engine messages always pass. False is returned only for codes this
// handler does not know.
bool CTarvoDlg::OnPlaybackMessage(const CWindowMessageEvent& message) {
    const intptr_t w = message.WParam();
    switch (message.Code()) {
    case WindowMessage::kOpenGroup:
    case WindowMessage::kOpenFile:
    case WindowMessage::kVolumeMoved:
    case WindowMessage::kSeekMoved:
        if (IsBusy()) return true;
        break;
    default:
        break;
    }
    switch (message.Code()) {
    case WindowMessage::kEngineError:
        m_playback->OnEngineError(w);
        return true;
    case WindowMessage::kPlayState:
        m_playback->OnPlayState(w);
        return true;
    case WindowMessage::kPlayTime:
        // The timing mark is set on every play-time message, not only on the first.
        TimingMark("first-picture");
        m_playback->OnPlayTime(static_cast<int64_t>(w), static_cast<int>(message.LParam()));
        return true;
    case WindowMessage::kEndOfMedia:
        m_playback->OnEndOfMedia();
        return true;
    case WindowMessage::kOpenGroup:
        m_playback->OnOpenGroup(static_cast<int>(w));
        return true;
    case WindowMessage::kOpenFile:
        m_playback->OnOpenFile(static_cast<int>(w));
        return true;
    case WindowMessage::kVolumeMoved:
        m_playback->OnVolumeMoved();
        return true;
    case WindowMessage::kSeekMoved:
        m_playback->OnSeekMoved(true);
        return true;
    case PlaybackController::kGpsIndicatorChanged:
        m_playback->OnGpsIndicatorChanged();
        return true;
    default:
        return false;
    }
}
