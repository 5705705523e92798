// The GoPro reader's facts and track beyond what ExifTool decodes: the camera clock and its offset from
// UTC, the course, the fix kinds, the accelerometer's range, files that only look like GoPro's, and
// payloads whose items claim more than they hold.
#include <gtest/gtest.h>

#include <fstream>

#include "telemetry/ByteOrder.h"
#include "telemetry/GEvents.h"
#include "telemetry/GoProReader.h"
#include "telemetry/LocalTime.h"
#include "telemetry/GenericVideoReader.h"
#include "telemetry/ReaderRegistry.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/AtomTree.h"
#include "tools/fixture/GoProFixture.h"

using namespace testfiles;

namespace {

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t Find(const std::vector<uint8_t>& b, const char* key) {
    for (size_t i = 0; i + 4 <= b.size(); ++i)
        if (std::equal(key, key + 4, b.begin() + std::ptrdiff_t(i))) return i;
    return b.size();
}

TEST(GoProReader, FactsTrackAndClockOfADrive) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    const std::string path = dir.File("GH010007.MP4");
    fixture::WriteGoPro(path, fixture::GoProDrive(8, false));
    RecordingFacts facts;
    ASSERT_EQ(ReadRecordingFacts(path, facts), 0);
    EXPECT_EQ(facts.info.layout, kLayoutGoPro);
    EXPECT_STREQ(ReaderForLayout(facts.info.layout)->Name(), "gopro-gpmf");
    EXPECT_EQ(facts.info.durationMs, 8000u);
    EXPECT_EQ(facts.info.width, 320);
    EXPECT_EQ(facts.info.height, 180);
    // The camera clock as written, whatever the zone: 2024-01-02 16:30:12 read as local time.
    EXPECT_EQ(facts.info.startTime, *LocalTimeFromFields({2024, 1, 2, 16, 30, 12}));
    EXPECT_EQ(facts.found, (std::vector<std::string>{"ftyp", "mdat", "moov", "trak:vide", "trak:meta", "gpmd"}));

    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(path, facts.info, track));
    ASSERT_EQ(track.gps.size(), 80u);
    ASSERT_EQ(track.accel.size(), 400u);
    EXPECT_EQ(track.gpsRateHz, 0);  // times of their own
    EXPECT_EQ(track.accelRangeG, 8);  // 32768 / 418 m/s² is 8 g
    // The fixes' UTC runs an hour behind the camera clock.
    ASSERT_TRUE(track.clockOffsetFromUtcMs);
    EXPECT_EQ(*track.clockOffsetFromUtcMs, 3600000);
    EXPECT_EQ(track.startMs, facts.info.startTime * 1000);
    // Northeast, once the camera has moved far enough to tell; altitude as written.
    EXPECT_NEAR(track.gps.back().headingDeg, 45, 0.5);
    EXPECT_NEAR(*track.gps[15].altitudeM, 410.5, 1e-9);
    EXPECT_NEAR(track.accel[0].x, 9.81 / 9.80665, 0.003);
    // The hard braking of the fourth second is found, with the speeds telling its kind.
    const auto events = RecordingEvents(track);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, GEventKind::Braking);
    EXPECT_NEAR(events[0].startMs, 3000, 1);
}

// GPSF tells whether the GPS5 fixes hold a position; GPS9 says it in each fix.
TEST(GoProReader, FixKindDecidesUsablePositions) {
    ScratchDir dir;
    for (const bool gps9 : {false, true}) {
        for (const uint32_t kind : {0u, 2u, 3u}) {
            fixture::GoProDesc d = fixture::GoProDrive(2, gps9, 5, 5);
            for (auto& p : d.payloads) p.fixKind = kind;
            const std::string path = dir.File("GOPR0001.MP4");
            fixture::WriteGoPro(path, d);
            RecordingFacts facts;
            ASSERT_EQ(ReadRecordingFacts(path, facts), 0);
            TelemetryTrack track;
            ASSERT_TRUE(ReadTelemetryTrack(path, facts.info, track));
            ASSERT_EQ(track.gps.size(), 10u);
            for (const GpsPoint& p : track.gps) EXPECT_EQ(IsUsablePosition(p), kind >= 2) << gps9 << kind;
            EXPECT_EQ(track.clockOffsetFromUtcMs.has_value(), kind >= 2);
        }
    }
}

// A marker another family recognises does not hide a GoPro recording; an MP4 without a gpmd track is
// not one.
TEST(GoProReader, TakenByContentNotByFirstLook) {
    ScratchDir dir;
    const std::string path = dir.File("GX020007.MP4");
    fixture::WriteGoPro(path, fixture::GoProDrive(2, true));
    std::vector<uint8_t> bytes = FileBytes(path);
    std::vector<uint8_t> withFree = bytes;
    const std::vector<uint8_t> free = Atom("free", {0, 0, 0, 0});
    withFree.insert(withFree.end(), free.begin(), free.end());
    RecordingFacts facts;
    ASSERT_EQ(ReadRecordingFacts(dir.Write("GX030007.MP4", withFree), facts), 0);
    EXPECT_EQ(facts.info.layout, kLayoutGoPro);

    std::vector<uint8_t> noGpmd = bytes;
    const size_t entry = Find(noGpmd, "gpmd");
    ASSERT_LT(entry, noGpmd.size());
    std::copy_n("text", 4, noGpmd.begin() + std::ptrdiff_t(entry));
    facts = {};
    // Without its metadata track it is no GoPro recording, only a video without telemetry.
    ASSERT_EQ(ReadRecordingFacts(dir.Write("GX040007.MP4", noGpmd), facts), 0);
    EXPECT_EQ(facts.info.layout, kLayoutVideoOnly);
}

std::vector<uint8_t> Klv(const char* key, char type, uint8_t size, uint16_t repeat, std::vector<uint8_t> data) {
    std::vector<uint8_t> out(key, key + 4);
    out.insert(out.end(), {uint8_t(type), size, uint8_t(repeat >> 8), uint8_t(repeat)});
    data.resize((data.size() + 3) & ~size_t(3), 0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> Be32s(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out;
    for (int32_t v : values) {
        uint8_t b[4];
        StoreBe32(b, uint32_t(v));
        out.insert(out.end(), b, b + 4);
    }
    return out;
}

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<uint8_t> Devc(const std::vector<uint8_t>& strm) {
    const auto s = Klv("STRM", 0, 4, uint16_t(strm.size() / 4), strm);
    return Klv("DEVC", 0, 4, uint16_t(s.size() / 4), s);
}

// Payloads built item by item: what each decodes to.
TEST(GoProReader, PayloadItemsTable) {
    const auto scal = Klv("SCAL", 'l', 4, 5, Be32s({10000000, 10000000, 1000, 1000, 100}));
    const auto fix = Be32s({473769000, 85417000, 400000, 5000, 500});
    const struct {
        const char* name;
        std::vector<uint8_t> payload;
        size_t fixes;
        double latitude;  // of the first fix
    } cases[] = {
        {"whole", Devc(Cat({scal, Klv("GPS5", 'l', 20, 1, fix)})), 1, 47.3769},
        {"two fixes", Devc(Cat({scal, Klv("GPS5", 'l', 20, 2, Cat({fix, fix}))})), 2, 47.3769},
        {"no SCAL: stored values", Devc(Klv("GPS5", 'l', 20, 1, fix)), 1, 473769000},
        {"SCAL of zero: stored values", Devc(Cat({Klv("SCAL", 'l', 4, 1, Be32s({0})), Klv("GPS5", 'l', 20, 1, fix)})), 1,
         473769000},
        {"latitude and longitude only", Devc(Cat({scal, Klv("GPS5", 'l', 8, 1, Be32s({473769000, 85417000}))})), 1,
         47.3769},
        {"one value a fix", Devc(Cat({scal, Klv("GPS5", 'l', 4, 3, Be32s({1, 2, 3}))})), 0, 0},
        {"repeat past the end", Cat({Devc(scal), std::vector<uint8_t>{'G', 'P', 'S', '5', 'l', 20, 0xFF, 0xFF}}), 0, 0},
        {"container larger than the payload", Klv("DEVC", 0, 4, 0xFFFF, Cat({scal, Klv("GPS5", 'l', 20, 1, fix)})), 0, 0},
        {"zero key ends the walk", Cat({std::vector<uint8_t>(8, 0), Devc(Cat({scal, Klv("GPS5", 'l', 20, 1, fix)}))}), 0, 0},
        {"structure without TYPE", Devc(Cat({scal, Klv("GPS9", '?', 32, 1, std::vector<uint8_t>(32, 1))})), 0, 0},
        {"a stream outside a device", Klv("STRM", 0, 4, uint16_t(Cat({scal, Klv("GPS5", 'l', 20, 1, fix)}).size() / 4),
                                          Cat({scal, Klv("GPS5", 'l', 20, 1, fix)})), 1, 47.3769},
    };
    for (const auto& c : cases) {
        TelemetryTrack track;
        DecodeGpmfPayload(c.payload.data(), c.payload.size(), 1000, 1000, track);
        ASSERT_EQ(track.gps.size(), c.fixes) << c.name;
        if (c.fixes == 0) continue;
        EXPECT_NEAR(track.gps[0].latitude, c.latitude, 1e-9) << c.name;
        EXPECT_EQ(track.gps[0].timeMs, 1000) << c.name;
        if (c.fixes == 2) EXPECT_EQ(track.gps[1].timeMs, 1500) << c.name;
    }
}

}  // namespace
