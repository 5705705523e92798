// The GPX 1.1 file of one recording's GPS track: the points KML would write, with altitude, UTC time
// and speed (Garmin TrackPointExtension v2).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/TelemetryTrack.h"

// "YYYY-MM-DDThh:mm:ssZ", with ".mmm" before the "Z" when ms is not a whole second; empty when the
// platform cannot convert the time.
std::string UtcTimeText(int64_t msSince1970);

// The samples with a usable position, each at the recording's start plus its time in the recording:
// utcStartMs, the start as the telemetry's UTC times place it, when the telemetry carries them.
std::string GpxDocument(const RecordingEntry& entry, const std::vector<GpsPoint>& gps,
                        std::optional<int64_t> utcStartMs = std::nullopt);

// One track point of any source, its UTC time in milliseconds since 1970 when it has one.
struct GpxPoint {
    double latitude = 0;  // decimal degrees
    double longitude = 0;
    std::optional<double> altitudeM;
    double speedKmh = 0;
    std::optional<int64_t> utcMs;
};
// The same document for points gathered elsewhere (several recordings, part of one).
std::string GpxTrackDocument(const std::string& name, std::optional<int64_t> startUtcMs,
                             const std::vector<GpxPoint>& points);

// Like ExportKml, under TrackFileName(entry, ".GPX").
bool ExportGpx(const std::string& folder, const RecordingEntry& entry, const std::vector<GpsPoint>& gps,
               std::string& path, std::optional<int64_t> utcStartMs = std::nullopt);
