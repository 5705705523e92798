/*
 * Forms the script text sent to the map pages. Numbers go through to_chars, so the decimal
 * separator is a period in every locale. The path and marker calls share one two-argument
 * formatter that differs only in the separator. DriveSetCommand writes a whole drive line as a
 * nested array literal.
 */
#include "map/core/MapCommands.h"

#include <charconv>
#include <cmath>

#include "telemetry/TelemetrySamples.h"

const char* MapPageUrl(int mapType) {
    return mapType == kMapChina ? "file:///res/BMap.html" : "file:///res/gmap_ja.html";
}

std::string FormatFixed6(double v) {
    // to_chars never consults the locale; 400 characters hold any double in fixed notation.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

std::string FormatShort(double v) {
    // Whole values below 1e15 in magnitude are printed as integers (52.0 gives "52"); the bound
    // keeps the cast inside int64_t.
    if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15) return std::to_string(int64_t(v));
    std::string s = FormatFixed6(v);
    // "inf" and "nan" have no period and come back unchanged.
    if (s.find('.') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

namespace {
std::string Call2(const char* name, double lat, double lon, const char* separator) {
    return std::string(name) + "(" + FormatFixed6(lat) + separator + FormatFixed6(lon) + ")";
}
}  // namespace

std::string MovposCommand(double lat, double lon) { return Call2("movpos", lat, lon, ", "); }
std::string PathPlotCommand(double lat, double lon) { return Call2("path_plot", lat, lon, ","); }
std::string PathDeleteCommand() { return "path_delete()"; }
std::string PathDrivedPlotCommand(double lat, double lon) { return Call2("pathdrived_plot", lat, lon, ","); }
std::string PathDrivedDeleteCommand() { return "pathdrived_delete()"; }

std::string PositionCommand(double lat, double lon, bool alreadyDegrees) {
    if (!alreadyDegrees) {
        // Multiplying by 100 restores the ddmm.mmmm form the conversion takes: 52.3 becomes 5230.
        lat = NmeaToDegrees(lat * 100.0);
        lon = NmeaToDegrees(lon * 100.0);
    }
    return MovposCommand(lat, lon);
}

std::string DriveSetCommand(int driveId, const std::vector<DrivePoint>& points) {
    std::string s = "drive_set(" + std::to_string(driveId) + ",[";
    // Reserves an estimated length per bracketed pair, so the string rarely has to grow while
    // points are appended.
    s.reserve(s.size() + points.size() * 26);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) s += ',';
        s += '[' + FormatFixed6(points[i].latitude) + ',' + FormatFixed6(points[i].longitude) + ']';
    }
    return s + "])";
}

std::string DriveDeleteCommand() { return "drive_delete()"; }
