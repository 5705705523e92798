/*
 * Keeps the attached views in step with one recording's telemetry. LoadTelemetry reads the track,
 * feeds the G-sensor curve and draws the full path. UpdateAtTime runs as playback advances, moving
 * the speed read-out and marker, and redraws the driven line when it detects a jump. ShowMapAt
 * redraws everything for a map that was switched on later. m_state carries the last index, time
 * and marker position between calls, and map steps are skipped while no map is attached.
 */
#include "map/core/TrackPlotting.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "catalogue/CRecordingCatalog.h"
#include "map/core/MapCommands.h"
#include "telemetry/ReaderRegistry.h"

void CTrackPlotter::Attach(IGSensorFeedView* curve, IMapView* map, ISpeedReadoutView* speed) {
    m_curve = curve;
    m_map = map;
    m_speed = speed;
}

void CTrackPlotter::ClearMapLines() {
    if (!m_map) return;
    m_map->ExecuteScript(PathDrivedDeleteCommand());
    m_map->ExecuteScript(PathDeleteCommand());
}

int CTrackPlotter::LoadTelemetry(int entry) {
    const auto& entries = m_catalog.Entries();
    if (entry < 0 || size_t(entry) >= entries.size()) return 0;
    const RecordingEntry& e = entries[size_t(entry)];
    // An unknown layout returns before anything changes, leaving the current entry and the map
    // lines as they were.
    if (!ReaderForLayout(e.info.layout)) return 0;
    // The lines are cleared and the entry switched before reading, so a failed read leaves a
    // cleared map with the new entry current.
    ClearMapLines();
    m_currentEntry = entry;
    // A recording that cannot be read leaves the curve as it was and counts as having no telemetry.
    if (!ReadTelemetryTrack(e.Path(), e.info, m_track)) return 0;
    if (m_curve) FeedCurve();
    PlotFullTrack();
    return 1;
}

// Every sample with a usable position joins the full track; the map centres on the first of them.
void CTrackPlotter::PlotFullTrack() {
    if (!m_map) return;
    const GpsPoint* first = nullptr;
    for (const GpsPoint& p : m_track.gps) {
        if (!IsUsablePosition(p)) continue;
        if (!first) first = &p;
        m_map->ExecuteScript(PathPlotCommand(p.latitude, p.longitude));
    }
    // Samples already carry degrees, hence alreadyDegrees is true.
    if (first) m_map->SendPosition(first->latitude, first->longitude, true);
}

int CTrackPlotter::ShowMapAt(int64_t timeMs) {
    if (!m_map || m_currentEntry < 0) return 0;
    ClearMapLines();
    PlotFullTrack();
    // Without samples only the full track is drawn: no driven line and no marker.
    if (GpsCount() == 0) return 1;
    // Negative times are clamped to 0 before the unsigned conversion.
    RebuildDrivenTrack(uint32_t(std::max<int64_t>(timeMs, 0)));
    const int idx = SampleIndexForTime(double(timeMs));
    // The state is updated before the range check, so a time past the last sample still counts as
    // accepted for the jump rule.
    m_state.lastIndex = idx;
    m_state.lastTimeMs = double(timeMs);
    if (idx < 0 || size_t(idx) >= GpsCount()) return 1;
    m_state.lastShownIndex = idx;
    if (IsUsablePosition(m_track.gps[size_t(idx)])) SendMarker(m_track.gps[size_t(idx)]);
    return 1;
}

void CTrackPlotter::SendMarker(const GpsPoint& p) {
    m_map->SendPosition(p.latitude, p.longitude, true);
    m_state.lastSentLatitude = p.latitude;
    m_state.lastSentLongitude = p.longitude;
}

// The curve draws the camera's readings: the model's g values are given back in 1/128 of the full scale.
void CTrackPlotter::FeedCurve() {
    m_curve->ClearSamples();
    if (m_track.accel.empty()) return;
    const int range = int(std::lround(m_track.accelRangeG));
    const auto reading = [range](double g) {
        // For example, range 2 and 0.5 g give 32, and 2.5 g gives 160, clamped to 127; a
        // non-finite g or a range of 0 gives -128.
        return std::isfinite(g) && range > 0 ? int8_t(std::clamp(std::lround(g * 128.0 / range), -128L, 127L))
                                             : int8_t(-128);
    };
    m_curve->SetScale(range, 2.0);
    m_curve->ClearSamples();
    for (const AccelSample& s : m_track.accel) m_curve->AddSample(reading(s.x), reading(s.y), reading(s.z));
    m_curve->UpdateDuration();
    m_curve->SetSampleRate(m_track.accelRateHz / 1000.0);
    m_curve->SetPixelsPerMs(0.01);
    m_curve->SetSpanMode(2);
}

size_t CTrackPlotter::GpsCount() const {
    // The count is zero while no entry is current or the catalogue is empty, so a track left over
    // from earlier is not used.
    return m_catalog.IsEmpty() || m_currentEntry < 0 ? 0 : m_track.gps.size();
}

int CTrackPlotter::SampleIndexForTime(double timeMs) const {
    // GpsIndexAt's result is clamped into the int range.
    return int(std::clamp<int64_t>(GpsIndexAt(m_track, timeMs), INT_MIN, INT_MAX));
}

bool CTrackPlotter::HasFixAt(int64_t timeMs) const {
    const int idx = SampleIndexForTime(double(timeMs));
    return idx >= 0 && size_t(idx) < GpsCount() && IsUsablePosition(m_track.gps[size_t(idx)]);
}

int CTrackPlotter::UpdateAtTime(int64_t timeMs, bool updateGSensor, bool updateMap) {
    const size_t count = GpsCount();
    if (updateGSensor && m_curve && !m_track.accel.empty()) {
        m_curve->SetStopped(false);
        m_curve->SetPosition(uint32_t(uint64_t(timeMs)));
    }
    if (count == 0) {
        if (m_speed) m_speed->SetSpeed(false, 0);
        return 0;
    }
    const double t = double(timeMs);
    const int idx = SampleIndexForTime(t);
    // A jump is a step back, time 0, or an advance of more than 3000 ms: a last time of 10000 and
    // a new time of 14000 count as a jump.
    const bool jump = idx < m_state.lastIndex || timeMs == 0 || t - m_state.lastTimeMs > kJumpThresholdMs;
    m_state.lastIndex = idx;
    m_state.lastTimeMs = t;
    if (jump) {
        // A start, a seek or a step back: the driven line is drawn again up to the time, and the
        // time's sample is shown at once.
        if (m_map && updateMap)
            RebuildDrivenTrack(uint32_t(std::max<int64_t>(timeMs, 0)));
        else if (m_map)
            m_map->ExecuteScript(PathDrivedDeleteCommand());
        // -1 forces the next sample to be shown, and NaN never compares equal, so the marker is
        // sent again.
        m_state.lastShownIndex = -1;
        m_state.lastSentLatitude = m_state.lastSentLongitude = std::nan("");
    }
    if (idx < 0 || size_t(idx) >= count) return 0;

    const GpsPoint& s = m_track.gps[size_t(idx)];
    const bool usable = IsUsablePosition(s);
    if (!usable && m_speed) m_speed->SetSpeed(false, 0);
    // Index 0 is always processed again; any other index already shown returns early.
    if (idx != 0 && idx == m_state.lastShownIndex) return 1;
    m_state.lastShownIndex = idx;
    // A fix flag without a usable position shows nothing either, and the time counts as without one.
    if (!usable) return s.fix ? 0 : 1;
    if (m_speed) m_speed->SetSpeed(true, int(std::lround(s.speedKmh)));
    if (!updateMap || !m_map) return 1;
    // The marker moves when either coordinate changed.
    if (s.latitude == m_state.lastSentLatitude && s.longitude == m_state.lastSentLongitude) return 1;
    SendMarker(s);
    return 1;
}

int CTrackPlotter::RebuildDrivenTrack(uint32_t timeMs) {
    // Returns 0 with an empty catalogue even when a map is attached.
    if (m_catalog.IsEmpty()) return 0;
    const int idx = SampleIndexForTime(double(timeMs));
    if (!m_map) return 1;
    m_map->ExecuteScript(PathDrivedDeleteCommand());
    // The sample at idx is excluded; a negative idx draws nothing, and the end never passes the
    // sample count.
    const size_t end = std::min(size_t(std::max(idx, 0)), GpsCount());
    for (size_t i = 0; i < end; ++i) {
        const GpsPoint& p = m_track.gps[i];
        if (IsUsablePosition(p)) m_map->ExecuteScript(PathDrivedPlotCommand(p.latitude, p.longitude));
    }
    return 1;
}
