// The freeGPS reader's own cases: values against what was written, boxes the walk and the index find,
// files it must leave alone, and damaged indexes.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/TestFiles.h"
#include "telemetry/ByteOrder.h"
#include "telemetry/FreeGpsReader.h"
#include "telemetry/FreeGpsRecords.h"
#include "telemetry/ReaderRegistry.h"
#include "tools/fixture/FreeGpsFixture.h"

using namespace testfiles;
using fixture::FreeGpsFormat;

namespace {

struct Read {
    int result = -1;
    RecordingFacts facts;
    TelemetryTrack track;
};

Read ReadBytes(const ScratchDir& dir, const std::vector<uint8_t>& bytes) {
    Read r;
    const std::string path = dir.Write("FILE0001.MP4", bytes);
    r.result = ReadRecordingFacts(path, r.facts);
    if (r.result == 0) ReadTelemetryTrack(path, r.facts.info, r.track);
    return r;
}

int64_t UtcMs(int y, int mo, int d, int h, int mi, int s) { return UtcSeconds(y, mo, d, h, mi, s) * 1000; }

TEST(FreeGpsReader, ValuesAsWrittenWithTimesAndClockOffset) {
    fixture::FreeGpsDesc d;
    d.format = FreeGpsFormat::Novatek;
    d.points = fixture::FreeGpsRoute(5, 48.137154, 11.576124, {2023, 5, 14, 9, 30, 0}, 3);
    d.creationTime = UtcSeconds(2023, 5, 14, 11, 30, 0);  // the camera's clock two hours ahead
    ScratchDir dir;
    const Read r = ReadBytes(dir, fixture::BuildFreeGpsMov(d));
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.facts.info.startTime, d.creationTime);
    EXPECT_EQ(r.facts.info.durationMs, 5000u);
    EXPECT_EQ(r.facts.info.width, 1920);
    ASSERT_EQ(r.track.gps.size(), 5u);
    EXPECT_EQ(r.track.gpsRateHz, 1);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const GpsPoint& p = r.track.gps[i];
        EXPECT_DOUBLE_EQ(p.timeMs, 1000.0 * double(i));
        EXPECT_EQ(p.fix, d.points[i].active);
        if (!p.fix) continue;
        EXPECT_NEAR(p.latitude, d.points[i].latitude, 2e-5);  // ddmm.mmmm held in a float
        EXPECT_NEAR(p.longitude, d.points[i].longitude, 2e-5);
        EXPECT_NEAR(p.speedKmh, d.points[i].speedKmh, 1e-3);
        EXPECT_NEAR(p.headingDeg, d.points[i].headingDeg, 1e-3);
        EXPECT_EQ(p.utcMs, UtcMs(2023, 5, 14, 9, 30, int(i)));
    }
    ASSERT_TRUE(r.track.clockOffsetFromUtcMs.has_value());
    EXPECT_EQ(*r.track.clockOffsetFromUtcMs, 2 * 3600 * 1000);
}

TEST(FreeGpsReader, HemispheresSignThePosition) {
    for (const auto& [lat, lon] : std::vector<std::pair<double, double>>{{-33.8567, 151.2153}, {40.7, -74.0},
                                                                         {-22.9, -43.2}}) {
        fixture::FreeGpsDesc d;
        d.format = FreeGpsFormat::WalkedDoubles;
        d.points = fixture::FreeGpsRoute(1, lat, lon, {2023, 1, 2, 3, 4, 5});
        ScratchDir dir;
        const Read r = ReadBytes(dir, fixture::BuildFreeGpsMov(d));
        ASSERT_EQ(r.result, 0);
        ASSERT_EQ(r.track.gps.size(), 1u);
        EXPECT_NEAR(r.track.gps[0].latitude, lat, 1e-9);
        EXPECT_NEAR(r.track.gps[0].longitude, lon, 1e-9);
    }
}

// The big-endian layout holds several 32-byte records; every one with a valid date is a fix.
TEST(FreeGpsRecords, BigEndianRecordsAllRead) {
    const auto points = fixture::FreeGpsRoute(3, 51.5, -0.12, {2022, 8, 1, 10, 0, 0});
    std::vector<uint8_t> box = fixture::FreeGpsBox(FreeGpsFormat::NextBaseBinary, points[0]);
    for (size_t k = 1; k < 3; ++k) {
        const auto next = fixture::FreeGpsBox(FreeGpsFormat::NextBaseBinary, points[k]);
        std::copy(next.begin() + 0x32, next.begin() + 0x52, box.begin() + 0x32 + 0x20 * long(k));
    }
    const FreeGpsBlock b = DecodeWalkedFreeGps(box.data(), box.size());
    EXPECT_EQ(b.layout, FreeGpsLayout::BigEndian32);
    ASSERT_EQ(b.fixes.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.fixes[k].latitude, points[k].latitude, 1e-7);
        EXPECT_EQ(b.fixes[k].utcMs, UtcMs(2022, 8, 1, 10, 0, int(k)));
    }
}

// Layouts whose positions are enciphered give no fix rather than wrong places.
TEST(FreeGpsRecords, EncipheredLayoutsGiveNoFix) {
    std::vector<uint8_t> box = fixture::FreeGpsBox(FreeGpsFormat::Novatek, fixture::FreeGpsRoute(1, 10, 10, {2023, 1, 1, 0, 0, 0})[0]);
    const uint8_t mark[8] = {0xaa, 0xaa, 0xf2, 0xe1, 0xf0, 0xee, 0x54, 0x54};
    std::copy(mark, mark + 8, box.begin() + 18);
    EXPECT_TRUE(DecodeIndexedFreeGps(box.data(), box.size()).fixes.empty());
    std::vector<uint8_t> walked(0x100, 0);
    std::copy(box.begin(), box.begin() + 12, walked.begin());
    walked[0x45] = 'A', walked[0x46] = 'T', walked[0x47] = 'C';
    EXPECT_TRUE(DecodeWalkedFreeGps(walked.data(), walked.size()).fixes.empty());
}

// A plain MP4 (no index, no boxes) is not the family's.
TEST(FreeGpsReader, PlainMp4NotTaken) {
    fixture::FreeGpsDesc d;
    d.format = FreeGpsFormat::WalkedNovatek;
    d.freeAfterFtyp = true;
    ScratchDir dir;
    EXPECT_EQ(ReadBytes(dir, fixture::BuildFreeGpsMov(d)).result, -1);
}

// Index entries that point past the end, at the index itself or at one box many times, or announce
// more entries than the index holds: only whole boxes inside the file are read, each once.
TEST(FreeGpsReader, DamagedIndex) {
    fixture::FreeGpsDesc d;
    d.format = FreeGpsFormat::Novatek;
    d.points = fixture::FreeGpsRoute(4, 48.1, 11.5, {2023, 5, 14, 9, 30, 0});
    const std::vector<uint8_t> good = fixture::BuildFreeGpsMov(d);
    size_t index = 0;
    for (size_t i = 0; i + 8 < good.size(); ++i)
        if (std::equal(good.begin() + long(i), good.begin() + long(i) + 4, "gps ")) index = i + 4;
    ASSERT_GT(index, 0u);
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> edit;
        size_t fixes;
    };
    const auto entry = [index](size_t k) { return index + 8 + 8 * k; };
    const std::vector<Case> cases = {
        {"offset past the end", [&](auto& b) { StoreBe32(&b[entry(1)], 0xfffffff0u); }, 3},
        {"size past the end", [&](auto& b) { StoreBe32(&b[entry(2) + 4], 0x7fffffffu); }, 3},
        {"entry at the index", [&](auto& b) { StoreBe32(&b[entry(3)], uint32_t(index - 4)); }, 3},
        {"same box", [&](auto& b) { for (size_t k = 1; k < 4; ++k) std::copy_n(&b[entry(0)], 8, &b[entry(k)]); }, 1},
        {"count far beyond", [&](auto& b) { StoreBe32(&b[index + 4], 0xffffffffu); }, 4},
        {"size under a header", [&](auto& b) { StoreBe32(&b[entry(1) + 4], 4); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        c.edit(bytes);
        ScratchDir dir;
        const Read r = ReadBytes(dir, bytes);
        ASSERT_EQ(r.result, 0);
        size_t fixes = 0;
        for (const GpsPoint& p : r.track.gps) fixes += p.fix;
        EXPECT_EQ(fixes, c.fixes);
    }
}

// A walked box cut by the end of the media data, and a size field that loops back: the walk ends.
TEST(FreeGpsReader, WalkedBoxesCutOrLooping) {
    fixture::FreeGpsDesc d;
    d.format = FreeGpsFormat::WalkedNovatek;
    d.points = fixture::FreeGpsRoute(3, 48.1, 11.5, {2023, 5, 14, 9, 30, 0});
    std::vector<uint8_t> bytes = fixture::BuildFreeGpsMov(d);
    size_t first = 0;
    for (size_t i = 0; i + 12 < bytes.size(); ++i)
        if (IsFreeGpsBox(&bytes[i], 12)) {
            first = i;
            break;
        }
    ASSERT_GT(first, 0u);
    StoreBe32(&bytes[first + 0x8000], 0x00000c00);  // the second box claims less than it holds
    ScratchDir dir;
    Read r = ReadBytes(dir, bytes);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.track.gps.size(), 3u);
    bytes.resize(first + 0x8000 + 40);  // cut inside the second box: the file has no moov any more
    r = ReadBytes(dir, bytes);
    EXPECT_EQ(r.result, -1);
}

}  // namespace
