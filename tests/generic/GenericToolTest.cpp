// norvik-tool on a card of another camera's videos next to a drive of the first camera: listed, grouped
// by the times in their names, padlocked by their marks, the drive's offset from UTC where the
// telemetry carries UTC, and "info" naming what it found in a file it reads and in one it cannot.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "tests/core/TestFiles.h"
#include "tools/fixture/PlainVideo.h"

using namespace testfiles;
using nlohmann::json;

namespace {

struct ToolRun {
    int exitCode = -1;
    json out;
};

ToolRun Tool(const std::string& command, const std::string& path) {
    const std::string line = std::string("'") + NORVIK_TOOL_PATH + "' " + command + " '" + path + "' 2>/dev/null";
    ToolRun r;
    FILE* p = popen(line.c_str(), "r");
    if (!p) return r;
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) text.append(buffer, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = json::parse(text, nullptr, false);
    return r;
}

fixture::MetaChunk FixAt(int minute, int second) {
    fixture::MetaChunk c;
    c.latNum = 4152, c.lonNum = -8738;
    c.utcYear = 24, c.utcMonth = 1, c.utcDay = 2;
    c.utcHour = 8, c.utcMinute = minute, c.utcSecond = second;
    return c;
}

}  // namespace

class GenericCard : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::PlainVideoDesc d;
        d.duration = 60000;
        // Two drives of another camera: three minutes from 15:30:12 and one at 16:00:00.
        for (const char* name : {"DCIM/Normal/20240102_153012_NF.mp4", "DCIM/Normal/20240102_153112_NF.mp4",
                                 "DCIM/Event/20240102_153212_EF.mp4", "DCIM/Normal/20240102_160000_MR.mp4"})
            dir.Write(name, fixture::PlainVideoFile(d));
        // The first camera's meta-track drive at 10:00 on its clock, whose records say 08:00 UTC.
        fixture::MovDesc m;
        m.kind = fixture::Kind::MetaTrack;
        m.creationTime1904 = fixture::To1904(UtcSeconds(2024, 1, 2, 10, 0, 0));
        m.chunks = {FixAt(0, 0), FixAt(0, 1)};
        m.chunks[1].x = 100;  // a knock
        dir.Write("DCIM/MOVIE/NORM0001.MOV", Build(m));
        const std::string text = "notes\n";
        dir.Write("DCIM/Normal/20240102_170000_NF.mp4", {text.begin(), text.end()});
    }

    const TimeZone zone{"UTC0"};
    ScratchDir dir;
};

TEST_F(GenericCard, ScanListsGroupsAndPadlocksThemAndGivesTheOffsetWhereTheTelemetryHasUtc) {
    const ToolRun r = Tool("scan", dir.Path());
    ASSERT_EQ(r.exitCode, 0);
    const json& entries = r.out.at("entries");
    ASSERT_EQ(entries.size(), 5u);  // the text file is not a video
    struct Expected {
        const char* name;
        int layout, lockFlags;
        int64_t start;
    };
    const Expected expected[] = {
        {"NORM0001.MOV", 1, 0, UtcSeconds(2024, 1, 2, 10, 0, 0)},
        {"20240102_153012_NF.mp4", 6, 0, UtcSeconds(2024, 1, 2, 15, 30, 12)},
        {"20240102_153112_NF.mp4", 6, 0, UtcSeconds(2024, 1, 2, 15, 31, 12)},
        {"20240102_153212_EF.mp4", 6, 1, UtcSeconds(2024, 1, 2, 15, 32, 12)},
        {"20240102_160000_MR.mp4", 6, 2, UtcSeconds(2024, 1, 2, 16, 0, 0)},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(entries[i].at("fileName"), expected[i].name);
        EXPECT_EQ(entries[i].at("layout"), expected[i].layout) << expected[i].name;
        EXPECT_EQ(entries[i].at("lockFlags"), expected[i].lockFlags) << expected[i].name;
        EXPECT_EQ(entries[i].at("startTime"), expected[i].start) << expected[i].name;
    }
    const json& groups = r.out.at("groups");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].at("utcOffset"), "+02:00");
    EXPECT_EQ(groups[0].at("utcOffsetMinutes"), 120);
    EXPECT_EQ(groups[1].at("entryCount"), 3);
    EXPECT_EQ(groups[1].at("lockFlags"), 1);
    EXPECT_EQ(groups[1].at("utcOffset"), nullptr);
    EXPECT_EQ(groups[2].at("entryCount"), 1);
    EXPECT_EQ(groups[2].at("lockFlags"), 2);
}

TEST_F(GenericCard, InfoNamesTheBoxesAndTracksOfAReadFileAndOfARejectedOne) {
    const ToolRun ok = Tool("info", dir.File("DCIM/Normal/20240102_153012_NF.mp4"));
    ASSERT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out.at("reader"), "video-only");
    EXPECT_EQ(ok.out.at("layout"), 6);
    const auto found = ok.out.at("found").get<std::vector<std::string>>();
    for (const char* box : {"ftyp", "mdat", "moov", "moov:mvhd", "trak:vide:avc1", "trak:soun:mp4a"})
        EXPECT_NE(std::find(found.begin(), found.end(), box), found.end()) << box;

    // A movie without a video track is no recording; its boxes are still named for a report.
    fixture::PlainVideoDesc sound;
    sound.withVideo = false;
    const std::string soundOnly = dir.Write("sound.mp4", fixture::PlainVideoFile(sound));
    const ToolRun rejected = Tool("info", soundOnly);
    EXPECT_EQ(rejected.exitCode, 1);
    EXPECT_EQ(rejected.out.at("accepted"), false);
    EXPECT_EQ(rejected.out.at("found"), json({"ftyp", "free", "mdat", "moov"}));
}

TEST_F(GenericCard, TrackAndEventsOfAVideoWithoutTelemetry) {
    const ToolRun track = Tool("track", dir.File("DCIM/Normal/20240102_153012_NF.mp4"));
    ASSERT_EQ(track.exitCode, 0);
    EXPECT_TRUE(track.out.at("gps").empty());
    EXPECT_TRUE(track.out.at("gsensor").empty());
    const ToolRun events = Tool("events", dir.Path());
    ASSERT_EQ(events.exitCode, 0);
    ASSERT_EQ(events.out.size(), 1u);  // the knock of the first camera's drive only
    EXPECT_EQ(events.out[0].at("recording"), "DCIM/MOVIE/NORM0001.MOV");
}
