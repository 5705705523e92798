/*
 * Produces a clip's telemetry texts (the CSV, the GPX and KML tracks) and a count of usable
 * positions from the parts of its recordings. GpsInSpan is the shared selection: each part's GPS
 * samples whose time in the recording lies within [fromMs, toMs], both ends included. Each sample
 * gets a UTC time from the track's UTC start when known, else from the catalogue's start time. The
 * CSV merges GPS and accelerometer rows and sorts them by UTC. The GPX and the count keep only
 * usable positions; the KML takes every selected sample.
 */
#include "export/ClipTelemetry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "export/ClipSpan.h"
#include "map/core/GpxWriter.h"
#include "map/core/KmlWriter.h"
#include "map/core/MapCommands.h"
#include "map/core/TrackPoints.h"
#include "telemetry/UtcOffset.h"

namespace {

// Points into the parts and their tracks, so it is valid only while the parts vector lives.
struct TimedGps {
    int64_t utcMs;
    const SpanTelemetry* part;
    int64_t intoMs;
    const GpsPoint* sample;
};

// UTC of a moment of a part, intoMs into its recording: as the recording's telemetry places it when that
// carries UTC times, else from the recording's start.
int64_t PartUtcMs(const SpanTelemetry& p, int64_t intoMs) {
    const auto start = TrackUtcStartMs(p.track);
    return (start ? *start : EntryStartMs(*p.entry)) + intoMs;
}

// The GPS samples of the parts inside their windows, time order; each at its time in the recording, as
// the player shows it.
std::vector<TimedGps> GpsInSpan(const std::vector<SpanTelemetry>& parts) {
    std::vector<TimedGps> out;
    for (const SpanTelemetry& p : parts) {
        for (const GpsPoint& g : p.track.gps) {
            const int64_t into = int64_t(g.timeMs);
            // Both window ends are inclusive, so a sample exactly at toMs is kept.
            if (into < p.fromMs || into > p.toMs) continue;
            out.push_back({PartUtcMs(p, into), &p, into, &g});
        }
    }
    return out;
}

std::string Csv(const std::string& field) {
    // Quotes only when the field holds a comma, quote or newline, doubling inner quotes: a"b
    // becomes "a""b".
    if (field.find_first_of(",\"\n") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A value with the given decimals; empty for an axis without a reading.
std::string Fixed(double v, int decimals) {
    // A non-finite value marks an axis without a reading and becomes an empty cell.
    if (!std::isfinite(v)) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct Row {
    int64_t utcMs;
    // Insertion index: it breaks ties between rows of equal UTC, since std::sort is not stable, so
    // GPS rows stay before accelerometer rows of the same millisecond.
    int order;
    std::string text;
};

// Times always with milliseconds, so that the column sorts as text too.
std::string WithMillis(std::string time) {
    if (time.empty() || time.find('.') != std::string::npos) return time;
    // "10:00:05Z" becomes "10:00:05.000Z"; local text has no Z and gets ".000" appended. A time
    // with its own ".mmm" is left alone.
    return time.back() == 'Z' ? time.insert(time.size() - 1, ".000") : time + ".000";
}

std::string RowStart(const SpanTelemetry& p, int64_t utcMs, int64_t intoMs) {
    return WithMillis(UtcTimeText(utcMs)) + "," + WithMillis(LocalTimeText(utcMs)) + "," +
           Csv(p.entry->subFolder + p.entry->fileName) + "," + Fixed(double(intoMs) / 1000.0, 3) + ",";
}

}  // namespace

std::string TelemetryCsv(const std::vector<SpanTelemetry>& parts) {
    std::vector<Row> rows;
    for (const TimedGps& g : GpsInSpan(parts)) {
        const GpsPoint& s = *g.sample;
        const bool usable = IsUsablePosition(s);
        std::string text = RowStart(*g.part, g.utcMs, g.intoMs);
        // An unusable position leaves both latitude and longitude empty, the single comma making
        // two empty cells.
        text += usable ? FormatFixed6(s.latitude) + "," + FormatFixed6(s.longitude) : std::string(",");
        text += "," + (s.altitudeM ? FormatShort(*s.altitudeM) : std::string()) + "," +
                FormatShort(s.speedKmh) + "," + FormatShort(s.headingDeg) + "," + (usable ? "1" : "0") +
                ",,,";
        rows.push_back({g.utcMs, int(rows.size()), text});
    }
    for (const SpanTelemetry& p : parts) {
        for (const AccelSample& s : p.track.accel) {
            const int64_t into = int64_t(s.timeMs);
            if (into < p.fromMs || into > p.toMs) continue;
            const int64_t utc = PartUtcMs(p, into);
            // Six commas leave the six GPS columns empty before the three axes.
            std::string text = RowStart(p, utc, into) + ",,,,,,";
            text += Fixed(s.x, 4) + "," + Fixed(s.y, 4) + "," + Fixed(s.z, 4);
            rows.push_back({utc, int(rows.size()), text});
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.utcMs != b.utcMs ? a.utcMs < b.utcMs : a.order < b.order;
    });
    std::string csv =
        "utc_time,local_time,recording,seconds_into_recording,latitude,longitude,altitude_m,speed_kmh,"
        "heading_deg,fix,"
        "g_x,g_y,g_z\n";
    for (const Row& r : rows) csv += r.text + "\n";
    return csv;
}

std::string SpanGpx(const std::string& name, const std::vector<SpanTelemetry>& parts) {
    std::vector<GpxPoint> points;
    for (const TimedGps& g : GpsInSpan(parts))
        if (IsUsablePosition(*g.sample))
            points.push_back(
                {g.sample->latitude, g.sample->longitude, g.sample->altitudeM, g.sample->speedKmh, g.utcMs});
    std::optional<int64_t> start;
    // The GPX start is the moment the first part's window opens, written even when no usable point
    // follows.
    if (!parts.empty()) start = PartUtcMs(parts.front(), parts.front().fromMs);
    return GpxTrackDocument(name, start, points);
}

std::string SpanKml(const std::vector<SpanTelemetry>& parts) {
    // Without parts the KML is built from a default entry and no points.
    if (parts.empty()) return KmlDocument(RecordingEntry{}, {});
    // Named after the first recording, with the start of the span as its time.
    RecordingEntry entry = *parts.front().entry;
    // Integer division truncates the span's start to whole seconds.
    entry.info.startTime = (EntryStartMs(entry) + parts.front().fromMs) / 1000;
    std::vector<GpsPoint> points;
    for (const TimedGps& g : GpsInSpan(parts)) points.push_back(*g.sample);
    return KmlDocument(entry, points);
}

size_t SpanTrackPoints(const std::vector<SpanTelemetry>& parts) {
    size_t n = 0;
    // Counts exactly the points SpanGpx writes.
    for (const TimedGps& g : GpsInSpan(parts))
        if (IsUsablePosition(*g.sample)) ++n;
    return n;
}
