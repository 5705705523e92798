/*
 * Drives playback on the user-interface thread from buttons, timers and engine messages. It opens
 * catalogue entries on the engine and keeps rate, marquee, slider, telemetry and GPS indicator in
 * step. It also plays on into the next recording, preparing it ahead on the standby player and
 * handing over without a stop. OnEngineEvent runs on the engine's threads, touches only atomics
 * and posts messages, which OnMessage receives back on the user-interface thread.
 * m_recordingSerial tags end and error messages, so that those of a recording already replaced are
 * ignored; an open guard and a debounce keep list open requests from piling up.
 */
#include "playback/PlaybackController.h"

#include <algorithm>

#include "catalogue/CRecordingCatalog.h"
#include "common/PositionSliderState.h"
#include "common/StartupTiming.h"
#include "common/TimerIds.h"
#include "common/WindowMessages.h"
#include "playback/SpeedTable.h"

namespace {
// The text after the last '/', or the whole path when there is none: "a/b.mp4" gives "b.mp4".
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Waits in ms: after a stop before a new open, on a rejected open request, and between play and
// pause.
constexpr int kStopSettleMs = 200;
constexpr int kDebounceSleepMs = 100;
constexpr int kPauseAfterPlayMs = 50;
}  // namespace

PlaybackController::PlaybackController(IMediaEngine& engine, CRecordingCatalog& catalog, ITelemetrySync& telemetry,
                                       IPlaybackHost& host, IScreenSaverInhibitor& inhibitor,
                                       IPlaybackMessages& messages, PositionSliderState& slider)
    : m_engine(engine),
      m_catalog(catalog),
      m_telemetry(telemetry),
      m_host(host),
      m_inhibitor(inhibitor),
      m_messages(messages),
      m_slider(slider) {
    // Attached here and detached in the destructor; AttachEvents(nullptr) waits for a call in
    // progress, so no event reaches a destroyed controller.
    m_engine.AttachEvents(this);
}

PlaybackController::~PlaybackController() { m_engine.AttachEvents(nullptr); }

void PlaybackController::ShowVideo() {
    if (!m_videoHidden) return;
    m_videoHidden = false;
    m_host.ShowVideoSurface(true);
}

// The marquee is drawn now and then redrawn on each timer tick: with m_marqueeTicks at N, OnTimer
// redraws N + 1 times before it stops the timer.
void PlaybackController::StartMarquee() {
    UpdateSpeedOverlay();
    m_marqueeTicks = kMarqueeRepeats;
    m_host.StartTimer(TimerId::kSpeedOverlay);
}

// The label size follows the current entry's picture height, with SpeedLabelSize(0) when there is
// no entry or the height is 0. The marquee is enabled only away from normal speed.
void PlaybackController::UpdateSpeedOverlay() {
    const SpeedRow& row = SpeedTable[size_t(m_rateIndex)];
    int size = SpeedLabelSize(0);
    const int current = m_catalog.GetCurrentEntry();
    if (current >= 0) {
        const int height = m_catalog.Entries()[size_t(current)].info.height;
        if (height != 0) size = SpeedLabelSize(height);
    }
    m_engine.SetMarquee(row.label, size, row.rate != 1.0);
}

// Lists, telemetry, thumb and drive follow the entry, for an open and for a hand-over alike. Only playing
// on carries the count of recordings that could not be played.
void PlaybackController::SwitchToEntry(int entry, bool playedOn) {
    if (m_catalog.SelectEntry(entry)) m_host.ShowCurrentRecording(true);
    m_telemetry.LoadTelemetry(entry);
    // The curve starts the new recording at 0, so the thumb does too (until the first report).
    m_host.SetPositionSliderValue(m_slider.Offset());
    LoadDrive();
    m_currentPath = m_catalog.GetEntryPath(entry);
    m_heldGone = false;
    m_playedOn = playedOn;
    m_timeReported = false;
    m_unplayablePrepared.clear();
    // The count of unplayable recordings survives only while playing on.
    if (!playedOn) m_unplayableInRow = 0;
}

// The engine has sent every report of the recording it had before OpenFile returns, so the new tag
// marks only the new recording's.
void PlaybackController::OpenEntry(int entry, bool playedOn) {
    // A prepared recording is dropped because the open replaces what would play next.
    DropPreparedEntry();
    m_openedAtEnd.clear();
    SwitchToEntry(entry, playedOn);
    m_engine.OpenFile(m_currentPath);
    ++m_recordingSerial;
    m_host.FitVideoSurface();
    m_engine.Play();
}

void PlaybackController::OpenEntryAndPlay(int entry) {
    ShowVideo();
    OpenEntry(entry);
    StartMarquee();
}

// Pressed while playing, it pauses instead. An empty catalogue only resets the button.
void PlaybackController::OnPlay() {
    m_pendingSeekMs = 0;
    m_host.SetCurveStopped(false);
    if (m_catalog.IsEmpty()) {
        m_host.SetPlayButtonAlternate(false);
        return;
    }
    if (m_engine.IsLoaded() && m_engine.IsPlaying()) {
        m_engine.Pause();
        m_inhibitor.UnInhibit();
        return;
    }
    // The engine still holds a recording that is no longer listed: play what the lists show instead.
    if (m_heldGone && m_catalog.GetCurrentEntry() >= 0) {
        OpenEntryAndPlay(m_catalog.GetCurrentEntry());
        return;
    }
    ShowVideo();
    m_engine.Play();
    StartMarquee();
}

// Besides stopping, it returns the rate to normal, puts the thumb at the slider's offset and the
// curve at 0, and hides the video surface once.
void PlaybackController::OnStop() {
    m_pendingSeekMs = 0;
    DropPreparedEntry();
    m_host.SetPlayButtonAlternate(false);
    m_engine.Stop();
    m_inhibitor.UnInhibit();
    m_rateIndex = kNormalRateIndex;
    m_engine.SetRate(1.0f);
    m_host.SetPositionSliderValue(m_slider.Offset());
    m_host.SetCurvePosition(0);
    m_host.SetCurveStopped(true);
    if (!m_videoHidden) {
        m_videoHidden = true;
        m_host.ShowVideoSurface(false);
    }
}

// The rate index is capped at kLastRateIndex here and at 0 in OnSlow.
void PlaybackController::OnFast() {
    m_rateIndex = std::min(m_rateIndex + 1, kLastRateIndex);
    m_engine.SetRate(float(SpeedTable[size_t(m_rateIndex)].rate));
    UpdateSpeedOverlay();
}

void PlaybackController::OnSlow() {
    m_rateIndex = std::max(m_rateIndex - 1, 0);
    m_engine.SetRate(float(SpeedTable[size_t(m_rateIndex)].rate));
    UpdateSpeedOverlay();
}

// Turning auto-play off drops a prepared recording, which would otherwise wait unused.
void PlaybackController::OnLoop() {
    m_autoPlayNext = !m_autoPlayNext;
    if (!m_autoPlayNext) DropPreparedEntry();
}

void PlaybackController::OnMute(bool muted) { m_engine.SetMute(muted); }

// The slider's value is doubled, so 50 becomes 100, the engine's normal level.
void PlaybackController::OnVolumeMoved() { m_engine.SetVolume(2 * m_host.VolumeSliderValue()); }

// A position in the dead zone stands for the start. 0 means "no seek", so the start is asked for as 1 ms.
void PlaybackController::OnSeekMoved(bool preview) {
    const int64_t length = m_engine.GetLength();
    const int offset = m_slider.Offset();
    const int scale = m_slider.Scale();
    // Example: length 60000, scale 100 gives 600 ms per unit; slider 25 with offset 5 gives p 20
    // and a target of 12000. With the length unknown (-1), -1 / 100 is 0, so the target is 0 and
    // no seek is pending.
    const int64_t perUnit = scale > 0 ? length / scale : 0;
    const int p = std::max(0, m_host.PositionSliderValue() - offset);
    int64_t target = perUnit * p;
    if (target == 0 && perUnit > 0) target = 1;
    if (target < 0) target = 0;
    // ApplyPendingSeek performs it on the kApplySeek timer; while it is non-zero, time reports
    // neither reach the slider nor are posted.
    m_pendingSeekMs = target;
    if (!preview || target == 0) return;
    m_slider.cursorForced = true;
    m_gpsColour = m_telemetry.UpdateAtTime(target, m_gsensorEnabled, m_mapEnabled) == 1;
    m_host.SetGpsIndicatorColour(m_gpsColour.load());
}

void PlaybackController::ShowMapAtPlayingTime() {
    if (!m_mapEnabled) return;
    int64_t time = m_pendingSeekMs.load();
    // Without a pending seek the map shows the engine's time, floored at 0 for an unknown time.
    if (time == 0 && m_engine.IsLoaded()) time = std::max<int64_t>(m_engine.GetTime(), 0);
    m_telemetry.ShowMapAt(time);
}

void PlaybackController::OnSnap() {
    if (m_catalog.IsEmpty()) {
        m_host.ShowNoFiles();
        return;
    }
    // The picture stays still while the path is asked for, and playing resumes only if it was
    // playing.
    const bool wasPlaying = m_engine.IsLoaded() && m_engine.IsPlaying();
    if (wasPlaying) m_engine.Pause();
    if (const std::optional<std::string> path = m_host.AskSnapshotPath(); path && !path->empty())
        m_engine.TakeSnapshot(*path);
    if (wasPlaying) m_engine.Play();
}

// A recording the engine cannot play never reports a time: the lists are free again at once. The
// engine's player stands still after an error, so nothing may look as if it played.
void PlaybackController::OnEngineError(intptr_t wParam) {
    EndOpenGuard();
    // While playing on with auto-play, an error skips to the next entry and counts the current one
    // as unplayable.
    if (m_playedOn && m_autoPlayNext) {
        PlayOn(m_catalog.GetCurrentEntry() + 1, {m_currentPath});
        return;
    }
    StopForFailure();
    m_host.ShowEngineError(wParam == 1);
}

void PlaybackController::StopForFailure() {
    OnStop();
    m_playedOn = false;
    m_unplayableInRow = 0;
}

// The failed path is remembered, so PrepareNextEntry does not prepare it again and PlayOn skips
// it. A message arriving after the recording was dropped finds an empty path.
void PlaybackController::OnPreparedFailed() {
    const std::string prepared = m_engine.PreparedPath();
    if (prepared.empty()) return;  // given up already
    DropPreparedEntry();
    m_unplayablePrepared = prepared;
}

// The screen saver is inhibited only in full screen; pausing always releases it.
void PlaybackController::OnPlayState(intptr_t state) {
    if (state == kPlayingState) {
        m_host.SetPlayButtonAlternate(true);
        if (m_host.IsFullScreen()) m_inhibitor.Inhibit();
    } else if (state == kPausedState) {
        m_host.SetPlayButtonAlternate(false);
        m_inhibitor.UnInhibit();
    }
}

// A report posted before a drag began is stale once the user holds the slider.
void PlaybackController::OnPlayTime(int64_t timeMs, int sliderPosition) {
    // Any time report proves the recording plays, so the run of unplayable recordings ends.
    m_timeReported = true;
    m_unplayableInRow = 0;
    if (ApplySeekAfterOpen()) return;
    if (m_pendingSeekMs.load() != 0 || m_host.PositionSliderDragging()) return;
    m_gpsColour = m_telemetry.UpdateAtTime(timeMs, m_gsensorEnabled, m_mapEnabled) == 1;
    m_host.SetGpsIndicatorColour(m_gpsColour.load());
    m_host.SetPositionSliderValue(sliderPosition);
    // m_openedAtEnd is set only when PlayOn opened the next recording without a hand-over; its
    // first shown time measures the gap since the end was reported.
    if (!m_openedAtEnd.empty()) {
        m_host.ReportHandover(m_openedAtEnd, int(m_host.TickCount() - m_endReportedTick.load()));
        m_openedAtEnd.clear();
    }
    PrepareNextEntry(timeMs);
}

// Prepares the next entry once the remaining time is within kPrepareAheadMs times the rate, with
// rates below 1 counted as 1; at rate 2 it starts twice as far from the end. The next entry is
// skipped when it is already prepared or known to be unplayable. The standby surface is shown
// before preparing and hidden again if the engine refuses.
void PlaybackController::PrepareNextEntry(int64_t timeMs) {
    if (!m_autoPlayNext) return;
    const int current = m_catalog.GetCurrentEntry();
    if (current < 0 || current + 1 >= int(m_catalog.Entries().size())) return;
    const int64_t length = m_engine.GetLength();
    const double rate = std::max(1.0, SpeedTable[size_t(m_rateIndex)].rate);
    if (length <= 0 || double(length - timeMs) > double(kPrepareAheadMs) * rate) return;
    const std::string next = m_catalog.GetEntryPath(current + 1);
    if (m_engine.PreparedPath() == next || next == m_unplayablePrepared) return;
    m_host.ShowStandbySurface(true);
    if (m_engine.PrepareNext(next) == 0) m_host.ShowStandbySurface(false);
}

void PlaybackController::DropPreparedEntry() {
    if (m_engine.PreparedPath().empty()) return;
    m_engine.DropPrepared();
    m_host.ShowStandbySurface(false);
}

// The engine has no stop and no opening to report here: the GPS indicator greys and the pending seek
// goes as they would for an open. The new tag is set before the players trade places, after which the
// new one's reports reach the program.
bool PlaybackController::HandOverTo(int entry) {
    // The serial moves on even when the hand-over fails, so late messages of the recording that
    // ended are ignored.
    ++m_recordingSerial;
    if (!m_engine.PlayPrepared()) {
        m_host.ShowStandbySurface(false);
        return false;
    }
    SwitchToEntry(entry, true);
    m_pendingSeekMs = 0;
    // The surfaces trade places as the engine's players just did.
    m_host.SwapVideoSurfaces();
    m_host.FitVideoSurface();
    m_host.ShowStandbySurface(false);
    OnGpsIndicatorChanged();
    StartMarquee();
    // The prepared first picture is on the surface now in front.
    m_host.ReportHandover(FileNameOf(m_currentPath), int(m_host.TickCount() - m_endReportedTick.load()));
    return true;
}

// Posted by the engine thread on opening and stopping, both of which grey the indicator. Time reports
// queued before it may have coloured it again since the engine thread reset the flag, so reset it here.
void PlaybackController::OnGpsIndicatorChanged() {
    m_gpsColour = false;
    m_host.SetGpsIndicatorColour(false);
}

// Plays briefly and pauses, so the recording's first picture is shown with the thumb at the start.
void PlaybackController::LoadAndShowPaused(int entry) {
    OpenEntry(entry);
    m_host.Sleep(kPauseAfterPlayMs);
    m_engine.Pause();
    m_host.SetPositionSliderValue(m_slider.Offset());
}

void PlaybackController::OnEndOfMedia() {
    m_inhibitor.UnInhibit();
    // Without auto-play the recording rewinds: stop, play, a short wait, then pause at its start.
    if (!m_autoPlayNext) {
        m_engine.Stop();
        m_engine.Play();
        m_host.Sleep(kPauseAfterPlayMs);
        m_engine.Pause();
        m_host.SetPositionSliderValue(m_slider.Offset());
        m_host.SetCurvePosition(0);
        return;
    }
    const int current = m_catalog.GetCurrentEntry();
    std::vector<std::string> unplayable;
    // A recording that ended without reporting a time showed nothing: the engine could not decode it.
    if (current >= 0 && !m_currentPath.empty() && !m_timeReported) unplayable.push_back(m_currentPath);
    PlayOn(current + 1, std::move(unplayable));
}

// Example: with m_unplayableInRow 2 and one new unplayable path, inRow is 3; reaching
// kUnplayableLimit stops playback. A next entry equal to the failed prepared one is skipped once
// more. Past the last entry, any unplayable recording stops with an error; otherwise the first
// entry is loaded paused. A prepared next entry is handed over; any other is opened afresh.
void PlaybackController::PlayOn(int next, std::vector<std::string> unplayable) {
    const int count = int(m_catalog.Entries().size());
    if (next >= 0 && next < count && !m_unplayablePrepared.empty() &&
        m_catalog.GetEntryPath(next) == m_unplayablePrepared) {
        unplayable.push_back(m_unplayablePrepared);
        ++next;
    }
    const int inRow = m_unplayableInRow + int(unplayable.size());
    if (inRow >= kUnplayableLimit) {
        StopForFailure();
        m_host.ShowUnplayableRun(inRow);
        return;
    }
    if (next >= count) {
        if (!unplayable.empty()) {
            StopForFailure();
            m_host.ShowEngineError(true);
            return;
        }
        DropPreparedEntry();
        m_engine.Stop();
        if (count == 0) return;
        LoadAndShowPaused(0);
        return;
    }
    // The count is stored before a failed hand-over recurses, so each retry adds one and the limit
    // ends the run.
    m_unplayableInRow = inRow;
    for (const std::string& path : unplayable) m_host.ShowRecordingSkipped(FileNameOf(path));
    const std::string path = m_catalog.GetEntryPath(next);
    if (!path.empty() && path == m_engine.PreparedPath()) {
        if (HandOverTo(next)) return;
        // The engine gave it up since it last reported.
        PlayOn(next + 1, {path});
        return;
    }
    ShowVideo();
    OpenEntry(next, true);
    StartMarquee();
    // Set after OpenEntry, which clears it.
    m_openedAtEnd = FileNameOf(m_currentPath);
}

// Only an engine reports a time that ends the guard; without one the next request opens at once.
void PlaybackController::GuardOpen() {
    if (m_engine.IsLoaded()) BeginOpenGuard();
}

void PlaybackController::BeginOpenGuard() {
    m_openGuard.Begin();
    m_host.StartTimer(TimerId::kOpenGuard);
}

void PlaybackController::EndOpenGuard() {
    m_openGuard.End();
    m_host.StopTimer(TimerId::kOpenGuard);
}

// Rejects a request within kOpenDebounceMs of the last accepted one, after a 100 ms sleep; the
// unsigned subtraction stays correct when the tick count wraps. The first request is always
// accepted.
bool PlaybackController::AcceptOpenRequest() {
    const uint32_t now = m_host.TickCount();
    if (m_openAccepted && now - m_lastOpenTick < kOpenDebounceMs) {
        m_host.Sleep(kDebounceSleepMs);
        return false;
    }
    m_openAccepted = true;
    m_lastOpenTick = now;
    m_catalog.GetCurrentEntry();  // clamps the current entry
    return true;
}

void PlaybackController::OnOpenGroup(int group) {
    if (!AcceptOpenRequest()) return;
    // Group -1 stands for no group and opens nothing.
    if (m_openGuard.IsPending() || group == -1) return;
    DropPreparedEntry();
    m_engine.Stop();
    // The engine gets time to settle after the stop before the selection changes.
    m_host.Sleep(kStopSettleMs);
    if (m_catalog.SelectGroup(group)) m_host.ShowCurrentRecording(false);
    const int entry = m_catalog.GetCurrentEntry();
    if (entry == -1) return;
    GuardOpen();
    OpenEntryAndPlay(entry);
}

void PlaybackController::OnOpenFile(int entry) {
    if (m_openGuard.IsPending()) return;
    if (!AcceptOpenRequest()) return;
    if (entry == -1) return;
    DropPreparedEntry();
    m_engine.Stop();
    m_host.Sleep(kStopSettleMs);
    // With the engine already stopped, an entry that cannot be selected leaves playback stopped.
    if (!m_catalog.SelectEntry(entry)) return;
    m_host.ShowCurrentRecording(true);
    GuardOpen();
    OpenEntryAndPlay(entry);
}

// kDelayedOpen ticks count the value down, and the entry opens when it reaches 0; 0 and -1 mean
// nothing is pending.
void PlaybackController::RequestDelayedOpen(int entry, int ticks) {
    m_delayedOpenEntry = entry;
    m_delayedOpenTicks = ticks;
}

void PlaybackController::PrepareForOpen() {
    m_pendingSeekMs = 0;
    DropPreparedEntry();
    if (m_engine.IsLoaded()) m_engine.Stop();
    m_rateIndex = kNormalRateIndex;
    if (m_engine.IsLoaded()) m_engine.SetRate(1.0f);
}

void PlaybackController::StopPlayback() {
    DropPreparedEntry();
    if (m_engine.IsLoaded()) m_engine.Stop();
    m_inhibitor.UnInhibit();
    m_host.SetPlayButtonAlternate(false);
}

void PlaybackController::HideVideo() {
    DropPreparedEntry();
    if (m_videoHidden) return;
    m_videoHidden = true;
    m_host.ShowVideoSurface(false);
}

void PlaybackController::ApplyPendingSeek() {
    const int64_t target = m_pendingSeekMs.load();
    // 0 means no seek; clearing after the seek lets time reports through again.
    if (target == 0) return;
    m_engine.SetTime(target);
    m_telemetry.RebuildDrivenTrack(uint32_t(target));
    m_pendingSeekMs = 0;
}

// Answers false for timer ids that are not the controller's own.
bool PlaybackController::OnTimer(int id) {
    switch (id) {
    case TimerId::kFullScreenEntered:
        if (m_host.IsFullScreen() && m_engine.IsLoaded() && m_engine.IsPlaying()) m_inhibitor.Inhibit();
        return true;
    case TimerId::kSpeedOverlay:
        UpdateSpeedOverlay();
        if (m_marqueeTicks == 0)
            m_host.StopTimer(TimerId::kSpeedOverlay);
        else
            --m_marqueeTicks;
        return true;
    case TimerId::kApplySeek:
        ApplyPendingSeek();
        return true;
    case TimerId::kDelayedOpen:
        if (m_delayedOpenTicks != 0 && m_delayedOpenTicks != -1) {
            --m_delayedOpenTicks;
            if (m_delayedOpenTicks == 0 && m_delayedOpenEntry != -1) OpenEntryAndPlay(m_delayedOpenEntry);
        }
        return true;
    case TimerId::kOpenGuard:
        EndOpenGuard();
        return true;
    case TimerId::kSliderReset:
        m_host.SetPositionSliderValue(ShownSliderPosition());
        return true;
    default:
        return false;
    }
}

// After a size change the thumb goes back to the time shown (a pending seek's target, else the
// engine's time); only with nothing open does it stand at the start.
int PlaybackController::ShownSliderPosition() const {
    if (m_engine.IsLoaded() && (m_engine.IsPlaying() || m_engine.IsPaused())) {
        const int64_t length = m_engine.GetLength();
        const int64_t pending = m_pendingSeekMs.load();
        const int64_t time = pending != 0 ? pending : m_engine.GetTime();
        // The time is capped at the length, so the thumb never passes the slider's end.
        if (length > 0 && time > 0) return m_slider.PositionForTime(std::min(time, length), length);
    }
    return m_slider.Offset();
}

void PlaybackController::OnCurveShown() {
    if (!m_engine.IsLoaded() || !(m_engine.IsPlaying() || m_engine.IsPaused())) return;
    const int64_t pending = m_pendingSeekMs.load();
    const int64_t time = pending != 0 ? pending : m_engine.GetTime();
    if (time < 0) return;
    m_host.SetCurveStopped(false);
    // The time is capped at UINT32_MAX before narrowing to the curve's type.
    m_host.SetCurvePosition(uint32_t(std::min<int64_t>(time, UINT32_MAX)));
}

void PlaybackController::OnFullScreenChanged(bool fullScreen) {
    if (!fullScreen) m_inhibitor.UnInhibit();
}

// Runs on the engine's threads: it only writes atomics and posts messages, and GetTime and
// GetLength here read the engine's stored reports. End and error carry the serial of the current
// recording. A time report is posted only while no seek is pending, and it ends the open guard
// right here.
void PlaybackController::OnEngineEvent(EngineEvent event) {
    switch (event) {
    case EngineEvent::kOpening:
        m_pendingSeekMs = 0;
        m_gpsColour = false;
        m_messages.Post(kGpsIndicatorChanged, 0, 0);
        break;
    case EngineEvent::kPlaying:
        m_messages.Post(WindowMessage::kPlayState, kPlayingState, 0);
        break;
    case EngineEvent::kPaused:
        m_pendingSeekMs = 0;
        m_messages.Post(WindowMessage::kPlayState, kPausedState, 0);
        break;
    case EngineEvent::kStopped:
        m_gpsColour = false;
        m_messages.Post(kGpsIndicatorChanged, 0, 0);
        break;
    case EngineEvent::kEndReached:
        m_endReportedTick = m_host.TickCount();
        m_messages.Post(WindowMessage::kEndOfMedia, 1, m_recordingSerial.load());
        m_pendingSeekMs = 0;
        break;
    case EngineEvent::kError:
        m_messages.Post(WindowMessage::kEngineError, 1, m_recordingSerial.load());
        break;
    case EngineEvent::kPreparedError:
        m_messages.Post(kPreparedFailed, 0, 0);
        break;
    case EngineEvent::kTimeChanged:
        if (m_pendingSeekMs.load() == 0) {
            const int64_t time = m_engine.GetTime();
            m_messages.Post(WindowMessage::kPlayTime, intptr_t(time), m_slider.PositionForTime(time, m_engine.GetLength()));
            m_openGuard.End();
        }
        break;
    }
}

// End and error messages act only when their serial matches the current recording; unknown codes
// answer false.
bool PlaybackController::OnMessage(int code, intptr_t wParam, intptr_t lParam) {
    switch (code) {
    case WindowMessage::kEngineError:
        if (lParam == m_recordingSerial.load()) OnEngineError(wParam);
        return true;
    case WindowMessage::kPlayState:
        OnPlayState(wParam);
        return true;
    case WindowMessage::kPlayTime:
        TimingMark("first-picture");
        OnPlayTime(static_cast<int64_t>(wParam), static_cast<int>(lParam));
        return true;
    case WindowMessage::kEndOfMedia:
        if (lParam == m_recordingSerial.load()) OnEndOfMedia();
        return true;
    case kPreparedFailed:
        OnPreparedFailed();
        return true;
    case kGpsIndicatorChanged:
        OnGpsIndicatorChanged();
        return true;
    default:
        return false;
    }
}
