// Decoding of the telemetry: meta chunks, raw blocks and the unit conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "telemetry/CTarvo3gpParser.h"
#include "telemetry/TelemetryTrack.h"
#include "tests/core/TestFiles.h"

using namespace testfiles;

namespace {

// Latitude and longitude are ddmm values given as numerator and denominator, and speed is knots
// the same way. All other chunk fields keep their defaults.
fixture::MetaChunk Chunk(int32_t latNum, int32_t latDen, int32_t lonNum, int32_t lonDen, int32_t knotsNum,
                         int32_t knotsDen) {
    fixture::MetaChunk c;
    c.latNum = latNum;
    c.latDen = latDen;
    c.lonNum = lonNum;
    c.lonDen = lonDen;
    c.speedNum = knotsNum;
    c.speedDen = knotsDen;
    return c;
}

// Keeps the scratch directory in the same object as the path, so the written file lasts as long as
// the test's use of it.
struct MetaFile {
    testfiles::ScratchDir dir;
    std::string path;
    VideoInfo info;
};

// Its assertions only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
// test when writing or parsing fails.
void WriteMeta(MetaFile& f, const std::vector<fixture::MetaChunk>& chunks) {
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    d.chunks = chunks;
    f.path = f.dir.Write("FILE0001.MOV", Build(d));
    const ParseResult r = ParseFile(f.path);
    ASSERT_EQ(r.result, 0);
    f.info = r.info;
}

struct ChunkCase {
    const char* name;
    fixture::MetaChunk chunk;
    double latitude, longitude;
    int speedKmh;
};

TEST(ReadMetaTrackSamples, PositionsAndSpeeds) {
    // The expected speeds are the knots times 1.852 less 4, cut to a whole number and never below
    // zero. For example, 10 kn is 18.52 km/h, which gives 14, and 2 kn is 3.704 km/h, which gives
    // 0. With denominator 2, 7003/2 is 3501.5, or 35 degrees 1.5 minutes.
    const ChunkCase cases[] = {
        // 3541.1234 = 35 degrees 41.1234 minutes
        {"north east", Chunk(35411234, 10000, 139445678, 10000, 100, 10), 35 + 41.1234 / 60,
         139 + 44.5678 / 60, 14},
        {"south west", Chunk(-35411234, 10000, -5830500, 1000, 20, 10), -(35 + 41.1234 / 60),
         -(58 + 30.5 / 60), 0},
        {"denominator 2", Chunk(7003, 2, 1, 1, 30, 10), 35 + 1.5 / 60, 1.0 / 60, 1},
        {"exactly 4 km/h", Chunk(0, 1, 0, 1, 2160, 1000), 0, 0, 0},  // 2.16 kn = 4.00 km/h
        {"just over 4", Chunk(0, 1, 0, 1, 2700, 1000), 0, 0, 1},     // 5.0004 km/h
        {"fast", Chunk(0, 1, 0, 1, 1000, 10), 0, 0, 181},            // 185.2 km/h
        {"zero denominators", Chunk(5, 0, 7, 0, 9, 0), 0, 0, 0},
    };
    // Each case gets its own file. The reader opens the file object it is passed and must leave it
    // closed.
    for (const ChunkCase& c : cases) {
        MetaFile f;
        ASSERT_NO_FATAL_FAILURE(WriteMeta(f, {c.chunk}));
        std::vector<GpsSample> gps;
        std::vector<GSensorSample> gs;
        RecordingFile file;
        ASSERT_TRUE(ReadMetaTrackSamples(file, f.path, f.info.metaChunks, gps, gs)) << c.name;
        ASSERT_EQ(gps.size(), 1u) << c.name;
        EXPECT_NEAR(gps[0].latitude, c.latitude, 1e-9) << c.name;
        EXPECT_NEAR(gps[0].longitude, c.longitude, 1e-9) << c.name;
        EXPECT_EQ(gps[0].speedKmh, c.speedKmh) << c.name;
        EXPECT_FALSE(file.IsOpen());
    }
}

// Chunk 2 has a GPS part without a fix; it is still decoded, with fix flags 2. Chunk 4's presence
// value 0x100 still counts as present, and its -128 is kept as is.
TEST(ReadMetaTrackSamples, PartsPresentFlagsAndOrder) {
    std::vector<fixture::MetaChunk> chunks(5);
    for (int i = 0; i < 5; ++i) {
        // A latitude of (i+1)*100 over 1 is ddmm (i+1)00, which is i+1 degrees.
        chunks[i] = Chunk(100 * (i + 1), 1, 0, 1, 0, 1);
        chunks[i].x = int8_t(-10 * i);
        chunks[i].y = int8_t(i);
        chunks[i].z = int8_t(127 - i);
        chunks[i].headingHalf = uint8_t(40 + i);
    }
    chunks[1].gpsStatus = 0;       // no GPS part
    chunks[2].gpsStatus = 2;       // a GPS part without a fix
    chunks[3].gsensorPresent = 0;  // no G-sensor part
    chunks[4].gsensorPresent = 0x100;
    chunks[4].x = -128;
    MetaFile f;
    ASSERT_NO_FATAL_FAILURE(WriteMeta(f, chunks));
    // The arrays are appended to, not cleared.
    std::vector<GpsSample> gps(1);
    std::vector<GSensorSample> gs(1);
    RecordingFile file;
    ASSERT_TRUE(ReadMetaTrackSamples(file, f.path, f.info.metaChunks, gps, gs));
    ASSERT_EQ(gps.size(), 1u + 4);
    const int gpsChunks[] = {0, 2, 3, 4};
    for (int k = 0; k < 4; ++k) {
        const GpsSample& s = gps[size_t(k) + 1];
        const int i = gpsChunks[k];
        EXPECT_NEAR(s.latitude, i + 1, 1e-12) << i;  // (i + 1) * 100 as ddmm is i + 1 degrees
        EXPECT_EQ(s.headingHalf, 40 + i);
        // The heading byte holds half degrees, so 40+i reads as 80+2i degrees.
        EXPECT_EQ(HeadingDegrees(s), 80 + 2 * i);
        EXPECT_EQ(s.fixFlags, i == 2 ? 2 : 1);
        EXPECT_EQ((s.fixFlags & kGpsFixValid) != 0, i != 2);
        // Fields the chunks do not carry stay zero.
        EXPECT_EQ(s.altitude, 0);
        EXPECT_EQ(s.year + s.month + s.day + s.hour + s.minute + s.second, 0);
    }
    ASSERT_EQ(gs.size(), 1u + 4);
    const int gsChunks[] = {0, 1, 2, 4};
    for (int k = 0; k < 4; ++k) {
        const GSensorSample& s = gs[size_t(k) + 1];
        const int i = gsChunks[k];
        EXPECT_EQ(s.x, i == 4 ? -128 : -10 * i);
        EXPECT_EQ(s.y, i);
        EXPECT_EQ(s.z, 127 - i);
    }
}

// Reading a file that cannot be opened returns false and leaves both arrays at their original
// sizes.
TEST(ReadMetaTrackSamples, MissingFileAppendsNothing) {
    std::vector<GpsSample> gps(2);
    std::vector<GSensorSample> gs(3);
    RecordingFile file;
    EXPECT_FALSE(ReadMetaTrackSamples(file, "/nonexistent/FILE0001.MOV", {{0, 0}}, gps, gs));
    EXPECT_EQ(gps.size(), 2u);
    EXPECT_EQ(gs.size(), 3u);
}

// Chunks that end past the end of the file, or lie wholly outside it, read as zeros from there.
TEST(ReadMetaTrackSamples, ShortAndOutsideChunks) {
    MetaFile f;
    ASSERT_NO_FATAL_FAILURE(WriteMeta(f, {Chunk(100, 1, 0, 1, 0, 1)}));
    // This is the original file's size. The copy written below is 40 bytes longer, so offset size
    // is where the appended record starts.
    const int64_t size = int64_t(f.info.fileSize);
    // A copy of the whole record placed as the file's last 40 bytes: bytes 0..39 are there.
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    {
        RecordingFile in;
        ASSERT_TRUE(in.Open(f.path));
        in.ReadAt(0, bytes.data(), bytes.size());
    }
    const int64_t chunk = f.info.metaChunks[0].offset;
    // Takes the first 40 bytes of the only chunk record, starting at its offset in the original
    // file.
    std::vector<uint8_t> tail(bytes.begin() + chunk, bytes.begin() + chunk + 40);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    const std::string path = f.dir.Write("FILE0002.MOV", bytes);
    // Reference 0 points at the full 40-byte copy and reference 1 at its last byte. References 2,
    // 3 and 4 start beyond the end, before the start, or at INT64_MAX.
    const std::vector<MetaChunkRef> refs = {
        {0, size}, {1, size + 39}, {2, size + 1000}, {3, -5}, {4, INT64_MAX}};
    std::vector<GpsSample> gps;
    std::vector<GSensorSample> gs;
    RecordingFile file;
    ASSERT_TRUE(ReadMetaTrackSamples(file, path, refs, gps, gs));
    // Only the first reference holds a GPS status byte (32) and a latitude numerator; its denominator
    // lies past the end and reads as 0.
    ASSERT_EQ(gps.size(), 1u);
    EXPECT_EQ(gps[0].latitude, 0.0);
    ASSERT_EQ(gs.size(), 1u);
}

// GPS attribute 2 gives 2 Hz, so points are 500 ms apart. G-sensor attributes 10 and 4 give 10 Hz,
// so readings are 100 ms apart, and a 4 g range scales a reading r to r*4/128 g.
TEST(ReadTelemetryTrack, BlocksOfTheAtomKind) {
    fixture::MovDesc d;
    d.kind = fixture::Kind::Atoms;
    for (int i = 0; i < 4; ++i)
        d.gps.push_back(
            fixture::BlockSample(3500.5 + i, -13900.25 - i, 10 * i, i, i % 2 == 0, {2014, 7, 30, 18, 5, i}));
    d.gps[2].altitude = -42;
    d.gpsAttr[0] = 2;
    d.gsensor = {{1, -2, 3}, {-128, 127, 0}};
    d.gsensorAttr[0] = 10;
    d.gsensorAttr[1] = 4;
    testfiles::ScratchDir dir;
    const std::string path = dir.Write("FILE0001.MOV", Build(d));
    const ParseResult r = ParseFile(path);
    ASSERT_EQ(r.result, 0);
    TelemetryTrack track;
    // Nine stale points go in and four come out, so this reader replaces the track's points rather
    // than appending as the chunk decoder does.
    track.gps.resize(9);
    ASSERT_TRUE(ReadTelemetryTrack(path, r.info, track));
    ASSERT_EQ(track.gps.size(), 4u);
    EXPECT_EQ(track.gpsRateHz, 2);
    EXPECT_EQ(track.startMs, r.info.startTime * 1000);
    EXPECT_FALSE(track.clockOffsetFromUtcMs);  // the records' times are the camera's local time
    for (int i = 0; i < 4; ++i) {
        const GpsPoint& p = track.gps[size_t(i)];
        EXPECT_EQ(p.timeMs, 500.0 * i);
        EXPECT_EQ(p.latitude, NmeaToDegrees(3500.5 + i));
        EXPECT_EQ(p.longitude, NmeaToDegrees(-13900.25 - i));
        EXPECT_EQ(p.speedKmh, 10 * i);
        EXPECT_EQ(p.headingDeg, 2 * i);
        EXPECT_EQ(p.fix, i % 2 == 0);
        EXPECT_FALSE(p.utcMs);
    }
    EXPECT_EQ(track.gps[2].altitudeM, -42);
    ASSERT_EQ(track.accel.size(), 2u);
    EXPECT_EQ(track.accelRateHz, 10);
    EXPECT_EQ(track.accelRangeG, 4);
    EXPECT_EQ(track.accel[1].timeMs, 100);
    EXPECT_TRUE(std::isnan(track.accel[1].x));  // -128: no reading on that axis
    EXPECT_EQ(track.accel[1].y, 127 * 4 / 128.0);
    EXPECT_EQ(track.accel[0].y, -2 * 4 / 128.0);
}

// Blocks that cannot be read are dropped while the call still succeeds. Only a file that fails to
// open makes it return false.
TEST(ReadTelemetryTrack, BlocksOutsideTheFileAreLeftOut) {
    fixture::MovDesc d;
    d.gps.resize(2);
    d.gsensor.resize(2);
    testfiles::ScratchDir dir;
    const std::string path = dir.Write("FILE0001.MOV", Build(d));
    VideoInfo info = ParseFile(path).info;
    // The GPS block now starts 10 bytes before the end. The G-sensor offset is so close to the top
    // of the 64-bit range that adding its size wraps around.
    info.gpsOffset = info.fileSize - 10;
    info.gsensorOffset = UINT64_MAX - 2;
    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(path, info, track));
    EXPECT_TRUE(track.gps.empty());
    EXPECT_TRUE(track.accel.empty());
    EXPECT_FALSE(ReadTelemetryTrack(dir.File("missing.MOV"), info, track));
}

// Chunk 1 has GPS status 0, so it adds no point, yet both chunks still add a G-sensor reading.
TEST(ReadTelemetryTrack, MetaTrackLikeTheChunkDecoder) {
    MetaFile f;
    std::vector<fixture::MetaChunk> chunks = {Chunk(200, 1, 300, 1, 0, 1), Chunk(400, 1, 500, 1, 0, 1)};
    chunks[1].gpsStatus = 0;
    ASSERT_NO_FATAL_FAILURE(WriteMeta(f, chunks));
    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(f.path, f.info, track));
    ASSERT_EQ(track.gps.size(), 1u);
    EXPECT_NEAR(track.gps[0].latitude, 2.0, 1e-12);
    EXPECT_NEAR(track.gps[0].longitude, 3.0, 1e-12);
    EXPECT_FALSE(track.gps[0].altitudeM);  // the chunk records carry none
    EXPECT_EQ(track.accel.size(), 2u);
}

// The chunk records' own UTC date and time: on every GPS sample, and the camera clock's offset from
// UTC from the first fixed one.
TEST(ReadTelemetryTrack, MetaTrackUtcTimesAndClockOffset) {
    // Under a UTC zone, the creation time and the records' UTC times are on the same scale.
    const TimeZone zone("UTC0");
    MetaFile f;
    std::vector<fixture::MetaChunk> chunks(3, Chunk(3541, 1, 13944, 1, 0, 1));
    for (size_t i = 0; i < chunks.size(); ++i) {
        // Years are two digits after 2000: 14 reads as 2014.
        chunks[i].utcYear = 14, chunks[i].utcMonth = 7, chunks[i].utcDay = 30;
        chunks[i].utcHour = 9, chunks[i].utcMinute = 5, chunks[i].utcSecond = int(i);
    }
    chunks[0].gpsStatus = 2;  // no fix yet
    chunks[2].utcMonth = 13;  // no date
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    d.chunks = chunks;
    // The offset works out to (09:05:03 + 200 ms) − 09:05:01 = 2200 ms. The unfixed chunk 0 still
    // carries a UTC time but is not used for the offset.
    d.creationTime1904 = fixture::To1904(UtcSeconds(2014, 7, 30, 9, 5, 3));  // the camera's clock 3 s ahead
    f.path = f.dir.Write("FILE0001.MOV", Build(d));
    const ParseResult r = ParseFile(f.path);
    ASSERT_EQ(r.result, 0);
    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(f.path, r.info, track));
    ASSERT_EQ(track.gps.size(), 3u);
    const int64_t second0 = UtcSeconds(2014, 7, 30, 9, 5, 0) * 1000;
    EXPECT_EQ(track.gps[0].utcMs, second0);
    EXPECT_EQ(track.gps[1].utcMs, second0 + 1000);
    EXPECT_FALSE(track.gps[2].utcMs);
    // Sample 1 lies 200 ms into the recording, which the camera's clock started at 09:05:03.
    EXPECT_EQ(track.clockOffsetFromUtcMs, (UtcSeconds(2014, 7, 30, 9, 5, 3) * 1000 + 200) - (second0 + 1000));
}

// Little-endian bytes written by hand: 1.5 is 0x3FF8000000000000, -2.25 is 0xC002000000000000.
TEST(GpsSamplesFromBlock, DecodesWholeLittleEndianRecords) {
    // Records are 32 bytes: 100 bytes give three whole records, the last 4 bytes are dropped, and
    // 31 bytes give none. Record 1 starts at byte 32, with latitude at 32, longitude at 40,
    // altitude at 48, speed at 52, date and time at 54 to 59, heading at 60 and fix at 61.
    std::vector<uint8_t> block(100, 0);
    const uint8_t lat[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, lon[8] = {0, 0, 0, 0, 0, 0, 0x02, 0xC0};
    std::memcpy(&block[32], lat, 8);
    std::memcpy(&block[40], lon, 8);
    // 0xFE 0xFF is the 16-bit speed -2. The trailing 0xAA 0xBB lie in the record's unused last two
    // bytes.
    const uint8_t rest[] = {0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 14, 7, 30, 18, 5, 9, 90, 1, 0xAA, 0xBB};
    std::memcpy(&block[48], rest, sizeof rest);
    const std::vector<GpsSample> s = GpsSamplesFromBlock(block);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].latitude, 1.5);
    EXPECT_EQ(s[1].longitude, -2.25);
    EXPECT_EQ(s[1].altitude, 0x12345678);
    EXPECT_EQ(s[1].speedKmh, -2);
    EXPECT_EQ(s[1].year, 14);
    EXPECT_EQ(s[1].month, 7);
    EXPECT_EQ(s[1].day, 30);
    EXPECT_EQ(s[1].hour, 18);
    EXPECT_EQ(s[1].minute, 5);
    EXPECT_EQ(s[1].second, 9);
    EXPECT_EQ(s[1].headingHalf, 90);
    EXPECT_EQ(s[1].fixFlags, 1);
    EXPECT_EQ(s[0].latitude, 0.0);
    EXPECT_TRUE(GpsSamplesFromBlock(std::vector<uint8_t>(31)).empty());
    // G-sensor records are three signed bytes, so five bytes give one record; 0xFF reads as -1 and
    // 0x80 as -128.
    EXPECT_EQ(GSensorSamplesFromBlock({1, 0xFF, 0x80, 5, 6}).size(), 1u);
    EXPECT_EQ(GSensorSamplesFromBlock({1, 0xFF, 0x80})[0].y, -1);
    EXPECT_EQ(GSensorSamplesFromBlock({1, 0xFF, 0x80})[0].z, -128);
}

TEST(Conversions, NmeaToDegreesTable) {
    struct Case {
        double ddmm, degrees;
    };
    // The sign applies to the whole value, so -3541.1234 is minus 35 degrees minus 41.1234
    // minutes, and 0.5 is half a minute.
    const Case cases[] = {{3541.1234, 35 + 41.1234 / 60},
                          {-3541.1234, -(35 + 41.1234 / 60)},
                          {13944.5678, 139 + 44.5678 / 60},
                          {0.5, 0.5 / 60},
                          {-0.5, -0.5 / 60},
                          {5959.9999, 59 + 59.9999 / 60},
                          {0, 0}};
    for (const Case& c : cases) EXPECT_NEAR(NmeaToDegrees(c.ddmm), c.degrees, 1e-9) << c.ddmm;
}

// The atom kind's mark of a missing position, 200 degrees and more, lands outside every position's
// range once converted, and so fails the one position rule; so does anything else out of range.
TEST(Conversions, BlockPositionLimit) {
    // 20000.0 is 200 degrees and 19999.99 is about 199.9998, both past 180. 9000.0 and 18000.0 are
    // exactly 90 and 180 and still usable, while 9000.01 is just over 90. All points are kept in
    // the track; only the usability check rejects them.
    struct Case {
        double lat, lon;
        bool usable;
    } cases[] = {{3538.4201, 13944.9422, true}, {20000.0, 13944.9422, false},
                 {3538.4201, 20000.0, false},   {19999.99, 19999.99, false},
                 {9000.0, 18000.0, true},       {9000.01, 0.5, false},
                 {-30000.0, 100.0, false},      {0, 0, false}};
    fixture::MovDesc d;
    for (const Case& c : cases) d.gps.push_back(fixture::BlockSample(c.lat, c.lon, 10, 0, true, {}));
    testfiles::ScratchDir dir;
    const std::string path = dir.Write("FILE0001.MOV", Build(d));
    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(path, ParseFile(path).info, track));
    ASSERT_EQ(track.gps.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(IsUsablePosition(track.gps[i]), cases[i].usable) << cases[i].lat << " " << cases[i].lon;
}

TEST(Conversions, GSensorScale) {
    struct Case {
        uint8_t rangeByte;
        int8_t reading;
        double g;
    };
    // The range byte is the full scale in g, with 0 meaning 8: 64 of 128 at 8 g is 4.0, at 2 g is
    // 1.0, and 32 at 16 g is 4.0. 127 at 8 g is 7.9375.
    const Case cases[] = {{0, 64, 4.0},    {0, -128, -8.0}, {0, 127, 7.9375}, {2, 64, 1.0},
                          {2, -128, -2.0}, {16, 32, 4.0},   {8, 0, 0.0}};
    for (const Case& c : cases) {
        VideoInfo info;
        info.gsensorAttr[1] = c.rangeByte;
        EXPECT_DOUBLE_EQ(GSensorToG(c.reading, GSensorFullScale(info)), c.g)
            << int(c.rangeByte) << " " << int(c.reading);
    }
}

// The default GPS rate is 1 Hz for blocks and 5 Hz for the meta track, and a non-zero first GPS
// attribute overrides either.
TEST(Conversions, Rates) {
    VideoInfo info;
    info.layout = kLayoutBlocks;
    EXPECT_EQ(GpsRate(info), 1);
    info.layout = kLayoutMetaTrack;
    EXPECT_EQ(GpsRate(info), 5);
    info.gpsAttr[0] = 10;
    EXPECT_EQ(GpsRate(info), 10);
    info.layout = kLayoutBlocks;
    EXPECT_EQ(GpsRate(info), 10);

    // A non-zero rate attribute wins over the count, so 25 Hz gives 0.025 per ms. Without it, the
    // rate is the count over the duration, 600 / 60000 = 0.01, and a zero duration gives 0 instead
    // of a division by zero.
    info.gsensorAttr[0] = 25;
    EXPECT_DOUBLE_EQ(GSensorRatePerMs(info, 7), 0.025);
    info.gsensorAttr[0] = 0;
    info.durationMs = 60000;
    EXPECT_DOUBLE_EQ(GSensorRatePerMs(info, 600), 0.01);
    info.durationMs = 0;
    EXPECT_EQ(GSensorRatePerMs(info, 600), 0.0);
}

}  // namespace
