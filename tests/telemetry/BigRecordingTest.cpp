// Recordings over 4 GiB, as exFAT cards hold them, and sizes that claim more than the file has: read
// exactly, rejected when impossible, and at the cost of their atoms, not of their bytes (reads counted
// through the file, never timed).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/ByteOrder.h"
#include "telemetry/CTarvo3gpParser.h"
#include "telemetry/ReaderRegistry.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/TelemetryEncoding.h"

using namespace testfiles;

namespace {

constexpr uint64_t kGiB = uint64_t(1) << 30;

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

fixture::MovDesc Desc(bool meta, uint64_t mdatPayload) {
    fixture::MovDesc d;
    d.kind = meta ? fixture::Kind::MetaTrack : fixture::Kind::Atoms;
    d.mdatPayload = mdatPayload;
    if (meta) {
        d.creationTime1904 = fixture::To1904(UtcSeconds(2014, 7, 30, 9, 5, 9));
        for (int i = 0; i < 3; ++i)
            d.chunks.push_back(fixture::MetaChunkAt({35.6 + i * 0.01, 139.7, 40, 0, 1, {}}, 1, 2, 3));
    } else {
        for (int i = 0; i < 3; ++i)
            d.gps.push_back(
                fixture::BlockSample(3536.0 + i, 13942.0, 40, 0, true, {2014, 7, 30, 18, 5, 9 + i}));
        d.gsensor.assign(30, GSensorSample{1, 2, 3});
    }
    return d;
}

struct Read {
    int result = -1;
    RecordingFacts facts;
    uint64_t reads = 0, bytes = 0;
};

Read ReadCounted(const std::string& path) {
    RecordingFile file;
    Read r;
    if (!file.Open(path)) return r;
    r.result = ReadRecordingFacts(file, r.facts);
    r.reads = file.FileReads();
    r.bytes = file.FileBytesRead();
    return r;
}

// Five GiB of media (a hole on disk) behind a 64-bit "mdat" size, the index at the end: read as the
// same recording of a kilobyte is, with a handful of small reads.
TEST(BigRecording, FiveGibibytesReadExactlyAtTheCostOfASmallOne) {
    const TimeZone zone("UTC0");
    for (const bool meta : {true, false}) {
        SCOPED_TRACE(meta ? "meta-track kind" : "atom kind");
        ScratchDir dir;
        const std::string small = dir.File("SMAL0001.MOV"), big = dir.File("HUGE0001.MOV");
        fixture::WriteMov(small, Desc(meta, 1024));
        const fixture::BuiltMov built = fixture::WriteMov(big, Desc(meta, 5 * kGiB));
        ASSERT_GT(built.fileSize, 5 * kGiB);

        const Read a = ReadCounted(small), b = ReadCounted(big);
        ASSERT_EQ(a.result, 0);
        ASSERT_EQ(b.result, 0);
        const VideoInfo& s = a.facts.info;
        const VideoInfo& l = b.facts.info;
        EXPECT_EQ(l.fileSize, built.fileSize);
        EXPECT_EQ(l.layout, s.layout);
        EXPECT_EQ(l.width, s.width);
        EXPECT_EQ(l.height, s.height);
        EXPECT_EQ(l.durationMs, 60000u);
        EXPECT_EQ(l.startTime, s.startTime);
        EXPECT_NE(l.startTime, 0);
        EXPECT_EQ(l.gpsOffset, built.gpsPayloadOffset);
        EXPECT_EQ(l.gsensorOffset, built.gsensorPayloadOffset);
        ASSERT_EQ(l.metaChunks.size(), built.chunkOffsets.size());
        for (size_t i = 0; i < l.metaChunks.size(); ++i)
            EXPECT_EQ(l.metaChunks[i].offset, built.chunkOffsets[i]);
        // A few windows of 4 KiB at the start and at the index, however far apart they lie.
        EXPECT_LE(b.reads, 8u) << "reads of the small file: " << a.reads;
        EXPECT_LE(b.bytes, 64u * 1024) << b.reads << " reads";

        // The camera's own reader and the telemetry agree.
        const ParseResult parsed = ParseFile(big);
        ASSERT_EQ(parsed.result, 0);
        EXPECT_EQ(parsed.info.fileSize, built.fileSize);
        TelemetryTrack track;
        ASSERT_TRUE(ReadTelemetryTrack(big, l, track));
        ASSERT_EQ(track.gps.size(), 3u);
        EXPECT_TRUE(IsUsablePosition(track.gps[2]));
        EXPECT_NEAR(track.gps[2].latitude, meta ? 35.62 : 35 + 38.0 / 60, 1e-6);
    }
}

// A size whose high word is set, in a file of a few kilobytes: 4 GiB and more than the file holds. The
// walk ends at the end of the file, the index behind the atom is never reached, and the file is no
// recording (ffprobe finds no index either). The same file with the size as written is one.
TEST(BigRecording, SixtyFourBitSizePastTheEndIsNoRecording) {
    for (const bool meta : {true, false}) {
        SCOPED_TRACE(meta ? "meta-track kind" : "atom kind");
        fixture::MovDesc d = Desc(meta, 8);
        d.largeSizes = true;
        fixture::BuiltMov built;
        std::vector<uint8_t> bytes = Build(d, &built);
        uint64_t mdat = 0;
        for (const auto& a : built.topLevel)
            if (a.type == "mdat") mdat = a.offset;
        ASSERT_EQ(bytes[mdat + 3], 1);  // the 64-bit form
        ScratchDir dir;
        const std::string intact = dir.Write("GOOD0001.MOV", bytes);
        ASSERT_EQ(ParseFile(intact).result, 0);
        StoreBe64(bytes.data() + mdat + 8, LoadBe64(bytes.data() + mdat + 8) + (uint64_t(1) << 32));
        const std::string wrapped = dir.Write("WRAP0001.MOV", bytes);
        const VideoInfo start = SentinelInfo();
        const ParseResult r = ParseFile(wrapped, start);
        EXPECT_EQ(r.result, -1);
        EXPECT_TRUE(SameScalars(r.info, start));
        RecordingFacts facts;
        EXPECT_EQ(ReadRecordingFacts(wrapped, facts), -1);
        if (std::system("command -v ffprobe >/dev/null 2>&1") == 0) {
            EXPECT_EQ(std::system(("ffprobe -v quiet '" + intact + "'").c_str()), 0);
            EXPECT_NE(std::system(("ffprobe -v quiet '" + wrapped + "'").c_str()), 0);
        }
    }
}

// A valid start, then 4 GiB of nothing (a hole reads as zeros): one look at the zeros ends the walk.
// After a whole recording the same hole leaves it a recording of that size.
TEST(BigRecording, AHoleOfFourGibibytesCostsOneStep) {
    for (const bool meta : {true, false}) {
        SCOPED_TRACE(meta ? "meta-track kind" : "atom kind");
        ScratchDir dir;
        const std::vector<uint8_t> start =
            Concat(Atom("ftyp", {'q', 't', ' ', ' ', 0, 0, 2, 0}), Atom(meta ? "free" : "skip", {0}));
        const std::string head = dir.Write("HOLE0001.MOV", start);
        ASSERT_EQ(truncate(head.c_str(), off_t(4 * kGiB)), 0);
        const Read r = ReadCounted(head);
        EXPECT_EQ(r.result, -1);
        EXPECT_LE(r.reads, 4u);

        const std::string whole = dir.File("HOLE0002.MOV");
        const fixture::BuiltMov built = fixture::WriteMov(whole, Desc(meta, 1024));
        ASSERT_EQ(truncate(whole.c_str(), off_t(4 * kGiB)), 0);
        const Read w = ReadCounted(whole);
        ASSERT_EQ(w.result, 0);
        EXPECT_EQ(w.facts.info.fileSize, 4 * kGiB);
        EXPECT_EQ(w.facts.info.durationMs, 60000u);
        EXPECT_LE(w.reads, 8u);
        EXPECT_GT(built.fileSize, 0u);
    }
}

}  // namespace
