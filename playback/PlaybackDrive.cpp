// The playback controller's side of the drive: event marks, the drive line, N and P, seeks by the map.
#include <algorithm>

#include "catalogue/CRecordingCatalog.h"
#include "common/PositionSliderState.h"
#include "map/core/MapCommands.h"
#include "playback/PlaybackController.h"

// A recording opened by other means drops a seek still waiting for its recording.
void PlaybackController::LoadDrive() {
    m_seekAfterOpenMs = 0;
    m_pauseAfterSeek = false;
    ShowDrive();
}

void PlaybackController::ShowDrive() {
    if (m_drive.Load(m_catalog, m_catalog.CurrentGroup())) {
        if (m_driveViews.fileList) {
            for (int row : m_markedEntries) m_driveViews.fileList->SetEventMark(row, false);
            m_markedEntries.clear();
            for (const DriveEvent& e : m_drive.Events()) {
                if (!m_markedEntries.empty() && m_markedEntries.back() == e.entry) continue;
                m_driveViews.fileList->SetEventMark(e.entry, true);
                m_markedEntries.push_back(e.entry);
            }
        }
        if (m_driveViews.map) SendDriveLine(*m_driveViews.map, m_drive.DriveId(), m_drive.Points());
    }
    if (m_driveViews.curve) m_driveViews.curve->SetEventMarks(m_drive.EventsOf(m_catalog.GetCurrentEntry()));
}

// Entry numbers of the old listing mean nothing now: the recording held is found again by its file and
// its drive read afresh; without it the drive goes, with its marks and its line.
void PlaybackController::OnCatalogueChanged() {
    const std::vector<RecordingEntry>& entries = m_catalog.Entries();
    const auto held = std::find_if(entries.begin(), entries.end(), [this](const RecordingEntry& e) {
        return !m_currentPath.empty() && e.Path() == m_currentPath;
    });
    m_drive.Clear();
    if (held != entries.end()) {
        if (m_catalog.SelectEntry(int(held - entries.begin()))) m_host.ShowCurrentRecording(false);
        ShowDrive();
        return;
    }
    m_heldGone = !m_currentPath.empty();
    if (m_driveViews.fileList)
        for (int row : m_markedEntries) m_driveViews.fileList->SetEventMark(row, false);
    m_markedEntries.clear();
    if (m_driveViews.curve) m_driveViews.curve->SetEventMarks({});
    if (m_driveViews.map) m_driveViews.map->ExecuteScript(DriveDeleteCommand());
}

void PlaybackController::ResendDriveLine() {
    if (m_driveViews.map && m_drive.Group() >= 0)
        SendDriveLine(*m_driveViews.map, m_drive.DriveId(), m_drive.Points());
}

int64_t PlaybackController::CurrentTimeMs() const {
    if (m_seekAfterOpenMs != 0) return m_seekAfterOpenMs;
    if (const int64_t pending = m_pendingSeekMs.load(); pending != 0) return pending;
    return std::max<int64_t>(0, m_engine.GetTime());
}

void PlaybackController::OnNextEvent() {
    const int entry = m_catalog.GetCurrentEntry();
    if (entry < 0) return;
    if (const auto e = m_drive.Next(entry, double(CurrentTimeMs())))
        SeekInDrive(e->entry, int64_t(DriveTelemetry::LandingMs(e->event)));
}

void PlaybackController::OnPreviousEvent() {
    const int entry = m_catalog.GetCurrentEntry();
    if (entry < 0) return;
    if (const auto e = m_drive.Previous(entry, double(CurrentTimeMs())))
        SeekInDrive(e->entry, int64_t(DriveTelemetry::LandingMs(e->event)));
}

bool PlaybackController::OnDrivePointChosen(double driveId, double index) {
    const std::optional<DrivePoint> point = m_drive.PointFromPage(driveId, index);
    if (!point) return false;
    SeekInDrive(point->entry, int64_t(point->timeMs));
    return true;
}

// 0 means "no seek", so the start is asked for as 1 ms.
void PlaybackController::SeekInDrive(int entry, int64_t timeMs) {
    if (entry < 0 || size_t(entry) >= m_catalog.Entries().size()) return;
    const int64_t target = std::max<int64_t>(1, timeMs);
    const bool playing = m_engine.IsLoaded() && m_engine.IsPlaying();
    const bool paused = m_engine.IsLoaded() && m_engine.IsPaused();  // a stopped player plays on
    if (entry != m_catalog.GetCurrentEntry() || !m_engine.IsLoaded() || m_videoHidden) {
        m_pendingSeekMs = 0;
        m_engine.Stop();
        OpenEntryAndPlay(entry);
        m_seekAfterOpenMs = target;
        m_pauseAfterSeek = !playing && paused;
        return;
    }
    m_pendingSeekMs = target;
    m_slider.cursorForced = true;
    m_host.SetPositionSliderValue(m_slider.PositionForTime(target, m_engine.GetLength()));
    m_gpsColour = m_telemetry.UpdateAtTime(target, m_gsensorEnabled, m_mapEnabled) == 1;
    m_host.SetGpsIndicatorColour(m_gpsColour.load());
}

// A report queued before the recording opened comes while the engine is not playing it yet: it waits.
bool PlaybackController::ApplySeekAfterOpen() {
    const int64_t target = m_seekAfterOpenMs;
    if (target == 0) return false;
    if (!m_engine.IsPlaying()) return true;
    m_seekAfterOpenMs = 0;
    m_engine.SetTime(target);
    m_telemetry.RebuildDrivenTrack(uint32_t(target));
    m_gpsColour = m_telemetry.UpdateAtTime(target, m_gsensorEnabled, m_mapEnabled) == 1;
    m_host.SetGpsIndicatorColour(m_gpsColour.load());
    m_host.SetPositionSliderValue(m_slider.PositionForTime(target, m_engine.GetLength()));
    if (m_pauseAfterSeek) m_engine.Pause();
    m_pauseAfterSeek = false;
    return true;
}

void PlaybackController::OnCurveSeek(int64_t timeMs) {
    if (m_catalog.IsEmpty() || !m_engine.IsLoaded() || m_videoHidden) return;
    m_host.SetPositionSliderValue(m_slider.PositionForTime(std::max<int64_t>(0, timeMs), m_engine.GetLength()));
    OnSeekMoved(true);
}
