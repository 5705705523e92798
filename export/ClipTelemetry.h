// The telemetry of a span: its rows for telemetry.csv and its GPS track as GPX and KML.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/TelemetryTrack.h"

struct SpanTelemetry {
    const RecordingEntry* entry = nullptr;
    TelemetryTrack track;
    int64_t fromMs = 0;  // the part of the recording in the clip, milliseconds into it
    int64_t toMs = 0;
};

// One row per GPS sample and one per G-sensor sample inside the parts, in time order: UTC time, local
// time, recording, seconds into it, latitude, longitude, altitude, speed km/h, heading, fix, x, y, z in g.
std::string TelemetryCsv(const std::vector<SpanTelemetry>& parts);

// GPX 1.1 and KML 2.2 of the fixed positions inside the parts; name heads the GPX.
std::string SpanGpx(const std::string& name, const std::vector<SpanTelemetry>& parts);
// The KML is named after the first recording, with the start of the span as its time.
std::string SpanKml(const std::vector<SpanTelemetry>& parts);

// The number of positions those two files hold.
size_t SpanTrackPoints(const std::vector<SpanTelemetry>& parts);
