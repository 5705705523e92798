#include "export/ClipTelemetry.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "export/ClipSpan.h"
#include "map/core/GpxWriter.h"
#include "map/core/KmlWriter.h"
#include "map/core/MapCommands.h"
#include "map/core/TrackPoints.h"

namespace {

struct TimedGps {
    int64_t utcMs;
    const SpanTelemetry* part;
    int64_t intoMs;
    const GpsSample* sample;
};

// The GPS samples of the parts inside their windows, time order.
std::vector<TimedGps> GpsInSpan(const std::vector<SpanTelemetry>& parts) {
    std::vector<TimedGps> out;
    for (const SpanTelemetry& p : parts) {
        const int rate = GpsRate(p.entry->info);
        for (size_t i = 0; i < p.track.gps.size(); ++i) {
            const int64_t into = int64_t(i) * 1000 / rate;
            if (into < p.fromMs || into > p.toMs) continue;
            out.push_back({EntryStartMs(*p.entry) + into, &p, into, &p.track.gps[i]});
        }
    }
    return out;
}

std::string Csv(const std::string& field) {
    if (field.find_first_of(",\"\n") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

struct Row {
    int64_t utcMs;
    int order;
    std::string text;
};

// Times always with milliseconds, so that the column sorts as text too.
std::string WithMillis(std::string time) {
    if (time.empty() || time.find('.') != std::string::npos) return time;
    return time.back() == 'Z' ? time.insert(time.size() - 1, ".000") : time + ".000";
}

std::string RowStart(const SpanTelemetry& p, int64_t utcMs, int64_t intoMs) {
    return WithMillis(UtcTimeText(utcMs)) + "," + WithMillis(LocalTimeText(utcMs)) + "," +
           Csv(p.entry->subFolder + p.entry->fileName) + "," + Fixed(double(intoMs) / 1000.0, 3) + ",";
}

}  // namespace

std::optional<std::pair<double, double>> SampleDegrees(int layout, const GpsSample& s) {
    if (!(s.fixFlags & kGpsFixValid)) return std::nullopt;
    double lat = s.latitude, lon = s.longitude;
    if (layout == kLayoutBlocks && !BlockPositionToDegrees(lat, lon)) return std::nullopt;
    if (layout != kLayoutBlocks && layout != kLayoutMetaTrack) return std::nullopt;
    return std::make_pair(lat, lon);
}

std::string TelemetryCsv(const std::vector<SpanTelemetry>& parts) {
    std::vector<Row> rows;
    for (const TimedGps& g : GpsInSpan(parts)) {
        const GpsSample& s = *g.sample;
        const auto position = SampleDegrees(g.part->entry->info.layout, s);
        std::string text = RowStart(*g.part, g.utcMs, g.intoMs);
        text += position ? FormatFixed6(position->first) + "," + FormatFixed6(position->second)
                         : std::string(",");
        text += "," + std::to_string(s.altitude) + "," + std::to_string(s.speedKmh) + "," +
                std::to_string(HeadingDegrees(s)) + "," + (position ? "1" : "0") + ",,,";
        rows.push_back({g.utcMs, int(rows.size()), text});
    }
    for (const SpanTelemetry& p : parts) {
        const double perMs = GSensorRatePerMs(p.entry->info, p.track.gsensor.size());
        if (perMs <= 0) continue;
        const int scale = GSensorFullScale(p.entry->info);
        for (size_t i = 0; i < p.track.gsensor.size(); ++i) {
            const int64_t into = int64_t(double(i) / perMs);
            if (into < p.fromMs || into > p.toMs) continue;
            const GSensorSample& s = p.track.gsensor[i];
            const int64_t utc = EntryStartMs(*p.entry) + into;
            std::string text = RowStart(p, utc, into) + ",,,,,,";
            text += Fixed(GSensorToG(s.x, scale), 4) + "," + Fixed(GSensorToG(s.y, scale), 4) + "," +
                    Fixed(GSensorToG(s.z, scale), 4);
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
        if (const auto d = SampleDegrees(g.part->entry->info.layout, *g.sample))
            points.push_back({d->first, d->second, g.sample->altitude, g.sample->speedKmh, g.utcMs});
    std::optional<int64_t> start;
    if (!parts.empty()) start = EntryStartMs(*parts.front().entry) + parts.front().fromMs;
    return GpxTrackDocument(name, start, points);
}

std::string SpanKml(const std::vector<SpanTelemetry>& parts) {
    if (parts.empty()) return KmlDocument(RecordingEntry{}, {});
    // The positions in degrees, as the meta-track kind stores them, under the first recording's entry.
    RecordingEntry entry = *parts.front().entry;
    entry.info.startTime = (EntryStartMs(entry) + parts.front().fromMs) / 1000;
    entry.info.layout = kLayoutMetaTrack;
    std::vector<GpsSample> samples;
    for (const TimedGps& g : GpsInSpan(parts)) {
        if (const auto d = SampleDegrees(g.part->entry->info.layout, *g.sample)) {
            GpsSample s = *g.sample;
            s.latitude = d->first;
            s.longitude = d->second;
            samples.push_back(s);
        }
    }
    return KmlDocument(entry, samples);
}

size_t SpanTrackPoints(const std::vector<SpanTelemetry>& parts) {
    size_t n = 0;
    for (const TimedGps& g : GpsInSpan(parts))
        if (SampleDegrees(g.part->entry->info.layout, *g.sample)) ++n;
    return n;
}
