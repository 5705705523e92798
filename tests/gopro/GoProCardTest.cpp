// A card of GoPro recordings end to end: chapters of one video as one drive in chapter order,
// norvik-tool's scan, track and events on it, and a clip that keeps the telemetry track for other tools.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "catalogue/CRecordingCatalog.h"
#include "catalogue/ChapterNames.h"
#include "export/StreamCopy.h"
#include "telemetry/GoProReader.h"
#include "telemetry/ReaderRegistry.h"
#include "tests/core/TestFiles.h"
#include "tests/gopro/ExifToolCopies.h"
#include "tools/fixture/GoProFixture.h"

using namespace testfiles;
using nlohmann::json;

namespace {

std::pair<int, std::string> Tool(const std::string& args) {
    const std::string command = std::string("'") + NORVIK_TOOL_PATH + "' " + args + " 2>/dev/null";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return {-1, {}};
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The path of a file in the scratch folder, its folders made.
std::string Place(const ScratchDir& dir, const std::string& name) {
    dir.MakeDir(name.substr(0, name.rfind('/')));
    return dir.File(name);
}

void Write(const ScratchDir& dir, const std::string& name, int seconds, CalendarFields start) {
    fixture::GoProDesc d = fixture::GoProDrive(seconds, false, 5, 20);
    d.start = start;
    fixture::WriteGoPro(Place(dir, name), d);
}

TEST(GoProChapters, NamesTable) {
    const struct {
        const char* name;
        const char* video;  // "" for no chapter
        int chapter;
    } cases[] = {
        {"GOPR0123.MP4", "P0123.MP4", 0}, {"GP010123.MP4", "P0123.MP4", 1}, {"gp020123.mp4", "P0123.MP4", 2},
        {"GX010123.MP4", "X0123.MP4", 1}, {"GX120123.MP4", "X0123.MP4", 12}, {"GH010123.MP4", "H0123.MP4", 1},
        {"GH010123.LRV", "H0123.LRV", 1}, {"GP000123.MP4", "", 0},          {"GX01012.MP4", "", 0},
        {"GXA10123.MP4", "", 0},          {"FILE0001.MOV", "", 0},          {"GQ010123.MP4", "", 0},
        {"GX0101234.MP4", "", 0},         {"GOPRO123.MP4", "", 0},
    };
    for (const auto& c : cases) {
        const auto chapter = ChapterOf(c.name);
        EXPECT_EQ(chapter.has_value(), *c.video != 0) << c.name;
        if (!chapter) continue;
        EXPECT_EQ(chapter->video, c.video) << c.name;
        EXPECT_EQ(chapter->chapter, c.chapter) << c.name;
    }
}

// Chapters whose times the gap rule would cut (a later chapter carrying the first one's creation time,
// or one far off) stay one drive in chapter order; other videos are drives of their own.
TEST(GoProChapters, ChaptersOfOneVideoAreOneDriveInChapterOrder) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    Write(dir, "DCIM/100GOPRO/GX030007.MP4", 4, {2024, 1, 2, 9, 0, 0});   // a clock far off
    Write(dir, "DCIM/100GOPRO/GX020007.MP4", 4, {2024, 1, 2, 10, 0, 0});  // the first chapter's time
    Write(dir, "DCIM/100GOPRO/GX010007.MP4", 4, {2024, 1, 2, 10, 0, 0});
    Write(dir, "DCIM/100GOPRO/GP010009.MP4", 4, {2024, 1, 2, 11, 0, 0});
    Write(dir, "DCIM/100GOPRO/GOPR0009.MP4", 4, {2024, 1, 2, 11, 0, 0});
    Write(dir, "DCIM/100GOPRO/GX010008.MP4", 4, {2024, 1, 2, 10, 30, 0});
    Write(dir, "DCIM/101GOPRO/GX020007.MP4", 4, {2024, 1, 2, 12, 0, 0});  // another folder: another video

    const auto [code, out] = Tool("scan '" + dir.Path() + "'");
    ASSERT_EQ(code, 0);
    const json scan = json::parse(out);
    std::vector<std::string> names;
    for (const auto& e : scan["entries"]) {
        names.push_back(e["subFolder"].get<std::string>() + e["fileName"].get<std::string>());
        EXPECT_EQ(e["layout"], kLayoutGoPro);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DCIM/100GOPRO/GX010007.MP4", "DCIM/100GOPRO/GX020007.MP4",
                                               "DCIM/100GOPRO/GX030007.MP4", "DCIM/100GOPRO/GX010008.MP4",
                                               "DCIM/100GOPRO/GOPR0009.MP4", "DCIM/100GOPRO/GP010009.MP4",
                                               "DCIM/101GOPRO/GX020007.MP4"}));
    std::vector<std::pair<int, int>> groups;  // first entry, entry count
    for (const auto& g : scan["groups"]) groups.emplace_back(g["firstEntry"], g["entryCount"]);
    EXPECT_EQ(groups, (std::vector<std::pair<int, int>>{{0, 3}, {3, 1}, {4, 2}, {6, 1}}));
}

// norvik-tool reads a GoPro card like any other: the track with its fixes and readings, the braking.
TEST(GoProCard, NorvikToolTrackAndEvents) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    fixture::GoProDesc d = fixture::GoProDrive(8, true, 10, 50);
    fixture::WriteGoPro(Place(dir, "DCIM/100GOPRO/GX010001.MP4"), d);

    const auto [trackCode, trackOut] = Tool("track '" + dir.File("DCIM/100GOPRO/GX010001.MP4") + "'");
    ASSERT_EQ(trackCode, 0);
    const json track = json::parse(trackOut);
    ASSERT_EQ(track["gps"].size(), 80u);
    EXPECT_EQ(track["gsensor"].size(), 400u);
    const json& fix = track["gps"][12];
    EXPECT_EQ(fix["timeMs"], 1200);
    EXPECT_NEAR(fix["latitude"].get<double>(), d.payloads[1].fixes[2].latitude, 1e-7);
    EXPECT_NEAR(fix["longitude"].get<double>(), d.payloads[1].fixes[2].longitude, 1e-7);
    EXPECT_NEAR(fix["speedKmh"].get<double>(), 36, 1e-6);
    EXPECT_EQ(fix["fix"], true);
    EXPECT_NEAR(fix["altitude"].get<double>(), 410.5, 1e-9);
    // Gravity on the first stored axis: 9.81 m/s² is 16 of 128 steps of 8 g.
    EXPECT_EQ(track["gsensor"][0][0], 16);

    const auto [eventsCode, eventsOut] = Tool("events '" + dir.Path() + "'");
    ASSERT_EQ(eventsCode, 0);
    const json events = json::parse(eventsOut);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["recording"], "DCIM/100GOPRO/GX010001.MP4");
    EXPECT_EQ(events[0]["kind"], "braking");
    EXPECT_EQ(events[0]["timeMs"], 3000);
    EXPECT_EQ(events[0]["localTime"], "2024-01-02 16:30:15");
}

// A clip of a GoPro recording keeps its gpmd track: ExifTool and the reader find the span's fixes.
TEST(GoProCard, ClipKeepsTheTelemetryTrack) {
    ScratchDir dir;
    fixture::GoProDesc d = fixture::GoProDrive(5, false, 10, 20);
    d.realVideo = true;
    const std::string source = dir.File("GX010001.MP4"), clip = dir.File("clip.mp4");
    fixture::WriteGoPro(source, d);
    const CopyResult copied = CopyStreams({{source, 1000, 3000}}, clip);
    ASSERT_TRUE(copied.ok) << copied.error;
    EXPECT_EQ(copied.firstKeyFrameMs, 1000);

    const gopro_test::EveryEmbedded exif = gopro_test::ReadEveryEmbedded(clip);
    ASSERT_TRUE(exif.ran);
    ASSERT_EQ(exif.docs.size(), 2u);  // the payloads of seconds 1 and 2
    for (size_t i = 0; i < 2; ++i) {
        const auto lat = exif.docs[i].Numbers("GPSLatitude");
        ASSERT_EQ(lat.size(), 10u);
        EXPECT_NEAR(lat[0], d.payloads[1 + i].fixes[0].latitude, 1e-7);
        EXPECT_EQ(exif.docs[i].Numbers("SampleTime").at(0), double(i));
    }
    RecordingFacts facts;
    ASSERT_EQ(ReadRecordingFacts(clip, facts), 0);
    EXPECT_EQ(facts.info.layout, kLayoutGoPro);
    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(clip, facts.info, track));
    ASSERT_EQ(track.gps.size(), 20u);
    EXPECT_NEAR(track.gps[0].latitude, d.payloads[1].fixes[0].latitude, 1e-7);
    EXPECT_EQ(track.gps[10].timeMs, 1000);
}

}  // namespace
