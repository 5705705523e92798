// The telemetry model's own rules: the position rule, sample times, values between samples, and the
// registry that picks a recording's reader by its content.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "telemetry/ReaderRegistry.h"
#include "telemetry/TrackInterpolation.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/TelemetryEncoding.h"

using namespace testfiles;

namespace {

GpsPoint At(double timeMs, double lat, double lon, bool fix = true) {
    GpsPoint p;
    p.timeMs = timeMs;
    p.fix = fix;
    p.latitude = lat;
    p.longitude = lon;
    return p;
}

TEST(PositionRule, OneFunctionDecides) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        GpsPoint p;
        bool usable;
    } cases[] = {
        {"fixed", At(0, 41.88, -87.64), true},
        {"no fix", At(0, 41.88, -87.64, false), false},
        {"0,0 with a fix", At(0, 0, 0), false},
        {"on the equator", At(0, 0, 10), true},
        {"on the meridian", At(0, 51.48, 0), true},
        {"poles and date line", At(0, -90, 180), true},
        {"latitude past a pole", At(0, 90.000001, 0), false},
        {"longitude past the date line", At(0, 0, -180.000001), false},
        {"the camera's 200", At(0, 200, 139.7), false},
        {"not a number", At(0, nan, 139.7), false},
        {"infinite", At(0, 35, inf), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsUsablePosition(c.p), c.usable) << c.name;
}

TEST(SampleTimes, EvenTracksCountWholeIntervalsBothWays) {
    for (const double rate : {1.0, 2.0, 3.0, 5.0, 7.0, 10.0}) {
        for (size_t i = 0; i < 5000; ++i) {
            const double t = EvenSampleTimeMs(i, rate);
            // Every whole millisecond from this sample's time to the next one's maps back to it.
            EXPECT_EQ(EvenSampleIndex(std::ceil(t), rate), int64_t(i)) << rate << " " << i;
            EXPECT_EQ(EvenSampleIndex(std::ceil(EvenSampleTimeMs(i + 1, rate)) - 1, rate), int64_t(i));
        }
    }
    EXPECT_EQ(EvenSampleIndex(-999, 1), 0);  // truncated toward zero, as the player always has
    EXPECT_EQ(EvenSampleIndex(-1000, 1), -1);
    EXPECT_EQ(EvenSampleIndex(1e300, 5), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(EvenSampleIndex(1000, 0), 0);
}

TEST(SampleTimes, UnevenTracksUseTheirOwnTimes) {
    TelemetryTrack track;
    track.gps = {At(0, 1, 1), At(900, 1, 2), At(2500, 1, 3)};
    EXPECT_EQ(GpsIndexAt(track, -1), -1);
    EXPECT_EQ(GpsIndexAt(track, 0), 0);
    EXPECT_EQ(GpsIndexAt(track, 899), 0);
    EXPECT_EQ(GpsIndexAt(track, 900), 1);
    EXPECT_EQ(GpsIndexAt(track, 99999), 2);
    track.gpsRateHz = 1;  // declared even: whole seconds count
    EXPECT_EQ(GpsIndexAt(track, 900), 0);
    EXPECT_EQ(GpsIndexAt(track, 99999), 99);
}

TEST(Interpolation, BlendsBetweenUsableSamplesOnly) {
    TelemetryTrack track;
    track.gpsRateHz = 1;
    GpsPoint a = At(0, 10, 20), b = At(1000, 11, 22), gap = At(2000, 0, 0), c = At(3000, 12, 24);
    a.speedKmh = 40, b.speedKmh = 60;
    a.headingDeg = 350, b.headingDeg = 10;  // the short way round passes north
    a.altitudeM = 100, b.altitudeM = 110;
    a.utcMs = 1000000, b.utcMs = 1001000;
    track.gps = {a, b, gap, c};

    const auto mid = GpsAt(track, 250);
    ASSERT_TRUE(mid);
    EXPECT_DOUBLE_EQ(mid->timeMs, 250);
    EXPECT_DOUBLE_EQ(mid->latitude, 10.25);
    EXPECT_DOUBLE_EQ(mid->longitude, 20.5);
    EXPECT_DOUBLE_EQ(mid->speedKmh, 45);
    EXPECT_NEAR(mid->headingDeg, 355, 1e-9);
    EXPECT_DOUBLE_EQ(*mid->altitudeM, 102.5);
    EXPECT_EQ(*mid->utcMs, 1000250);
    EXPECT_NEAR(GpsAt(track, 750)->headingDeg, 5, 1e-9);

    // Exactly on a sample: that sample. Before the unusable one: the last usable one holds for its
    // interval; the unusable sample's own second has no position; after it the next one starts.
    EXPECT_DOUBLE_EQ(GpsAt(track, 1000)->latitude, 11);
    EXPECT_DOUBLE_EQ(GpsAt(track, 1999)->latitude, 11);
    EXPECT_FALSE(GpsAt(track, 2000));
    EXPECT_FALSE(GpsAt(track, 2999));
    EXPECT_DOUBLE_EQ(GpsAt(track, 3500)->latitude, 12);
    EXPECT_FALSE(GpsAt(track, 4000));  // past the last sample's interval
    EXPECT_FALSE(GpsAt(track, -1));

    // Samples further apart than the gap allowed are not blended: the first holds its interval only.
    track.gps = {a, At(10000, 11, 22)};
    EXPECT_DOUBLE_EQ(GpsAt(track, 500)->latitude, 10);
    EXPECT_FALSE(GpsAt(track, 5000));
    EXPECT_DOUBLE_EQ(GpsAt(track, 5000, 20000)->latitude, 10.5);
}

TEST(Interpolation, AccelerometerBetweenReadings) {
    TelemetryTrack track;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    track.accel = {{0, 0, 0, 1}, {100, 0.5, -0.5, 1}, {200, nan, 0, 1}, {300, 0, 0, 1}};
    const auto v = AccelAt(track, 40);
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->x, 0.2);
    EXPECT_DOUBLE_EQ(v->y, -0.2);
    EXPECT_DOUBLE_EQ(v->z, 1);
    EXPECT_DOUBLE_EQ(AccelAt(track, 100)->x, 0.5);
    EXPECT_FALSE(AccelAt(track, 150));  // next to a sample without a reading
    EXPECT_FALSE(AccelAt(track, 250));
    EXPECT_TRUE(AccelAt(track, 300));
    EXPECT_FALSE(AccelAt(track, 301));
    EXPECT_FALSE(AccelAt(track, -1));
}

// The registry knows each family once, by name and by layout, and takes a file by what it holds: a
// recording under any name is read, anything else under a recording's name is not.
TEST(ReaderRegistry, RecognisesByContentNotByName) {
    std::set<int> layouts;
    std::set<std::string> names;
    for (const RecordingReader* r : RecordingReaders()) {
        EXPECT_TRUE(layouts.insert(r->Layout()).second) << r->Name();
        EXPECT_TRUE(names.insert(r->Name()).second) << r->Name();
        EXPECT_EQ(ReaderForLayout(r->Layout()), r);
    }
    EXPECT_GE(layouts.size(), 2u);
    EXPECT_EQ(ReaderForLayout(-1), nullptr);

    ScratchDir dir;
    fixture::MovDesc meta;
    meta.kind = fixture::Kind::MetaTrack;
    meta.chunks.resize(2);
    fixture::MovDesc atoms;
    atoms.gps.push_back(fixture::BlockSample(3536.0, 13942.0, 40, 0, true, {2014, 7, 30, 18, 5, 9}));
    const struct {
        std::string name;
        std::vector<uint8_t> bytes;
        int layout;  // -1: no recording
    } files[] = {
        {"clip.txt", Build(meta), kLayoutMetaTrack},
        {"no-extension", Build(atoms), kLayoutBlocks},
        {"FILE0001.mp4", Build(atoms), kLayoutBlocks},
        {"FILE0002.MOV", std::vector<uint8_t>(4096, 0), -1},
        {"FILE0003.MOV", Atom("ftyp", {'q', 't', ' ', ' '}), -1},
    };
    for (const auto& f : files) {
        const std::string path = dir.Write(f.name, f.bytes);
        RecordingFacts facts;
        facts.info = SentinelInfo();
        const int result = ReadRecordingFacts(path, facts);
        EXPECT_EQ(result, f.layout < 0 ? -1 : 0) << f.name;
        if (f.layout < 0) {
            EXPECT_TRUE(SameScalars(facts.info, SentinelInfo())) << f.name;
            continue;
        }
        EXPECT_EQ(facts.info.layout, f.layout) << f.name;
        EXPECT_EQ(facts.found.front(), "ftyp") << f.name;
        EXPECT_NE(std::find(facts.found.begin(), facts.found.end(), "moov"), facts.found.end()) << f.name;
        TelemetryTrack track;
        EXPECT_TRUE(ReadTelemetryTrack(path, facts.info, track)) << f.name;
        EXPECT_FALSE(track.gps.empty()) << f.name;
    }
    TelemetryTrack track;
    VideoInfo unknown;
    unknown.layout = 9;
    EXPECT_FALSE(ReadTelemetryTrack(dir.File("clip.txt"), unknown, track));
    EXPECT_FALSE(ReadTelemetryTrack(dir.File("missing.MOV"), VideoInfo{}, track));
}

// What the meta-track kind's facts list: the tracks by their handlers, in file order.
TEST(ReaderRegistry, FactsNameTheBoxesAndTracksFound) {
    ScratchDir dir;
    fixture::MovDesc meta;
    meta.kind = fixture::Kind::MetaTrack;
    meta.chunks.resize(1);
    RecordingFacts facts;
    ASSERT_EQ(ReadRecordingFacts(dir.Write("FILE0001.MOV", Build(meta)), facts), 0);
    EXPECT_EQ(facts.found, (std::vector<std::string>{"ftyp", "free", "mdat", "moov", "trak:vide", "trak:soun",
                                                     "trak:meta"}));
}

}  // namespace
