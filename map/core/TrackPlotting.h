// Keeps the map and the telemetry instruments in step with the recording being played: loads the
// telemetry of the opened recording, draws its whole track, moves the marker and lengthens the
// driven line as the playback time advances, and redraws the driven line after a seek.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "map/core/TelemetryViews.h"
#include "telemetry/TelemetryTrack.h"

class CRecordingCatalog;

// The G-sensor curve as the telemetry load feeds it.
class IGSensorFeedView : public IGSensorCurveView {
public:
    virtual void SetScale(int fullScale, double range) = 0;  // 0 as full scale means 8
    virtual void AddSample(int8_t x, int8_t y, int8_t z) = 0;
    virtual void UpdateDuration() = 0;
    virtual void SetSampleRate(double samplesPerMs) = 0;
    virtual void SetPixelsPerMs(double pixelsPerMs) = 0;
    virtual void SetSpanMode(int mode) = 0;
    virtual void SetStopped(bool stopped) = 0;
};

// The speed read-out: valid off blanks it.
class ISpeedReadoutView {
public:
    virtual ~ISpeedReadoutView() = default;
    virtual void SetSpeed(bool valid, int speedKmh) = 0;
};

constexpr double kJumpThresholdMs = 3000;

// Last-shown state of the per-time update. It survives recording changes: the jump rule re-synchronises
// it at the start of the next recording.
struct TrackPlotterState {
    double lastIndex = 0;         // sample index accepted by the last update
    double lastTimeMs = 0;        // playback time of the last accepted update
    int lastShownIndex = 0;       // sample index last shown on the instruments
    double lastSentLatitude = 0;  // the marker's last position, degrees
    double lastSentLongitude = 0;
};

class CTrackPlotter {
public:
    explicit CTrackPlotter(const CRecordingCatalog& catalog) : m_catalog(catalog) {}

    // Any of the views may be null; its steps are then skipped.
    void Attach(IGSensorFeedView* curve, IMapView* map, ISpeedReadoutView* speed);

    // Reads the telemetry of entry into this object, feeds the curve and draws the whole track.
    // 0 for an index outside the list, a layout no reader knows or a recording that cannot be opened.
    int LoadTelemetry(int entry);
    // 1 when the position is shown or unchanged, 0 when the time has no GPS position.
    int UpdateAtTime(int64_t timeMs, bool updateGSensor, bool updateMap);
    // Redraws the driven line up to the sample of timeMs (that sample excluded). 0 without entries.
    int RebuildDrivenTrack(uint32_t timeMs);
    // Draws the current recording on the map afresh: the whole track, the driven line up to timeMs
    // and the marker at its sample (for a map that was switched on). 0 without a map or a recording.
    int ShowMapAt(int64_t timeMs);
    // The GPS sample in force at timeMs (may lie past the last sample, or be -1).
    int SampleIndexForTime(double timeMs) const;
    // The GPS sample at timeMs has a usable position: what the GPS indicator shows.
    bool HasFixAt(int64_t timeMs) const;

    int CurrentEntry() const { return m_currentEntry; }
    double GpsRate() const { return m_track.gpsRateHz; }
    // The telemetry of the current recording, as its reader gave it.
    const TelemetryTrack& Track() const { return m_track; }
    const TrackPlotterState& State() const { return m_state; }

private:
    void FeedCurve();
    void ClearMapLines();
    void PlotFullTrack();
    void SendMarker(const GpsPoint& p);
    size_t GpsCount() const;

    const CRecordingCatalog& m_catalog;
    IGSensorFeedView* m_curve = nullptr;
    IMapView* m_map = nullptr;
    ISpeedReadoutView* m_speed = nullptr;

    int m_currentEntry = -1;
    TelemetryTrack m_track;
    TrackPlotterState m_state;
};
