#include "map/core/MapCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "map/core/LineThinning.h"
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
    if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15) return std::to_string(int64_t(v));
    std::string s = FormatFixed6(v);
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
        lat = NmeaToDegrees(lat * 100.0);
        lon = NmeaToDegrees(lon * 100.0);
    }
    return MovposCommand(lat, lon);
}

std::vector<std::string> DriveLineCommands(int driveId, const std::vector<DrivePoint>& points) {
    std::vector<GeoPosition> line;
    line.reserve(points.size());
    for (const DrivePoint& p : points) line.push_back({p.latitude, p.longitude});
    const std::vector<size_t> kept = ThinLine(line, kDriveLineToleranceM);

    const std::string id = std::to_string(driveId);
    std::vector<std::string> out{"drive_begin(" + id + ")"};
    for (size_t from = 0; from < kept.size(); from += kDriveLinePartPoints) {
        const size_t to = std::min(kept.size(), from + kDriveLinePartPoints);
        std::string s = "drive_add(" + id + ",[";
        s.reserve(s.size() + (to - from) * 32);
        for (size_t i = from; i < to; ++i) {
            const DrivePoint& p = points[kept[i]];
            if (i != from) s += ',';
            s += '[' + FormatFixed6(p.latitude) + ',' + FormatFixed6(p.longitude) + ',' +
                 std::to_string(kept[i]) + ']';
        }
        out.push_back(s + "])");
    }
    out.push_back("drive_end(" + id + ")");
    return out;
}

void SendDriveLine(IMapView& map, int driveId, const std::vector<DrivePoint>& points) {
    for (const std::string& command : DriveLineCommands(driveId, points)) map.ExecuteScript(command);
}

std::string DriveDeleteCommand() { return "drive_delete()"; }
