/*
 * Turns the core records into ordered_json objects whose keys keep the order they are added in.
 * InfoJson copies a reader's facts field by field. ScanJson lists the catalogue's entries, groups
 * and rows as three arrays that refer to one another by index. TrackJson gives each GPS sample and
 * turns G-sensor samples back into readings from -128 to 127.
 */
#include "JsonOutput.h"

#include <algorithm>
#include <cmath>

using nlohmann::ordered_json;

namespace {

// Reads exactly four bytes from b.
ordered_json Bytes4(const uint8_t* b) { return ordered_json::array({b[0], b[1], b[2], b[3]}); }

// Whole values as integers, as the camera's own are; null for what is not a number.
ordered_json Number(double v) {
    if (!std::isfinite(v)) return nullptr;
    // 9e15 lies below 2^53, so any whole value under it converts to int64_t exactly: 3.0 prints as
    // 3, and 3.5 stays 3.5.
    if (v == std::trunc(v) && std::abs(v) < 9e15) return int64_t(v);
    return v;
}

}  // namespace

ordered_json InfoJson(const RecordingFacts& facts, const char* reader) {
    const VideoInfo& info = facts.info;
    ordered_json j;
    j["accepted"] = true;
    j["layout"] = info.layout;
    j["width"] = info.width;
    j["height"] = info.height;
    j["durationMs"] = info.durationMs;
    j["startTime"] = info.startTime;
    j["fileSize"] = info.fileSize;
    j["gpsOffset"] = info.gpsOffset;
    j["gpsSize"] = info.gpsSize;
    j["gsensorOffset"] = info.gsensorOffset;
    j["gsensorSize"] = info.gsensorSize;
    j["gpsAttr"] = Bytes4(info.gpsAttr);
    j["gsensorAttr"] = Bytes4(info.gsensorAttr);
    ordered_json chunks = ordered_json::array();
    for (const MetaChunkRef& c : info.metaChunks) chunks.push_back({{"index", c.index}, {"offset", c.offset}});
    j["metaChunks"] = std::move(chunks);
    j["reader"] = reader;
    j["found"] = facts.found;
    return j;
}

// scanned comes from the caller, not from the catalogue itself.
ordered_json ScanJson(const CRecordingCatalog& catalog, int scanned) {
    ordered_json entries = ordered_json::array(), groups = ordered_json::array(), rows = ordered_json::array();
    for (const RecordingEntry& e : catalog.Entries()) {
        entries.push_back({{"fileName", e.fileName},
                           {"subFolder", e.subFolder},
                           {"lockFlags", e.lockFlags},
                           {"startTime", e.info.startTime},
                           {"durationMs", e.info.durationMs},
                           {"fileSize", e.info.fileSize},
                           {"layout", e.info.layout},
                           {"width", e.info.width},
                           {"height", e.info.height}});
    }
    for (const RecordingGroup& g : catalog.Groups()) {
        groups.push_back({{"groupIndex", g.groupIndex},
                          {"firstEntry", g.firstEntry},
                          {"entryCount", g.entryCount},
                          {"totalDurationMs", g.totalDurationMs},
                          {"totalSize", g.totalSize},
                          {"lockFlags", g.lockFlags}});
    }
    // Each row holds the indices of its group, its place in that group and its entry.
    for (const FileRow& r : catalog.Rows())
        rows.push_back({{"groupIndex", r.groupIndex}, {"indexInGroup", r.indexInGroup}, {"entryIndex", r.entryIndex}});
    ordered_json j;
    j["scanned"] = scanned;
    j["entries"] = std::move(entries);
    j["groups"] = std::move(groups);
    j["rows"] = std::move(rows);
    return j;
}

ordered_json TrackJson(const TelemetryTrack& track) {
    ordered_json points = ordered_json::array();
    for (const GpsPoint& p : track.gps) {
        points.push_back({{"timeMs", Number(p.timeMs)},
                          {"latitude", p.latitude},
                          {"longitude", p.longitude},
                          {"altitude", p.altitudeM ? Number(*p.altitudeM) : ordered_json(nullptr)},
                          {"speedKmh", Number(p.speedKmh)},
                          {"heading", Number(p.headingDeg)},
                          {"fix", IsUsablePosition(p)}});
    }
    const double range = track.accelRangeG;
    // A reading is g scaled so that the range maps to 128, then rounded and clamped to -128..127.
    // With a range of 2 g, 0.5 g gives 32, and 2 g gives 128, clamped to 127. A value that is not
    // finite, or a range of zero or less, gives -128, the same as an axis without data.
    const auto reading = [range](double g) {
        return std::isfinite(g) && range > 0 ? int(std::clamp(std::lround(g * 128.0 / range), -128L, 127L))
                                             : -128;
    };
    ordered_json g = ordered_json::array();
    for (const AccelSample& s : track.accel)
        g.push_back(ordered_json::array({reading(s.x), reading(s.y), reading(s.z)}));
    ordered_json j;
    j["gpsRate"] = Number(track.gpsRateHz);
    j["gps"] = std::move(points);
    j["gsensor"] = std::move(g);
    return j;
}
