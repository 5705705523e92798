// What playback shows on the main window, as the playback controller sees it: the video surfaces, PLAY's
// picture, the position slider, the GPS indicator, the G-sensor curve's cursor, the window's timers and
// the boxes of playback. Owns the per-time telemetry update that feeds the curve, the map and the speed
// read-out, and switches the read-out's unit.
#pragma once

#include <memory>

#include "playback/PlaybackHost.h"

class CatalogueListing;
class CRecordingCatalog;
class CTarvoSettings;
class ClipMarks;
class IShellDialogs;
class QWidget;
class VideoSurfaces;
class WindowFrame;
class WindowTimers;
struct MainWindowControls;

class InstrumentsRelay : public IPlaybackHost {
public:
    // telemetry: the per-time update to use; null: the catalogue's own, feeding the window's instruments.
    // window owns the boxes.
    InstrumentsRelay(QWidget& window, MainWindowControls& controls, VideoSurfaces& video, WindowFrame& frame,
                     WindowTimers& timers, ClipMarks& clipMarks, IShellDialogs& dialogs, CTarvoSettings& settings,
                     const CRecordingCatalog& catalog, const CatalogueListing& listing, ITelemetrySync* telemetry);
    ~InstrumentsRelay() override;

    ITelemetrySync& Telemetry() { return *m_telemetry; }
    // A click on the speed read-out: km/h and mph in turn, remembered in the settings.
    void OnSpeedUnitClick();

    void ShowVideoSurface(bool show) override;
    void FitVideoSurface() override;
    void ShowStandbySurface(bool show) override;
    void SwapVideoSurfaces() override;
    void ReportHandover(const std::string& name, int ms) override;
    void SetPlayButtonAlternate(bool alternate) override;
    void ShowCurrentRecording(bool scroll) override;
    int PositionSliderValue() const override;
    void SetPositionSliderValue(int position) override;
    bool PositionSliderDragging() const override;
    int VolumeSliderValue() const override;
    void SetGpsIndicatorColour(bool colour) override;
    void SetCurvePosition(uint32_t positionMs) override;
    void SetCurveStopped(bool stopped) override;
    bool IsFullScreen() const override;
    void StartTimer(int id) override;
    void StopTimer(int id) override;
    void ShowEngineError(bool withText) override;
    void ShowRecordingSkipped(const std::string& name) override;
    void ShowUnplayableRun(int count) override;
    void ShowNoFiles() override;
    std::optional<std::string> AskSnapshotPath() override;
    void Sleep(int ms) override;
    uint32_t TickCount() const override;

private:
    QWidget& m_window;
    MainWindowControls& m_controls;
    VideoSurfaces& m_video;
    WindowFrame& m_frame;
    WindowTimers& m_timers;
    ClipMarks& m_clipMarks;
    IShellDialogs& m_dialogs;
    CTarvoSettings& m_settings;
    const CatalogueListing& m_listing;
    std::unique_ptr<ITelemetrySync> m_ownTelemetry;
    ITelemetrySync* m_telemetry;
};
