/*
 * Builds GPX 1.1 text by plain string concatenation. GpxDocument turns a recording's exported GPS
 * samples into GpxPoints, each timed at the start plus its offset in the recording. It hands them
 * to GpxTrackDocument, which writes the metadata and one track with one segment, adding elevation,
 * time and the speed extension to each point where known. ExportGpx names the file after the entry
 * and writes the document whole.
 */
#include "map/core/GpxWriter.h"

#include <cstdio>
#include <ctime>

#include "map/core/MapCommands.h"
#include "map/core/TrackPoints.h"

std::string UtcTimeText(int64_t ms) {
    // Integer division truncates toward zero, so negative times are moved down to the floor: -1500
    // gives -1 s and -500 ms, then -2 s and 500 ms, which is 1969-12-31T23:59:58.500Z.
    int64_t seconds = ms / 1000, millis = ms % 1000;
    if (millis < 0) millis += 1000, --seconds;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // Years outside 0..9999 are refused so that %04d stays four digits.
    if (!gmtime_r(&t, &tm) || tm.tm_year + 1900 < 0 || tm.tm_year + 1900 > 9999) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::string text = buf;
    if (millis) {
        std::snprintf(buf, sizeof buf, ".%03d", static_cast<int>(millis));
        text += buf;
    }
    return text + "Z";
}

std::string GpxDocument(const RecordingEntry& entry, const std::vector<GpsPoint>& gps,
                        std::optional<int64_t> utcStartMs) {
    // Without a given start, the entry's startTime is read as seconds and scaled to milliseconds;
    // a zero startTime leaves every point untimed.
    if (!utcStartMs && entry.info.startTime != 0) utcStartMs = entry.info.startTime * 1000;
    std::vector<GpxPoint> points;
    for (const GpsPoint& p : ExportedPoints(gps)) {
        GpxPoint g{p.latitude, p.longitude, p.altitudeM, p.speedKmh, std::nullopt};
        if (utcStartMs) g.utcMs = *utcStartMs + static_cast<int64_t>(p.timeMs);
        points.push_back(g);
    }
    return GpxTrackDocument(entry.fileName, utcStartMs, points);
}

std::string GpxTrackDocument(const std::string& trackName, std::optional<int64_t> startUtcMs,
                             const std::vector<GpxPoint>& points) {
    // Escaped once and used for both the metadata and the track name.
    const std::string name = XmlText(trackName);
    std::string g;
    g += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<gpx version=\"1.1\" creator=\"Velidor\" xmlns=\"http://www.topografix.com/GPX/1/1\"\n"
         "     xmlns:gpxtpx=\"http://www.garmin.com/xmlschemas/TrackPointExtension/v2\"\n"
         "     xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
         "     xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd "
         "http://www.garmin.com/xmlschemas/TrackPointExtension/v2 "
         "http://www.garmin.com/xmlschemas/TrackPointExtensionv2.xsd\">\n";
    g += "  <metadata>\n    <name>" + name + "</name>\n";
    // A start that cannot be converted omits the metadata time element.
    const std::string start = startUtcMs ? UtcTimeText(*startUtcMs) : std::string();
    if (!start.empty()) g += "    <time>" + start + "</time>\n";
    g += "  </metadata>\n  <trk>\n    <name>" + name + "</name>\n    <trkseg>\n";
    for (const GpxPoint& p : points) {
        g += "      <trkpt lat=\"" + FormatFixed6(p.latitude) + "\" lon=\"" + FormatFixed6(p.longitude) + "\">\n";
        // Only a known altitude is written.
        if (p.altitudeM) g += "        <ele>" + FormatShort(*p.altitudeM) + "</ele>\n";
        if (p.utcMs) {
            const std::string when = UtcTimeText(*p.utcMs);
            if (!when.empty()) g += "        <time>" + when + "</time>\n";
        }
        // km/h is divided by 3.6 to give m/s: 36 km/h is written as "10.000000".
        if (p.speedKmh >= 0)  // the extension's speed cannot be negative
            g += "        <extensions>\n          <gpxtpx:TrackPointExtension>\n            <gpxtpx:speed>" +
                 FormatFixed6(p.speedKmh / 3.6) +
                 "</gpxtpx:speed>\n          </gpxtpx:TrackPointExtension>\n        </extensions>\n";
        g += "      </trkpt>\n";
    }
    g += "    </trkseg>\n  </trk>\n</gpx>\n";
    return g;
}

bool ExportGpx(const std::string& folder, const RecordingEntry& entry, const std::vector<GpsPoint>& gps,
               std::string& path, std::optional<int64_t> utcStartMs) {
    // path is assigned before writing, so the caller has it even when writing fails.
    path = JoinOutputPath(folder, TrackFileName(entry, ".GPX"));
    return WriteWholeFile(path, GpxDocument(entry, gps, utcStartMs));
}
