// One table of GPS samples, written as recordings of both kinds, read back through every output that
// shows a position, a speed or a time: the map's lines and marker, the GPS indicator, the speed
// read-out, the drive line, the G events, KML, GPX, the clip's CSV, GPX and KML, and norvik-tool's
// JSON. They must agree on which samples have a usable position, where it is and when it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "catalogue/DriveTelemetry.h"
#include "export/ClipTelemetry.h"
#include "map/core/GpxWriter.h"
#include "map/core/KmlWriter.h"
#include "map/core/MapCommands.h"
#include "map/core/RecordingExport.h"
#include "map/core/TrackPlotting.h"
#include "telemetry/TelemetryTrack.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/TelemetryEncoding.h"

using namespace testfiles;

namespace {

struct Sample {
    const char* name;
    double latitude, longitude;  // decimal degrees, or stored ddmm.mmmm when raw
    bool fix;
    bool usable;       // what every output must agree on
    bool raw = false;  // stored as it stands, not converted
};

// Chicago due north, then due east; no fix; 0°,0° with a fix; the camera's "no position" of 200
// degrees and more with a fix; south, south-west, north-east. Every degree value is whole in
// ten-thousandths of a minute, so that both kinds store it exactly.
const Sample kSamples[] = {
    {"start", 41.88, -87.64, true, true},
    {"due north", 41.89, -87.64, true, true},
    {"due east", 41.89, -87.63, true, true},
    {"no fix", 41.90, -87.62, false, false},
    {"0,0 with a fix", 0, 0, true, false},
    {"200 limit with a fix", 20000.0, 8738.4, true, false, true},
    {"southern", -33.86, 151.21, true, true},
    {"south-western", -22.90, -43.20, true, true},
    {"north-eastern", 35.640335, 139.749, true, true},
};
constexpr size_t kCount = std::size(kSamples);
constexpr int kUsableSpeed = 50;

double Ddmm(const Sample& s, bool latitude) {
    const double v = latitude ? s.latitude : s.longitude;
    return s.raw ? v : fixture::DegreesToDdmm(v);
}

struct Kind {
    const char* name;
    bool meta;
    double gpsRate;             // samples per second
    std::string expectedEvent;  // the harsh stretch, classed by the usable speeds around it
};
// The stretch of 0.5 g ends just before the 0°,0° sample, whose speed of 0 must not make it braking:
// the atom kind (two samples a second) has no usable speed within a second after it, the meta-track
// kind (five a second) has the same speed before and after.
const Kind kKinds[] = {{"atom kind", false, 2, "harsh"}, {"meta-track kind", true, 5, "cornering"}};

void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

double TimeOf(const Kind& k, size_t i) { return double(i) * 1000.0 / k.gpsRate; }

std::vector<uint8_t> Recording(const Kind& k) {
    fixture::MovDesc d;
    if (!k.meta) {
        d.kind = fixture::Kind::Atoms;
        d.idit = "2014-07-30 18:05:09";
        d.gpsAttr[0] = uint8_t(k.gpsRate);
        d.gsensorAttr[0] = 10;  // ten a second, full scale 2 g
        d.gsensorAttr[1] = 2;
        for (size_t i = 0; i < kCount; ++i) {
            const Sample& s = kSamples[i];
            GpsSample g = fixture::BlockSample(Ddmm(s, true), Ddmm(s, false), s.usable ? kUsableSpeed : 0, 45,
                                               s.fix, {2014, 7, 30, 18, 5, 9});
            g.altitude = int32_t(100 + i);
            d.gps.push_back(g);
        }
        d.gsensor.assign(45, GSensorSample{0, 0, fixture::GSensorReading(1.0, 2)});
        for (int i = 17; i <= 19; ++i) d.gsensor[size_t(i)].x = fixture::GSensorReading(0.5, 2);  // 1.7-1.9 s
        return Build(d);
    }
    d.kind = fixture::Kind::MetaTrack;
    d.creationTime1904 = fixture::To1904(UtcSeconds(2014, 7, 30, 18, 5, 9));
    for (size_t i = 0; i < kCount; ++i) {
        const Sample& s = kSamples[i];
        fixture::MetaFix f;
        f.latitude = s.latitude;
        f.longitude = s.longitude;
        f.speedKmh = s.usable ? kUsableSpeed : 0;
        f.headingHalf = 45;
        f.gpsStatus = s.fix ? 1 : 2;
        f.utc = {2014, 7, 30, 18, 5, 9};
        const bool harsh = i == 2 || i == 3;  // 0.4-0.6 s, one G sample per chunk
        fixture::MetaChunk c = fixture::MetaChunkAt(f, fixture::GSensorReading(harsh ? 0.5 : 0, 8), 0,
                                                    fixture::GSensorReading(1.0, 8));
        if (s.raw) {
            c.latNum = int32_t(std::lround(s.latitude * 10000));
            c.lonNum = int32_t(std::lround(s.longitude * 10000));
        }
        d.chunks.push_back(c);
    }
    return Build(d);
}

// "name(lat,lon)" or "name(lat, lon)" as numbers.
bool CallPosition(const std::string& call, const std::string& name, double& lat, double& lon) {
    if (call.rfind(name + "(", 0) != 0) return false;
    return std::sscanf(call.c_str() + name.size() + 1, "%lf ,%lf", &lat, &lon) == 2;
}

constexpr double kSixDecimals = 1.5e-6;

class LogMap : public IMapView {
public:
    void ExecuteScript(const std::string& script) override { calls.push_back(script); }
    void SendPosition(double latitude, double longitude, bool alreadyDegrees) override {
        calls.push_back(PositionCommand(latitude, longitude, alreadyDegrees));
    }
    std::vector<std::string> calls;
};

class LogSpeed : public ISpeedReadoutView {
public:
    void SetSpeed(bool valid, int kmh) override {
        calls.push_back((valid ? "speed " : "blank ") + std::to_string(kmh));
    }
    std::vector<std::string> calls;
};

class PositionRule : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        path = dir.Write("DCIM/FILE0001.MOV", Recording(GetParam()));
        ASSERT_TRUE(catalog.Load(dir.Path()));
        ASSERT_EQ(catalog.Entries().size(), 1u);
    }
    const RecordingEntry& Entry() const { return catalog.Entries()[0]; }

    // Checks a list of positions, in track order, against the usable samples.
    void ExpectUsable(const std::vector<std::pair<double, double>>& found, const std::string& what) const {
        std::vector<size_t> usable;
        for (size_t i = 0; i < kCount; ++i)
            if (kSamples[i].usable) usable.push_back(i);
        ASSERT_EQ(found.size(), usable.size()) << what;
        for (size_t k = 0; k < usable.size(); ++k) {
            const Sample& s = kSamples[usable[k]];
            EXPECT_NEAR(found[k].first, s.latitude, kSixDecimals) << what << ": " << s.name;
            EXPECT_NEAR(found[k].second, s.longitude, kSixDecimals) << what << ": " << s.name;
        }
    }

    TimeZone zone{"UTC0"};
    ScratchDir dir;
    std::string path;
    CRecordingCatalog catalog;
};

TEST_P(PositionRule, MapLinesMarkerIndicatorAndSpeedReadout) {
    LogMap map;
    LogSpeed speed;
    CTrackPlotter plotter(catalog);
    plotter.Attach(nullptr, &map, &speed);
    ASSERT_EQ(plotter.LoadTelemetry(0), 1);
    std::vector<std::pair<double, double>> full, driven;
    double lat, lon;
    for (const std::string& c : map.calls)
        if (CallPosition(c, "path_plot", lat, lon)) full.push_back({lat, lon});
    ExpectUsable(full, "full track");

    map.calls.clear();
    plotter.RebuildDrivenTrack(60000);
    for (const std::string& c : map.calls)
        if (CallPosition(c, "pathdrived_plot", lat, lon)) driven.push_back({lat, lon});
    ExpectUsable(driven, "driven line");

    // Playing through: each sample at its own time moves the marker, lights the indicator and shows its
    // speed exactly when it is usable.
    std::vector<std::pair<double, double>> markers;
    for (size_t i = 0; i < kCount; ++i) {
        const int64_t t = int64_t(TimeOf(GetParam(), i));
        ASSERT_EQ(plotter.SampleIndexForTime(double(t)), int(i)) << kSamples[i].name;
        map.calls.clear();
        speed.calls.clear();
        plotter.UpdateAtTime(t, false, true);
        for (const std::string& c : map.calls)
            if (CallPosition(c, "movpos", lat, lon)) markers.push_back({lat, lon});
        EXPECT_EQ(plotter.HasFixAt(t), kSamples[i].usable) << "GPS indicator: " << kSamples[i].name;
        EXPECT_EQ(speed.calls, std::vector<std::string>{kSamples[i].usable ? "speed 50" : "blank 0"})
            << "speed read-out: " << kSamples[i].name;
    }
    ExpectUsable(markers, "marker");
}

TEST_P(PositionRule, DriveLineAndEvents) {
    DriveTelemetry drive;
    ASSERT_TRUE(drive.Load(catalog, 0));
    std::vector<std::pair<double, double>> points;
    CTrackPlotter plotter(catalog);
    ASSERT_EQ(plotter.LoadTelemetry(0), 1);
    size_t k = 0;
    for (const DrivePoint& p : drive.Points()) {
        points.push_back({p.latitude, p.longitude});
        // A click on the line lands where the player shows that very sample.
        while (k < kCount && !kSamples[k].usable) ++k;
        EXPECT_DOUBLE_EQ(p.timeMs, TimeOf(GetParam(), k)) << kSamples[std::min(k, kCount - 1)].name;
        EXPECT_EQ(plotter.SampleIndexForTime(p.timeMs), int(k));
        ++k;
    }
    ExpectUsable(points, "drive line");
    ASSERT_EQ(drive.Events().size(), 1u);
    EXPECT_EQ(GEventKindName(drive.Events()[0].event.kind), GetParam().expectedEvent);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::pair<double, double>> KmlPositions(const std::string& kml) {
    std::vector<std::pair<double, double>> out;
    const size_t from = kml.find("<coordinates>\n"), to = kml.find("</coordinates>");
    std::istringstream lines(kml.substr(from + 14, to - from - 14));
    for (std::string line; std::getline(lines, line);) {
        double lat, lon;
        if (std::sscanf(line.c_str(), "%lf,%lf", &lon, &lat) == 2) out.push_back({lat, lon});
    }
    return out;
}

struct TrackFilePoint {
    double lat, lon;
    std::string time;  // empty without one
};
std::vector<TrackFilePoint> GpxPoints(const std::string& gpx) {
    std::vector<TrackFilePoint> out;
    for (size_t at = gpx.find("<trkpt "); at != std::string::npos; at = gpx.find("<trkpt ", at + 1)) {
        const std::string point = gpx.substr(at, gpx.find("</trkpt>", at) - at);
        TrackFilePoint p{};
        EXPECT_EQ(std::sscanf(point.c_str(), "<trkpt lat=\"%lf\" lon=\"%lf\"", &p.lat, &p.lon), 2) << point;
        const size_t time = point.find("<time>");
        if (time != std::string::npos) p.time = point.substr(time + 6, point.find("</time>") - time - 6);
        out.push_back(p);
    }
    return out;
}

// "2014-07-30T18:05:09.500Z" for a time into the recording (the test runs in UTC).
std::string UtcAt(double intoMs) {
    return UtcTimeText(UtcSeconds(2014, 7, 30, 18, 5, 9) * 1000 + int64_t(intoMs));
}

void ExpectUsableTimes(const std::vector<TrackFilePoint>& points, const Kind& kind, const std::string& what) {
    size_t k = 0;
    for (const TrackFilePoint& p : points) {
        while (k < kCount && !kSamples[k].usable) ++k;
        ASSERT_LT(k, kCount) << what;
        EXPECT_EQ(p.time, UtcAt(TimeOf(kind, k))) << what << ": " << kSamples[k].name;
        ++k;
    }
}

TEST_P(PositionRule, KmlAndGpxOfTheRecording) {
    ScratchDir out;
    const RecordingExportResult kml = ExportRecordingFile(path, out.Path(), TrackFormat::Kml);
    ASSERT_TRUE(kml.ok) << kml.error;
    ExpectUsable(KmlPositions(ReadAll(kml.path)), "KML");
    const RecordingExportResult gpx = ExportRecordingFile(path, out.Path(), TrackFormat::Gpx);
    ASSERT_TRUE(gpx.ok) << gpx.error;
    const auto points = GpxPoints(ReadAll(gpx.path));
    std::vector<std::pair<double, double>> positions;
    for (const auto& p : points) positions.push_back({p.lat, p.lon});
    ExpectUsable(positions, "GPX");
    ExpectUsableTimes(points, GetParam(), "GPX");
}

TEST_P(PositionRule, ClipCsvGpxAndKml) {
    SpanTelemetry part;
    part.entry = &Entry();
    ASSERT_TRUE(ReadTelemetryTrack(Entry().Path(), Entry().info, part.track));
    part.fromMs = 0;
    part.toMs = 60000;
    const std::vector<SpanTelemetry> parts{part};

    // telemetry.csv: one row per GPS sample, at the player's time for it; position and fix 1 only for
    // the usable ones.
    std::istringstream csv(TelemetryCsv(parts));
    std::string line;
    std::getline(csv, line);
    size_t i = 0;
    while (std::getline(csv, line)) {
        if (!line.ends_with(",,,")) continue;  // a G-sensor row
        ASSERT_LT(i, kCount);
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        ASSERT_GE(f.size(), 10u) << line;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", TimeOf(GetParam(), i) / 1000.0);
        EXPECT_EQ(f[3], seconds) << kSamples[i].name;
        EXPECT_EQ(f[9], kSamples[i].usable ? "1" : "0") << kSamples[i].name;
        if (kSamples[i].usable) {
            EXPECT_NEAR(std::stod(f[4]), kSamples[i].latitude, kSixDecimals) << kSamples[i].name;
            EXPECT_NEAR(std::stod(f[5]), kSamples[i].longitude, kSixDecimals) << kSamples[i].name;
        } else {
            EXPECT_EQ(f[4] + f[5], "") << kSamples[i].name;
        }
        ++i;
    }
    EXPECT_EQ(i, kCount);

    const auto points = GpxPoints(SpanGpx("clip", parts));
    std::vector<std::pair<double, double>> positions;
    for (const auto& p : points) positions.push_back({p.lat, p.lon});
    ExpectUsable(positions, "clip GPX");
    ExpectUsableTimes(points, GetParam(), "clip GPX");
    ExpectUsable(KmlPositions(SpanKml(parts)), "clip KML");
    EXPECT_EQ(SpanTrackPoints(parts), positions.size());
}

TEST_P(PositionRule, NorvikToolTrack) {
    const std::string command = std::string("'") + NORVIK_TOOL_PATH + "' track '" + path + "' 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) text.append(buffer, n);
    ASSERT_EQ(pclose(p), 0);
    const nlohmann::json j = nlohmann::json::parse(text);
    ASSERT_EQ(j["gps"].size(), kCount);
    std::vector<std::pair<double, double>> positions;
    for (size_t i = 0; i < kCount; ++i) {
        const nlohmann::json& g = j["gps"][i];
        EXPECT_EQ(g["fix"], kSamples[i].usable) << kSamples[i].name;
        EXPECT_DOUBLE_EQ(g.value("timeMs", -1.0), TimeOf(GetParam(), i)) << kSamples[i].name;
        if (g["fix"] == true)
            positions.push_back({g["latitude"].get<double>(), g["longitude"].get<double>()});
    }
    ExpectUsable(positions, "norvik-tool track");
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PositionRule, testing::ValuesIn(kKinds), [](const auto& info) {
    return std::string(info.param.meta ? "MetaTrack" : "Atoms");
});

}  // namespace
