/*
 * Writes a KML 2.2 document for one recording. It has a fixed blue line style and one Placemark
 * whose LineString lists the exported positions as "lon,lat,alt" lines. The description quotes the
 * recording's path within its sub-folder, followed by the local start time. ExportKml writes the
 * document whole under the entry's track file name.
 */
#include "map/core/KmlWriter.h"

#include <cstdio>

#include "map/core/MapCommands.h"
#include "map/core/TrackPoints.h"
#include "telemetry/LocalTime.h"

namespace {

// " %Y/%m/%d %H:%M:%S" of the local start time; empty when it cannot be converted.
std::string DescriptionTime(int64_t startTime) {
    const auto f = LocalFieldsFromTime(startTime);
    // When the conversion fails, the description ends right after the quoted path.
    if (!f) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, " %04d/%02d/%02d %02d:%02d:%02d", f->year, f->month, f->day, f->hour, f->minute,
                  f->second);
    return buf;
}

}  // namespace

std::string KmlDocument(const RecordingEntry& entry, const std::vector<GpsPoint>& gps) {
    std::string k;
    k += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n  <Document>\n";
    k += "    <name>" + XmlText(entry.fileName) + "</name>\n";
    k += "\t<description></description>\n";
    // KML colours are aabbggrr, so ffff0000 is opaque blue.
    k += "    <Style id=\"blueLine\">\n      <LineStyle>\n        <color>ffff0000</color>\n"
         "        <width>4</width>\n      </LineStyle>\n    </Style>\n    <Placemark>\n"
         "      <name>CAR PATH</name>\n";
    // The whole description, quotes included, goes through XmlText, so an ampersand or angle
    // bracket in the path cannot break the element.
    k += "      <description>GPS Path of Car DV " +
         XmlText("\"" + JoinOutputPath(entry.subFolder, entry.fileName) + "\"" +
                 DescriptionTime(entry.info.startTime)) +
         "</description>\n";
    k += "      <styleUrl>#blueLine</styleUrl>\n      <LineString>\n        <altitudeMode>relative</altitudeMode>\n"
         "        <coordinates>\n";
    // KML puts longitude first; a missing altitude is written as 0.
    for (const GpsPoint& p : ExportedPoints(gps))
        k += FormatFixed6(p.longitude) + "," + FormatFixed6(p.latitude) + "," +
             FormatShort(p.altitudeM.value_or(0)) + "\n";
    k += "\n        </coordinates>\n      </LineString>\n    </Placemark>\n  </Document>\n</kml>\n";
    return k;
}

bool ExportKml(const std::string& folder, const RecordingEntry& entry, const std::vector<GpsPoint>& gps,
               std::string& path) {
    path = JoinOutputPath(folder, TrackFileName(entry, ".KML"));
    return WriteWholeFile(path, KmlDocument(entry, gps));
}
