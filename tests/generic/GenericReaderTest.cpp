// The reader of videos without known telemetry: what it accepts, the facts and boxes it reports, the
// start from the name or the movie's creation time, and its place last in the registry.
#include <gtest/gtest.h>

#include <algorithm>

#include "telemetry/GenericVideoReader.h"
#include "telemetry/NameTime.h"
#include "telemetry/ReaderRegistry.h"
#include "tests/core/TestFiles.h"
#include "tools/fixture/PlainVideo.h"

using namespace testfiles;

namespace {

// QuickTime times count from 1904-01-01 and Unix times from 1970-01-01. The gap is 66 years with
// 17 leap days: 24107 days × 86400 s = 2082844800. Adding it to a UtcSeconds value gives what a
// movie header holds.
constexpr int64_t kSeconds1904To1970 = 2082844800;

// The result stays -1 unless ReadRecordingFacts overwrites it. No track is read here.
struct Read {
    int result = -1;
    RecordingFacts facts;
};

// The bytes are written under the given name because the name alone can supply the start time.
// Only the facts are read back.
Read ReadAs(const ScratchDir& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    Read r;
    r.result = ReadRecordingFacts(dir.Write(name, bytes), r.facts);
    return r;
}

bool Has(const std::vector<std::string>& found, const std::string& name) {
    return std::find(found.begin(), found.end(), name) != found.end();
}

}  // namespace

TEST(TimeFromName, TheFourFormsAndWhatIsNotATime) {
    struct Case {
        const char* name;
        std::optional<CalendarFields> time;
    };
    const CalendarFields t{2024, 1, 2, 15, 30, 12};
    // Extra digits directly before or after the date make a longer number and are refused.
    // Out-of-range fields are refused too: month 13, minute 60. A name with dashes and spaces, or
    // an empty name, gives no time.
    const Case cases[] = {
        {"2024_0102_153012.MOV", t},
        {"2024_0102_153012_005.MOV", t},
        {"20240102_153012_NF.mp4", t},
        {"VID_20240102_153012.mp4", t},
        {"20240102153012.MP4", t},
        {"FILE240102-153012F.MP4", t},
        {"NO20240102_153012.mp4", t},
        {"NORM0001.MOV", std::nullopt},
        {"GX010042.MP4", std::nullopt},
        {"20241302_153012.mp4", std::nullopt},   // month 13
        {"20240102_156012.mp4", std::nullopt},   // minute 60
        {"120240102_153012.mp4", std::nullopt},  // more digits before: another number
        {"20240102_1530123.mp4", std::nullopt},  // and after
        {"2024-01-02 15-30-12.mp4", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = TimeFromName(c.name);
        // Presence is compared first, so a case with the wrong result reports its name instead of
        // dereferencing an empty optional.
        ASSERT_EQ(bool(got), bool(c.time)) << c.name;
        if (!got) continue;
        // std::tie compares all six fields in one expectation.
        EXPECT_EQ(std::tie(got->year, got->month, got->day, got->hour, got->minute, got->second),
                  std::tie(c.time->year, c.time->month, c.time->day, c.time->hour, c.time->minute, c.time->second))
            << c.name;
    }
}

TEST(GenericVideoReader, FactsAndTheBoxesItWentBy) {
    ScratchDir dir;
    fixture::PlainVideoDesc d;
    // The duration 90000 × 61 + 45000 at a time scale of 90000 is 61.5 s, which is 61500 ms. The
    // tag XYZW is one the reader does not know, so it is named as udta:XYZW.
    d.width = 1280, d.height = 720, d.timeScale = 90000, d.duration = 90000 * 61 + 45000, d.udtaBox = "XYZW";
    const std::vector<uint8_t> bytes = fixture::PlainVideoFile(d);
    const Read r = ReadAs(dir, "clip.mp4", bytes);
    ASSERT_EQ(r.result, 0);
    const VideoInfo& info = r.facts.info;
    EXPECT_EQ(info.layout, kLayoutVideoOnly);
    EXPECT_EQ(info.width, 1280);
    EXPECT_EQ(info.height, 720);
    EXPECT_EQ(info.durationMs, 61500u);
    EXPECT_EQ(info.fileSize, bytes.size());
    EXPECT_EQ(info.startTime, 0);  // neither the name nor the movie gives one
    // The boxes are listed in the order the walk met them: top-level boxes first, then the movie
    // header, each track by its handler and sample entry, and user data with its children.
    const std::vector<std::string> expected = {"ftyp", "free", "mdat", "moov", "moov:mvhd",
                                               "trak:vide:avc1", "trak:soun:mp4a", "moov:udta", "udta:XYZW"};
    EXPECT_EQ(r.facts.found, expected);
}

TEST(GenericVideoReader, QuickTimeMovieWithSixtyFourBitHeaderAndIndexFirst) {
    ScratchDir dir;
    fixture::PlainVideoDesc d;
    // A version-1 movie header holds 64-bit times. moovFirst puts the index ahead of the media
    // data, and the reader must still find both.
    d.brand = "qt  ", d.mvhdVersion1 = true, d.moovFirst = true, d.topLevelFree = false, d.withSound = false;
    d.videoEntry = "hvc1", d.duration = 30000;
    // The name MOVI0001 carries no time, so the start can only come from this creation time once
    // the 1904 offset is taken off.
    d.creation1904 = uint64_t(UtcSeconds(2023, 5, 6, 7, 8, 9) + kSeconds1904To1970);
    const Read r = ReadAs(dir, "MOVI0001.MOV", fixture::PlainVideoFile(d));
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.facts.info.durationMs, 30000u);
    EXPECT_EQ(r.facts.info.startTime, UtcSeconds(2023, 5, 6, 7, 8, 9));
    EXPECT_TRUE(Has(r.facts.found, "trak:vide:hvc1"));
}

// The name's time is the camera's local clock; it wins over the movie's creation time.
TEST(GenericVideoReader, StartFromTheNameBeforeTheCreationTime) {
    // January falls outside daylight time, so 15:30:12 on the camera's clock is UTC−5, which is
    // 20:30:12 UTC.
    const TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    ScratchDir dir;
    fixture::PlainVideoDesc d;
    d.creation1904 = uint64_t(UtcSeconds(2023, 5, 6, 7, 8, 9) + kSeconds1904To1970);
    const auto bytes = fixture::PlainVideoFile(d);
    // Each name form gives the same 2024 start, even though the movie's creation time says 2023.
    for (const char* name : {"2024_0102_153012.MOV", "20240102_153012_NF.mp4", "20240102153012.mp4",
                             "FILE240102-153012F.MP4"}) {
        const Read r = ReadAs(dir, name, bytes);
        ASSERT_EQ(r.result, 0) << name;
        EXPECT_EQ(r.facts.info.startTime, UtcSeconds(2024, 1, 2, 20, 30, 12)) << name;  // 15:30:12 EST
    }
    // A name without a time falls back to the creation time. That value is already UTC, so the
    // zone does not shift it.
    const Read plain = ReadAs(dir, "MOVI0001.mp4", bytes);
    ASSERT_EQ(plain.result, 0);
    EXPECT_EQ(plain.facts.info.startTime, UtcSeconds(2023, 5, 6, 7, 8, 9));
}

TEST(GenericVideoReader, RefusesWhatIsNoVideo) {
    ScratchDir dir;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    fixture::PlainVideoDesc sound;
    sound.withVideo = false;
    fixture::PlainVideoDesc still;
    still.duration = 0;
    fixture::PlainVideoDesc noScale;
    noScale.timeScale = 0;
    const auto whole = fixture::PlainVideoFile({});
    const std::string moovType = "moov";
    const auto moov = std::search(whole.begin(), whole.end(), moovType.begin(), moovType.end());
    // The default file ends with its moov box. Cutting two bytes into the box type leaves a file
    // that has lost its index.
    const std::vector<uint8_t> withoutMoov(whole.begin(), moov + 2);  // the index lay last
    fixture::PlainVideoDesc noPicture;
    noPicture.width = 0;
    const std::string text = "20240102_153012 is not a movie\n";
    // Every case is read under a name with a valid time, so each refusal must come from the
    // content and not from the name.
    const Case cases[] = {
        {"sound only", fixture::PlainVideoFile(sound)},
        {"no duration", fixture::PlainVideoFile(still)},
        {"time scale 0", fixture::PlainVideoFile(noScale)},
        {"index cut off", withoutMoov},
        {"no picture size", fixture::PlainVideoFile(noPicture)},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
    };
    for (const Case& c : cases) {
        const Read r = ReadAs(dir, "20240102_153012_NF.mp4", c.bytes);
        EXPECT_EQ(r.result, -1) << c.what;
    }
}

TEST(GenericVideoReader, LastInTheRegistryAndTheFirstCameraKeepsItsReaders) {
    const auto& readers = RecordingReaders();
    ASSERT_FALSE(readers.empty());
    // The video-only reader sits last, so it is reached only for files that every other reader
    // refused.
    EXPECT_EQ(readers.back()->Layout(), kLayoutVideoOnly);
    EXPECT_EQ(ReaderForLayout(kLayoutVideoOnly), readers.back());
    ScratchDir dir;
    // Files in the first camera's two kinds still get their own layouts, not the video-only one
    // that would also accept them.
    for (const fixture::Kind kind : {fixture::Kind::MetaTrack, fixture::Kind::Atoms}) {
        fixture::MovDesc d;
        d.kind = kind;
        d.chunks.resize(2);
        d.gps.resize(2);
        const Read r = ReadAs(dir, "FILE0001.MOV", Build(d));
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.facts.info.layout, kind == fixture::Kind::MetaTrack ? kLayoutMetaTrack : kLayoutBlocks);
    }
}

// A top-level "free" box is the first camera's mark too; a movie that carries one but is not that
// camera's goes on to the next family.
TEST(GenericVideoReader, AMarkOfAnotherFamilyDoesNotHideTheVideo) {
    ScratchDir dir;
    fixture::PlainVideoDesc d;
    d.topLevelFree = true;
    // The top-level free box is placed in a movie that is not the first camera's. The file must
    // still end up as video-only instead of being refused.
    const Read r = ReadAs(dir, "clip.mp4", fixture::PlainVideoFile(d));
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.facts.info.layout, kLayoutVideoOnly);
}

TEST(GenericVideoReader, TrackIsEmptyWithTheStart) {
    ScratchDir dir;
    const std::string path = dir.Write("20240102_153012_NF.mp4", fixture::PlainVideoFile({}));
    RecordingFacts facts;
    ASSERT_EQ(ReadRecordingFacts(path, facts), 0);
    TelemetryTrack track;
    // The track is filled with three points beforehand, so the test shows that reading replaces
    // old content rather than leaving it.
    track.gps.resize(3);
    ASSERT_TRUE(ReadTelemetryTrack(path, facts.info, track));
    EXPECT_TRUE(track.gps.empty());
    EXPECT_TRUE(track.accel.empty());
    // startMs is the start time in seconds × 1000. The name gives a nonzero start, which rules out
    // a track that merely left it at 0.
    EXPECT_EQ(track.startMs, facts.info.startTime * 1000);
    EXPECT_NE(track.startMs, 0);
}
