/*
 * Implements the playback controller's host interface on the main window. Most methods forward to
 * one part of the window: the video surfaces, the frame, the timers, the listing, the controls or
 * the dialogs. The constructor applies the saved speed unit. When no telemetry sync is given, it
 * also builds a CatalogueTelemetrySync attached to the curve, the map and the speed read-out, and
 * this object then owns it. Boxes go through IShellDialogs with texts from the settings, except
 * the engine error, which uses LoadSystemText.
 */
#include "app/InstrumentsRelay.h"

#include <QThread>
#include <chrono>

#include "app/ApplicationNames.h"
#include "app/CTarvoSettings.h"
#include "app/CatalogueListing.h"
#include "app/ClipMarks.h"
#include "app/Languages.h"
#include "app/MainWindowControls.h"
#include "app/ShellDialogs.h"
#include "app/TextIds.h"
#include "app/VideoSurfaces.h"
#include "app/WindowFrame.h"
#include "app/WindowTimers.h"
#include "common/StartupTiming.h"
#include "controls/CGSensorCtrl.h"
#include "controls/CGdipButton.h"
#include "controls/CMySliderControl.h"
#include "controls/CPngStatic.h"
#include "controls/CSpeedLabelStatic.h"
#include "controls/CVideoSlider.h"
#include "map/CHtmlMapDlg.h"
#include "playback/CatalogueTelemetrySync.h"

InstrumentsRelay::InstrumentsRelay(QWidget& window, MainWindowControls& controls, VideoSurfaces& video,
                                   WindowFrame& frame, WindowTimers& timers, ClipMarks& clipMarks,
                                   IShellDialogs& dialogs, CTarvoSettings& settings, const CRecordingCatalog& catalog,
                                   const CatalogueListing& listing, ITelemetrySync* telemetry)
    : m_window(window),
      m_controls(controls),
      m_video(video),
      m_frame(frame),
      m_timers(timers),
      m_clipMarks(clipMarks),
      m_dialogs(dialogs),
      m_settings(settings),
      m_listing(listing),
      m_telemetry(telemetry) {
    m_controls.speed->SetUnit(m_settings.ReadSpeedUnit());
    // A given sync is used but not owned, and m_ownTelemetry stays null.
    if (m_telemetry) return;
    auto own = std::make_unique<CatalogueTelemetrySync>(catalog);
    own->Attach(m_controls.curve, m_controls.map, m_controls.speed);
    // m_telemetry points into m_ownTelemetry, so Telemetry() returns the owned sync for as long as
    // this object lives.
    m_telemetry = own.get();
    m_ownTelemetry = std::move(own);
}

InstrumentsRelay::~InstrumentsRelay() = default;

void InstrumentsRelay::OnSpeedUnitClick() {
    CSpeedLabelStatic& speed = *m_controls.speed;
    // km/h becomes mph; mph, or any other unit, becomes km/h.
    speed.SetUnit(speed.Unit() == SpeedUnit::Kmh ? SpeedUnit::Mph : SpeedUnit::Kmh);
    // The unit written here is the one the constructor reads back and applies on the next start.
    m_settings.WriteSpeedUnit(speed.Unit());
}

void InstrumentsRelay::ShowVideoSurface(bool show) { m_video.ShowFront(show); }
void InstrumentsRelay::FitVideoSurface() { m_video.Fit(m_frame.IsFullScreen()); }
void InstrumentsRelay::ShowStandbySurface(bool show) { m_video.ShowStandby(show); }
void InstrumentsRelay::SwapVideoSurfaces() { m_video.Swap(); }
void InstrumentsRelay::ShowCurrentRecording(bool scroll) { m_listing.ShowCurrent(scroll); }
void InstrumentsRelay::ReportHandover(const std::string& name, int ms) { TimingReport("handover", name, ms); }

void InstrumentsRelay::SetPlayButtonAlternate(bool alternate) {
    CGdipButton& play = *m_controls.play;
    play.ShowAlternate(alternate);
    // PLAY is re-enabled whenever its picture changes, and update schedules its repaint.
    play.setEnabled(true);
    play.update();
}

int InstrumentsRelay::PositionSliderValue() const { return m_controls.positionSlider->value(); }

// The curve's cursor stands under the thumb, so it follows every move of the thumb.
void InstrumentsRelay::SetPositionSliderValue(int position) {
    m_controls.positionSlider->setValue(position);
    m_controls.positionSlider->update();
    m_controls.curve->update();
    m_clipMarks.Show();
}

bool InstrumentsRelay::PositionSliderDragging() const { return m_controls.positionSlider->IsDragging(); }
int InstrumentsRelay::VolumeSliderValue() const { return m_controls.volumeSlider->value(); }
void InstrumentsRelay::SetGpsIndicatorColour(bool colour) { m_controls.gps->SetColour(colour); }
void InstrumentsRelay::SetCurvePosition(uint32_t positionMs) { m_controls.curve->SetPosition(positionMs); }
void InstrumentsRelay::SetCurveStopped(bool stopped) { m_controls.curve->SetStopped(stopped); }
bool InstrumentsRelay::IsFullScreen() const { return m_frame.IsFullScreen(); }
void InstrumentsRelay::StartTimer(int id) { m_timers.Start(id); }
void InstrumentsRelay::StopTimer(int id) { m_timers.Stop(id); }

void InstrumentsRelay::ShowEngineError(bool withText) {
    // With withText false, the box shows the program name over an empty message.
    m_dialogs.ShowMessage(&m_window, ProgramName(),
                          withText ? LoadSystemText(TextId::kEngineError) : QString());
}

void InstrumentsRelay::ShowRecordingSkipped(const std::string& name) {
    m_dialogs.ShowNotice(&m_window, ProgramName(),
                         FormatText(m_settings.LoadText(TextId::kRecordingSkipped), {QString::fromStdString(name)}));
}

void InstrumentsRelay::ShowUnplayableRun(int count) {
    m_dialogs.ShowNotice(&m_window, ProgramName(),
                         FormatText(m_settings.LoadText(TextId::kUnplayableRun), {QString::number(count)}));
}

void InstrumentsRelay::ShowNoFiles() {
    m_dialogs.ShowMessage(&m_window, m_settings.LoadText(TextId::kOkCaption),
                          m_settings.LoadText(TextId::kNoFiles));
}

std::optional<std::string> InstrumentsRelay::AskSnapshotPath() {
    const std::optional<QString> path = m_dialogs.PickSaveFile(
        &m_window, QStringLiteral("JPG"), QStringLiteral("Jpeg File(*.jpg);;Png File(*.png)"));
    // A cancelled dialog and an empty path both give nullopt, so the caller handles a single
    // no-file case.
    if (!path || path->isEmpty()) return std::nullopt;
    return path->toStdString();
}

// QThread::msleep blocks the calling thread for the whole interval; nothing else on that thread
// runs meanwhile.
void InstrumentsRelay::Sleep(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

uint32_t InstrumentsRelay::TickCount() const {
    using namespace std::chrono;
    // Milliseconds of the monotonic clock, truncated to 32 bits, wrap after 2^32 ms, about 49.7
    // days. Unsigned subtraction of two readings still gives the elapsed time across one wrap.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
