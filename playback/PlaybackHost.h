// What the playback controller needs of the main window, of the telemetry displays and of the desktop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The main window's side: its controls, timers and boxes.
class IPlaybackHost {
public:
    virtual ~IPlaybackHost() = default;
    virtual void ShowVideoSurface(bool show) = 0;
    virtual void FitVideoSurface() = 0;
    // The second video surface, stacked right beneath the first, into which the next recording is
    // prepared; shown only while one is.
    virtual void ShowStandbySurface(bool show) = 0;
    // The surfaces trade places: the standby one, now playing, comes to the front in the first one's
    // place and the old front one goes beneath it.
    virtual void SwapVideoSurfaces() = 0;
    // A hand-over to the recording named name showed its first picture ms after the end was reported.
    virtual void ReportHandover(const std::string& name, int ms) = 0;
    // PLAY's pause picture on or off; clears its greyed state and repaints it.
    virtual void SetPlayButtonAlternate(bool alternate) = 0;
    // The catalogue's current recording changed: the lists highlight it and its group, scrolled into
    // view when scroll is set.
    virtual void ShowCurrentRecording(bool scroll) = 0;
    virtual int PositionSliderValue() const = 0;
    virtual void SetPositionSliderValue(int position) = 0;
    virtual bool PositionSliderDragging() const = 0;
    virtual int VolumeSliderValue() const = 0;
    virtual void SetGpsIndicatorColour(bool colour) = 0;
    virtual void SetCurvePosition(uint32_t positionMs) = 0;
    virtual void SetCurveStopped(bool stopped) = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void StartTimer(int id) = 0;
    virtual void StopTimer(int id) = 0;
    // Box of an engine error event: caption the program's name, OK only.
    virtual void ShowEngineError(bool withText) = 0;
    // Messages that do not wait, while playback goes on or after it stopped: the recording of file name
    // name could not be played and was passed over; playing on stopped as count recordings in a row
    // could not be played.
    virtual void ShowRecordingSkipped(const std::string& name) = 0;
    virtual void ShowUnplayableRun(int count) = 0;
    virtual void ShowNoFiles() = 0;
    // Save dialog of a snapshot; the chosen path (UTF-8), empty when cancelled.
    virtual std::optional<std::string> AskSnapshotPath() = 0;
    virtual void Sleep(int ms) = 0;
    virtual uint32_t TickCount() const = 0;
};

// The way from the engine's threads to the user-interface thread: a message posted there, handled
// there in the order posted. Safe from any thread, never waits.
class IPlaybackMessages {
public:
    virtual ~IPlaybackMessages() = default;
    virtual void Post(int code, intptr_t wParam, intptr_t lParam) = 0;
};

// The per-time telemetry update of the speed read-out, curve, map and driven track.
class ITelemetrySync {
public:
    virtual ~ITelemetrySync() = default;
    // Loads the telemetry of an entry and draws its whole track.
    virtual void LoadTelemetry(int entry) = 0;
    // 1 when the time has a GPS fix to show, else 0.
    virtual int UpdateAtTime(int64_t ms, bool gsensorEnabled, bool mapEnabled) = 0;
    virtual void RebuildDrivenTrack(uint32_t ms) = 0;
    // Draws the current recording on a map just switched on: its track, the driven part up to ms
    // and the marker.
    virtual void ShowMapAt(int64_t ms) { (void)ms; }
};

// Keeps the screen from blanking.
class IScreenSaverInhibitor {
public:
    virtual ~IScreenSaverInhibitor() = default;
    virtual void Inhibit() = 0;    // nothing when already inhibited
    virtual void UnInhibit() = 0;  // nothing when not inhibited
    virtual bool IsInhibited() const = 0;
};
