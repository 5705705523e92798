// Turns the user's playback commands, the engine's events and the main window's timers into engine
// calls and display updates. Everything runs on the user-interface thread except OnEngineEvent, which
// only posts messages that come back through OnMessage on the user-interface thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DriveTelemetry.h"
#include "map/core/TelemetryViews.h"
#include "playback/IMediaEngine.h"
#include "playback/OpenGuard.h"
#include "playback/PlaybackHost.h"
#include "playback/PlaybackViews.h"

class CRecordingCatalog;
class PositionSliderState;

// The drive's views: event marks on the curve and in the file list, the drive line on the map. Any may be null.
struct DriveViews {
    IEventMarksView* curve = nullptr;
    IFileEventMarksView* fileList = nullptr;
    IMapView* map = nullptr;
};

class PlaybackController : public IEngineEvents {
public:
    // Private messages of the engine thread: the GPS indicator's flag changed; the recording prepared
    // next cannot be played.
    static constexpr int kGpsIndicatorChanged = 0xC02;
    static constexpr int kPreparedFailed = 0xC03;
    // Playing on stops after this many recordings in a row that could not be played.
    static constexpr int kUnplayableLimit = 3;
    static constexpr int kPlayingState = 3;
    static constexpr int kPausedState = 4;
    static constexpr uint32_t kOpenDebounceMs = 1500;
    static constexpr int kMarqueeRepeats = 10;
    // The next recording is prepared this long (of playback time, at 1 X) before the current one ends.
    static constexpr int64_t kPrepareAheadMs = 3000;

    // Attaches itself to the engine's events until it is destroyed; messages carries what it hears
    // there to the user-interface thread. Every part outlives the controller.
    PlaybackController(IMediaEngine& engine, CRecordingCatalog& catalog, ITelemetrySync& telemetry,
                       IPlaybackHost& host, IScreenSaverInhibitor& inhibitor, IPlaybackMessages& messages,
                       PositionSliderState& slider);
    ~PlaybackController() override;
    PlaybackController(const PlaybackController&) = delete;
    PlaybackController& operator=(const PlaybackController&) = delete;

    // Commands.
    void OnPlay();
    void OnStop();
    void OnFast();
    void OnSlow();
    void OnLoop();
    void OnMute(bool muted);
    void OnVolumeMoved();
    // The position slider moved; preview shows the telemetry at the target at once.
    void OnSeekMoved(bool preview);
    void OnSnap();

    // A message posted by OnEngineEvent, back on the user-interface thread; false for another code. An
    // end or error of a recording that has been left since is dropped.
    bool OnMessage(int code, intptr_t wParam, intptr_t lParam);
    // The recording in front cannot be played. Reached by playing on, it is passed over as at its end;
    // else playback stops and the engine's box says so.
    void OnEngineError(intptr_t wParam);
    void OnPlayState(intptr_t state);
    void OnPlayTime(int64_t timeMs, int sliderPosition);
    // Plays on with the next recording that can be played, passing over (and naming) those that cannot:
    // the one that ended without ever reporting a time, the prepared one the engine gave up. Stops after
    // kUnplayableLimit of them in a row, or when nothing is left after one.
    void OnEndOfMedia();
    // The engine cannot play the recording prepared next: it is dropped and passed over at the end.
    void OnPreparedFailed();
    void OnOpenGroup(int group);
    void OnOpenFile(int entry);
    // The engine opened or stopped a recording: the GPS indicator turns grey.
    void OnGpsIndicatorChanged();
    // One tick of a main-window timer; false for an id that is not a playback timer.
    bool OnTimer(int id);
    void OnFullScreenChanged(bool fullScreen);
    // The G-sensor curve was switched on: its cursor goes to the time shown at once.
    void OnCurveShown();
    // Where the position slider stands for the time shown.
    int ShownSliderPosition() const;

    // The drive (PlaybackDrive.cpp): read when a recording of another drive opens.
    void AttachDriveViews(const DriveViews& views) { m_driveViews = views; }
    // The catalogue was listed afresh (a delete, an unlock, a scan), its lists too: the drive follows the
    // recording held by its file, or goes when that recording is no longer listed.
    void OnCatalogueChanged();
    // A page that has just loaded gets the drive line again.
    void ResendDriveLine();
    // Keys N and P: kEventLeadMs before the next or previous event of the drive.
    void OnNextEvent();
    void OnPreviousEvent();
    // A click on the drive line as the page names it; false when the numbers name no point of the drive.
    bool OnDrivePointChosen(double driveId, double index);
    // Shows the moment of a recording of the list: opens it when it is not the one loaded and seeks,
    // playing on when it was playing.
    void SeekInDrive(int entry, int64_t timeMs);
    // A click or drag on the G-sensor curve: the position slider goes to the time and seeks as dragged.
    void OnCurveSeek(int64_t timeMs);
    const DriveTelemetry& Drive() const { return m_drive; }
    int64_t SeekAfterOpenMs() const { return m_seekAfterOpenMs; }

    // An engine event, on the engine's thread: only atomics and posted messages.
    void OnEngineEvent(EngineEvent event) override;

    void OpenEntryAndPlay(int entry);
    void UpdateSpeedOverlay();
    // Opens entry after ticks of the delayed-open timer.
    void RequestDelayedOpen(int entry, int ticks);
    // Before a folder is chosen: drops the pending seek, stops playback and returns to normal speed.
    void PrepareForOpen();
    // Stops playback for a command that then leaves nothing playing (SAVE, DEL): PLAY shows its play
    // picture again, as the engine reports no pause for a stop.
    void StopPlayback();
    // Hides the video surface when it is showing, so the next open shows it again.
    void HideVideo();
    // The opening guard with its timer: begun for a list open and by OPEN; ended by the first time
    // report, an engine error or the timer.
    void BeginOpenGuard();
    void EndOpenGuard();
    const OpenGuard& Guard() const { return m_openGuard; }
    // The GSR and MAP switches; the next time report (or seek) follows them.
    void SetTelemetryEnabled(bool gsensor, bool map) {
        m_gsensorEnabled = gsensor;
        m_mapEnabled = map;
    }
    // With the map switched on: draws the current recording on it at the playing (or seek) time.
    void ShowMapAtPlayingTime();
    void ResetRate() { m_rateIndex = 7; }
    int RateIndex() const { return m_rateIndex; }
    bool AutoPlayNext() const { return m_autoPlayNext; }
    // Recordings in a row, up to the current one, that could not be played.
    int UnplayableInRow() const { return m_unplayableInRow; }
    int64_t PendingSeekMs() const { return m_pendingSeekMs.load(); }
    bool GpsColour() const { return m_gpsColour.load(); }
    const std::string& CurrentPath() const { return m_currentPath; }
    bool VideoHidden() const { return m_videoHidden; }
    int DelayedOpenTicks() const { return m_delayedOpenTicks; }
    int MarqueeTicks() const { return m_marqueeTicks; }

private:
    void ShowVideo();
    // Selects entry and loads its telemetry; playedOn: reached by playing on from the one before.
    void SwitchToEntry(int entry, bool playedOn = false);
    // Selects entry, loads its telemetry, opens it and starts the engine.
    void OpenEntry(int entry, bool playedOn = false);
    void LoadAndShowPaused(int entry);
    bool AcceptOpenRequest();
    // The opening guard for a list open; only an engine reports a time that ends it.
    void GuardOpen();
    void ApplyPendingSeek();
    void StartMarquee();
    void LoadDrive();
    // Reads the current group's drive unless it is held already, and shows its marks and line.
    void ShowDrive();
    // The moment shown now: the pending seek, else the engine's time.
    int64_t CurrentTimeMs() const;
    // After a drive seek opened a recording: its first time report applies the seek. True when done.
    bool ApplySeekAfterOpen();
    // Prepares the next recording of the list when auto-play is on and the current one ends soon.
    void PrepareNextEntry(int64_t timeMs);
    void DropPreparedEntry();
    // Plays the prepared entry in place of the current one, switching lists and telemetry as an open;
    // false, with nothing switched, when the engine refused it.
    bool HandOverTo(int entry);
    // Plays on from entry next, passing over the recordings known not to play; unplayable: the file
    // paths of those just found so, in order.
    void PlayOn(int next, std::vector<std::string> unplayable);
    // Stops as STOP does, for a failure; playing on does not resume by itself.
    void StopForFailure();

    IMediaEngine& m_engine;
    CRecordingCatalog& m_catalog;
    ITelemetrySync& m_telemetry;
    IPlaybackHost& m_host;
    IScreenSaverInhibitor& m_inhibitor;
    IPlaybackMessages& m_messages;
    PositionSliderState& m_slider;
    OpenGuard m_openGuard;
    uint32_t m_lastOpenTick = 0;  // TickCount of the last accepted list open request

    int m_rateIndex = 7;
    bool m_autoPlayNext = true;
    std::atomic<int64_t> m_pendingSeekMs{0};
    std::atomic<bool> m_gpsColour{false};
    int m_delayedOpenEntry = -1;
    int m_delayedOpenTicks = 0;
    int m_marqueeTicks = kMarqueeRepeats;
    std::string m_currentPath;
    bool m_heldGone = false;  // the recording held left the listing (deleted): PLAY opens what is listed
    bool m_videoHidden = true;
    bool m_gsensorEnabled = true;
    bool m_mapEnabled = true;
    bool m_openAccepted = false;  // a list open request was accepted once

    DriveTelemetry m_drive;
    DriveViews m_driveViews;
    std::vector<int> m_markedEntries;  // file list rows marked for the drive held
    int64_t m_seekAfterOpenMs = 0;
    bool m_pauseAfterSeek = false;
    std::atomic<uint32_t> m_endReportedTick{0};  // TickCount when the engine reported the end
    std::string m_openedAtEnd;                    // file name of a recording opened at an end, until its first time report

    // The recording in front, counted up as each starts; the engine thread tags its end and error
    // reports with it.
    std::atomic<intptr_t> m_recordingSerial{0};
    bool m_playedOn = false;          // the current recording was reached by playing on
    bool m_timeReported = false;      // the current recording reported a time: it plays
    int m_unplayableInRow = 0;        // recordings in a row, up to the current one, that could not be played
    std::string m_unplayablePrepared;  // path of the prepared recording the engine gave up
};
