// The facts a scan reads are the facts the family's reader gives on its own: the registry's probe holds
// the movie box in memory and the scan lists no boxes, and neither changes what is read, family by family.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "telemetry/FreeGpsReader.h"
#include "telemetry/GenericVideoReader.h"
#include "telemetry/GoProReader.h"
#include "telemetry/ReaderRegistry.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/FreeGpsFixture.h"
#include "tools/fixture/GoProFixture.h"
#include "tools/fixture/MovFixture.h"
#include "tools/fixture/NmeaFixture.h"
#include "tools/fixture/PlainVideo.h"

namespace {

using testfiles::ScratchDir;

// Each entry pairs a label for the failure trace with the layout constant its reader must report
// and a writer that builds the recording in the scratch directory and returns the path to open.
struct Family {
    const char* name;
    int layout;
    std::function<std::string(ScratchDir&)> write;  // the recording's path
};

// Only the variant is set; every other field of the drive keeps its default. The path returned is
// the one the writer reports for the recording, not the name passed in.
std::string WriteNmea(ScratchDir& dir, fixture::NmeaVariant variant) {
    fixture::NmeaDrive d;
    d.variant = variant;
    return fixture::WriteNmeaRecording(dir.File("NMEA0001.MP4"), d).recording;
}

// Builds a five-point route starting near 48.1, 11.5 with a fixed creation time and a free box
// after the file-type box. The same path given to the writer is returned.
std::string WriteFreeGps(ScratchDir& dir, fixture::FreeGpsFormat format) {
    fixture::FreeGpsDesc d;
    d.format = format;
    d.points = fixture::FreeGpsRoute(5, 48.1, 11.5, {2023, 5, 14, 9, 30, 0});
    d.creationTime = 1684056600;
    d.freeAfterFtyp = true;
    fixture::WriteFreeGpsMov(dir.File("NVTK0001.MP4"), d);
    return dir.File("NVTK0001.MP4");
}

// Five samples either way: default meta chunks for the meta-track kind, otherwise GPS block
// samples one second apart with a fix.
std::string WriteMov(ScratchDir& dir, fixture::Kind kind) {
    fixture::MovDesc d;
    d.kind = kind;
    d.duration = 5000;
    d.creationTime1904 = fixture::To1904(1684056600);
    for (int s = 0; s < 5; ++s) {
        if (kind == fixture::Kind::MetaTrack) d.chunks.push_back(fixture::MetaChunk{});
        else d.gps.push_back(fixture::BlockSample(3539.4, 13945.1, 40, 45, true, {2023, 5, 14, 9, 30, s}));
    }
    fixture::WriteMov(dir.File("FILE0001.MOV"), d);
    return dir.File("FILE0001.MOV");
}

// Several layouts appear twice with different writers, so one reader is checked against each way
// its family stores the data.
const Family kFamilies[] = {
    {"meta-track", kLayoutMetaTrack, [](ScratchDir& d) { return WriteMov(d, fixture::Kind::MetaTrack); }},
    {"atoms", kLayoutBlocks, [](ScratchDir& d) { return WriteMov(d, fixture::Kind::Atoms); }},
    {"gopro", kLayoutGoPro,
     [](ScratchDir& d) {
         fixture::WriteGoPro(d.File("GOPR0001.MP4"), fixture::GoProDrive(3, true));
         return d.File("GOPR0001.MP4");
     }},
    {"freeGPS indexed", kLayoutFreeGps, [](ScratchDir& d) { return WriteFreeGps(d, fixture::FreeGpsFormat::Novatek); }},
    {"freeGPS walked", kLayoutFreeGps,
     [](ScratchDir& d) { return WriteFreeGps(d, fixture::FreeGpsFormat::WalkedNovatek); }},
    {"NMEA boxes", kLayoutNmeaBoxes, [](ScratchDir& d) { return WriteNmea(d, fixture::NmeaVariant::Boxes); }},
    {"NMEA boxes beside", kLayoutNmeaBoxes,
     [](ScratchDir& d) { return WriteNmea(d, fixture::NmeaVariant::BoxesBeside); }},
    {"NMEA text track", kLayoutNmeaText, [](ScratchDir& d) { return WriteNmea(d, fixture::NmeaVariant::TextTrack); }},
    {"NMEA beside", kLayoutNmeaText, [](ScratchDir& d) { return WriteNmea(d, fixture::NmeaVariant::TextBeside); }},
    {"video only", kLayoutVideoOnly,
     [](ScratchDir& d) {
         fixture::PlainVideoDesc v;
         fixture::WritePlainVideo(d.File("20230514_093000_NF.mp4"), v, 1 << 20);
         return d.File("20230514_093000_NF.mp4");
     }},
};

// Meta chunks are compared by offset only. The two attribute arrays are compared over their first
// four bytes.
void ExpectSameInfo(const VideoInfo& a, const VideoInfo& b) {
    EXPECT_EQ(a.layout, b.layout);
    EXPECT_EQ(a.startTime, b.startTime);
    EXPECT_EQ(a.durationMs, b.durationMs);
    EXPECT_EQ(a.fileSize, b.fileSize);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.gpsOffset, b.gpsOffset);
    EXPECT_EQ(a.gpsSize, b.gpsSize);
    EXPECT_EQ(a.gsensorOffset, b.gsensorOffset);
    EXPECT_EQ(a.gsensorSize, b.gsensorSize);
    EXPECT_EQ(std::memcmp(a.gpsAttr, b.gpsAttr, 4), 0);
    EXPECT_EQ(std::memcmp(a.gsensorAttr, b.gsensorAttr, 4), 0);
    // A fatal failure here leaves only this helper, which keeps the loop below from indexing past
    // the shorter list. The calling test carries on.
    ASSERT_EQ(a.metaChunks.size(), b.metaChunks.size());
    for (size_t i = 0; i < a.metaChunks.size(); ++i) EXPECT_EQ(a.metaChunks[i].offset, b.metaChunks[i].offset);
}

}  // namespace

// For each family, the reader alone on a fresh file sets the expected facts. The registry's probe,
// with and without a box list, must then reach the same reader and the same facts.
TEST(ScanFacts, EveryFamilyReadsTheSameThroughTheProbeAndWithoutItsBoxList) {
    // The zone object lives through the whole loop, so every family's start time is read under the
    // same rule.
    const testfiles::TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        ScratchDir dir;
        const std::string path = family.write(dir);

        // The family's own reader on a freshly opened file: no probe, nothing held, boxes listed.
        const RecordingReader* reader = ReaderForLayout(family.layout);
        ASSERT_NE(reader, nullptr);
        RecordingFacts alone;
        {
            RecordingFile file;
            ASSERT_TRUE(file.Open(path));
            ASSERT_TRUE(reader->ReadFacts(file, alone));
        }
        EXPECT_EQ(alone.info.layout, family.layout);
        // A non-empty list here is what gives the empty-list check in the no-list pass its
        // meaning.
        EXPECT_FALSE(alone.found.empty());

        for (const bool listed : {true, false}) {
            SCOPED_TRACE(listed ? "boxes listed" : "no box list");
            RecordingFile file;
            ASSERT_TRUE(file.Open(path));
            RecordingFacts facts;
            facts.listFound = listed;
            const RecordingReader* accepted = AcceptRecording(file, facts);
            // This compares pointers: the registry must hand back the very reader instance that
            // the layout lookup gives.
            ASSERT_EQ(accepted, reader);
            ExpectSameInfo(facts.info, alone.info);
            EXPECT_EQ(facts.companions, alone.companions);
            if (listed) EXPECT_EQ(facts.found, alone.found);
            else EXPECT_TRUE(facts.found.empty());
        }
    }
}
