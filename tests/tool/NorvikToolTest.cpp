// norvik-tool run as a program on fixture files: its JSON and its exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "tests/core/TestFiles.h"

using namespace testfiles;
using nlohmann::json;

namespace {

// Holds what the tool printed on standard output and its exit status; exitCode stays -1 when the
// pipe cannot be opened or the tool did not exit normally, a value the tool itself never returns
// in these tests.
struct ToolRun {
    int exitCode = -1;
    std::string out;
};

// Runs the tool with the arguments (each quoted for the shell); standard error is dropped.
ToolRun Tool(const std::vector<std::string>& args) {
    // The tool path is single-quoted like the arguments, so spaces in the build directory do not
    // split the command.
    std::string command = std::string("'") + NORVIK_TOOL_PATH + "'";
    for (const std::string& a : args) {
        command += " '";
        // Inside single quotes the shell cannot escape a quote, so each one closes the quote, adds
        // an escaped quote and reopens it: it's becomes 'it'\''s'.
        for (char c : a) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += "'";
    }
    // Only standard output is captured, so diagnostics on standard error cannot break the JSON
    // that Parsed reads.
    command += " 2>/dev/null";
    ToolRun r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
    const int status = pclose(p);
    // A tool killed by a signal has no exit code; it is reported as -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// json::parse throws on output that is not JSON, which fails the test that called it.
json Parsed(const ToolRun& r) { return json::parse(r.out); }

// Two block samples: the first has a fix and an altitude, the second has no fix and lies south and
// west, written as degrees and minutes with a sign. The two three-axis G readings make the 6 bytes
// the info test expects.
fixture::MovDesc AtomFile() {
    fixture::MovDesc d;
    d.width = 1280;
    d.height = 720;
    d.duration = 45000;
    d.idit = "2014-07-30 18:05:09";
    d.gps = {fixture::BlockSample(3541.1234, 13944.5678, 52, 45, true, {2014, 7, 30, 18, 5, 9}),
             fixture::BlockSample(-3541.5, -5830.25, 0, 179, false, {2014, 7, 30, 18, 5, 10})};
    d.gps[0].altitude = 38;
    d.gsensor = {{1, -2, 3}, {-128, 127, 64}};
    d.gpsAttr[0] = 1;
    d.gsensorAttr[0] = 10;
    d.gsensorAttr[1] = 2;
    d.gsensorAttr[3] = 9;
    return d;
}

TEST(NorvikToolInfo, AtomKind) {
    // The idit text carries no zone; with the zone set to UTC0 its start time equals UtcSeconds of
    // the same fields.
    const TimeZone zone("UTC0");
    ScratchDir dir;
    fixture::BuiltMov built;
    // Build fills built with the payload offsets, so the test follows the fixture's layout instead
    // of fixed numbers.
    const std::vector<uint8_t> bytes = Build(AtomFile(), &built);
    const ToolRun r = Tool({"info", dir.Write("FILE0001.MOV", bytes)});
    ASSERT_EQ(r.exitCode, 0);
    const json j = Parsed(r);
    EXPECT_EQ(j["accepted"], true);
    EXPECT_EQ(j["layout"], 0);
    EXPECT_EQ(j["width"], 1280);
    EXPECT_EQ(j["height"], 720);
    EXPECT_EQ(j["durationMs"], 45000);
    EXPECT_EQ(j["startTime"], UtcSeconds(2014, 7, 30, 18, 5, 9));
    EXPECT_EQ(j["fileSize"], bytes.size());
    EXPECT_EQ(j["gpsOffset"], built.gpsPayloadOffset);
    EXPECT_EQ(j["gpsSize"], 64);
    EXPECT_EQ(j["gsensorOffset"], built.gsensorPayloadOffset);
    EXPECT_EQ(j["gsensorSize"], 6);
    EXPECT_EQ(j["gpsAttr"], json::array({1, 0, 0, 0}));
    EXPECT_EQ(j["gsensorAttr"], json::array({10, 2, 0, 9}));
    EXPECT_EQ(j["metaChunks"], json::array());
}

TEST(NorvikToolInfo, MetaTrackKind) {
    ScratchDir dir;
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    // The creation time is stored from the 1904 epoch; info reports it back in Unix seconds.
    d.creationTime1904 = fixture::To1904(1400000000);
    d.chunks.resize(3);
    fixture::BuiltMov built;
    const ToolRun r = Tool({"info", dir.Write("FILE0001.MOV", Build(d, &built))});
    ASSERT_EQ(r.exitCode, 0);
    const json j = Parsed(r);
    EXPECT_EQ(j["layout"], 1);
    EXPECT_EQ(j["startTime"], 1400000000);
    // The meta-track kind reports no GPS payload offset; its data is found through the metaChunks
    // offsets checked below.
    EXPECT_EQ(j["gpsOffset"], 0);
    EXPECT_EQ(j["gpsAttr"], json::array({5, 0, 0, 0}));
    EXPECT_EQ(j["gsensorAttr"], json::array({5, 8, 2, 1}));
    ASSERT_EQ(j["metaChunks"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(j["metaChunks"][i]["index"], i);
        EXPECT_EQ(j["metaChunks"][i]["offset"], built.chunkOffsets[size_t(i)]);
    }
}

TEST(NorvikToolInfo, RejectedAndUsage) {
    ScratchDir dir;
    // Three bytes are no recording, yet the tool still prints a JSON answer along with exit code
    // 1.
    const ToolRun rejected = Tool({"info", dir.Write("FILE0001.MOV", {1, 2, 3})});
    EXPECT_EQ(rejected.exitCode, 1);
    EXPECT_EQ(Parsed(rejected), json({{"accepted", false}}));
    EXPECT_EQ(Tool({"info", dir.File("missing.MOV")}).exitCode, 1);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Wrong argument counts and an unknown command exit with 2; --help, on its own or after a
    // command, exits with 0 and prints the usage text.
    const Case cases[] = {
        {{}, 2},         {{"info"}, 2},           {{"info", "a", "b"}, 2}, {{"frobnicate", "x"}, 2},
        {{"--help"}, 0}, {{"info", "--help"}, 0}, {{"scan", "--help"}, 0}, {{"track", "--help"}, 0},
        {{"scan"}, 2},   {{"track"}, 2}};
    for (const Case& c : cases) {
        const ToolRun r = Tool(c.args);
        // The first argument and the count name the failing case; args can be empty, so args[0] is
        // read only when present.
        EXPECT_EQ(r.exitCode, c.exitCode) << (c.args.empty() ? "" : c.args[0]) << " " << c.args.size();
        if (c.exitCode == 0) {
            EXPECT_NE(r.out.find("usage: norvik-tool"), std::string::npos);
        }
    }
}

TEST(NorvikToolScan, EntriesGroupsRows) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    // The start times do not follow the file numbers, but the entries are expected in the order
    // FILE0001, FILE0002, EVGS0003.
    const char* texts[] = {"2014-07-30 10:00:45", "2014-07-30 10:00:00", "2014-07-30 11:00:00"};
    const char* paths[] = {"DCIM/FILE0002.MOV", "DCIM/FILE0001.MOV", "EVENT/EVGS0003.MOV"};
    for (int i = 0; i < 3; ++i) {
        fixture::MovDesc d = AtomFile();
        d.idit = texts[i];
        dir.Write(paths[i], Build(d));
    }
    // The text file is counted in scanned, which comes to 4, but does not become an entry.
    dir.Write("DCIM/notes.txt", {1});
    const ToolRun r = Tool({"scan", dir.Path()});
    ASSERT_EQ(r.exitCode, 0);
    const json j = Parsed(r);
    EXPECT_EQ(j["scanned"], 4);
    ASSERT_EQ(j["entries"].size(), 3u);
    EXPECT_EQ(j["entries"][0]["fileName"], "FILE0001.MOV");
    EXPECT_EQ(j["entries"][0]["subFolder"], "DCIM/");
    EXPECT_EQ(j["entries"][0]["startTime"], UtcSeconds(2014, 7, 30, 10, 0, 0));
    EXPECT_EQ(j["entries"][0]["durationMs"], 45000);
    EXPECT_EQ(j["entries"][0]["layout"], 0);
    EXPECT_EQ(j["entries"][0]["width"], 1280);
    EXPECT_EQ(j["entries"][0]["height"], 720);
    EXPECT_EQ(j["entries"][0]["lockFlags"], 0);
    EXPECT_EQ(j["entries"][1]["fileName"], "FILE0002.MOV");
    EXPECT_EQ(j["entries"][2]["subFolder"], "EVENT/");
    // Every file is built from AtomFile with idit texts of the same length, so the test expects
    // the two-file group to total exactly twice this size.
    const uint64_t size = j["entries"][0]["fileSize"];
    EXPECT_GT(size, 0u);
    ASSERT_EQ(j["groups"].size(), 2u);
    // FILE0001 runs 45 s from 10:00:00 up to FILE0002's start, and the two form group 0 of 90000
    // ms; the EVENT recording an hour later starts group 1.
    EXPECT_EQ(j["groups"][0], json({{"groupIndex", 0},
                                    {"firstEntry", 0},
                                    {"entryCount", 2},
                                    {"totalDurationMs", 90000},
                                    {"totalSize", 2 * size},
                                    {"lockFlags", 0}}));
    EXPECT_EQ(j["groups"][1]["firstEntry"], 2);
    ASSERT_EQ(j["rows"].size(), 3u);
    EXPECT_EQ(j["rows"][1], json({{"groupIndex", 0}, {"indexInGroup", 1}, {"entryIndex", 1}}));
    EXPECT_EQ(j["rows"][2], json({{"groupIndex", 1}, {"indexInGroup", 0}, {"entryIndex", 2}}));
}

TEST(NorvikToolScan, EmptyMissingAndOddNames) {
    ScratchDir dir;
    const ToolRun empty = Tool({"scan", dir.Path()});
    ASSERT_EQ(empty.exitCode, 0);
    EXPECT_EQ(Parsed(empty), json({{"scanned", 0},
                                   {"entries", json::array()},
                                   {"groups", json::array()},
                                   {"rows", json::array()}}));
    EXPECT_EQ(Tool({"scan", dir.File("missing")}).exitCode, 1);
    // A folder name that is not UTF-8 still gives a JSON answer listing the recording.
    dir.Write("\xff\xfe/FILE0001.MOV", Build(AtomFile()));
    const ToolRun odd = Tool({"scan", dir.Path()});
    ASSERT_EQ(odd.exitCode, 0);
    const json j = Parsed(odd);
    ASSERT_EQ(j["entries"].size(), 1u);
    EXPECT_EQ(j["entries"][0]["fileName"], "FILE0001.MOV");
    EXPECT_EQ(j["entries"][0]["subFolder"], "\xef\xbf\xbd\xef\xbf\xbd/");
}

TEST(NorvikToolTrack, AtomKindPositionsInDegrees) {
    ScratchDir dir;
    const ToolRun r = Tool({"track", dir.Write("FILE0001.MOV", Build(AtomFile()))});
    ASSERT_EQ(r.exitCode, 0);
    const json j = Parsed(r);
    EXPECT_EQ(j["gpsRate"], 1);
    ASSERT_EQ(j["gps"].size(), 2u);
    const json& a = j["gps"][0];
    // Block samples hold degrees times 100 plus minutes: 3541.1234 means 35° plus 41.1234 minutes.
    EXPECT_NEAR(a["latitude"].get<double>(), 35 + 41.1234 / 60, 1e-12);
    EXPECT_NEAR(a["longitude"].get<double>(), 139 + 44.5678 / 60, 1e-12);
    EXPECT_EQ(a["altitude"], 38);
    EXPECT_EQ(a["speedKmh"], 52);
    // The track output doubles the heading given to BlockSample: 45 gives 90, and 179 gives 358.
    EXPECT_EQ(a["heading"], 90);
    EXPECT_EQ(a["fix"], true);
    const json& b = j["gps"][1];
    EXPECT_NEAR(b["latitude"].get<double>(), -(35 + 41.5 / 60), 1e-12);
    EXPECT_NEAR(b["longitude"].get<double>(), -(58 + 30.25 / 60), 1e-12);
    EXPECT_EQ(b["heading"], 358);
    EXPECT_EQ(b["fix"], false);
    EXPECT_EQ(j["gsensor"], json::parse("[[1,-2,3],[-128,127,64]]"));
}

// A fix flag alone is no fix: a block sample at 200 degrees or more (the camera's mark of none), out of
// range after conversion or at 0°,0° has no usable position.
TEST(NorvikToolTrack, BlockSampleWithoutUsablePositionHasNoFix) {
    struct Case {
        double lat, lon;
        bool flag, fix;
    };
    // 20000.0 is 200 degrees, the camera's mark for no position; 19999.99 is 199° plus 99.99
    // minutes, over 200° and so out of range after conversion; the last case shows that south and
    // west with a fix flag still count as usable.
    const Case cases[] = {{3541.1234, 13944.5678, true, true},   {20000.0, 13944.5678, true, false},
                          {3541.1234, 20000.0, true, false},     {19999.99, 19999.99, true, false},
                          {3541.1234, 13944.5678, false, false}, {0, 0, true, false},
                          {-3541.1234, -5830.25, true, true}};
    ScratchDir dir;
    fixture::MovDesc d = AtomFile();
    d.gps.clear();
    for (const Case& c : cases) d.gps.push_back(fixture::BlockSample(c.lat, c.lon, 50, 0, c.flag, {2014, 7, 30, 18, 5, 9}));
    const ToolRun r = Tool({"track", dir.Write("FILE0001.MOV", Build(d))});
    ASSERT_EQ(r.exitCode, 0);
    const json j = Parsed(r);
    ASSERT_EQ(j["gps"].size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(j["gps"][i]["fix"], cases[i].fix) << i;
}

TEST(NorvikToolTrack, MetaTrackKindAndErrors) {
    ScratchDir dir;
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    d.chunks.resize(2);
    // 35411234 over 10000 is 3541.1234, the same degrees-and-minutes value as the atom file, so
    // the expected latitude is the same.
    d.chunks[0].latNum = 35411234;
    d.chunks[0].latDen = 10000;
    d.chunks[0].speedNum = 10;
    // Heading is stored as half the angle: 7 is reported as 14.
    d.chunks[0].headingHalf = 7;
    d.chunks[0].x = -3;
    // A status of 2 gives no fix, as the second gps entry checks.
    d.chunks[1].gpsStatus = 2;
    // Without a G reading in this chunk, gsensor holds only the first chunk's triple.
    d.chunks[1].gsensorPresent = 0;
    const ToolRun r = Tool({"track", dir.Write("FILE0001.MOV", Build(d))});
    ASSERT_EQ(r.exitCode, 0);
    const json j = Parsed(r);
    // The meta-track kind reports 5 GPS samples a second, the atom file 1.
    EXPECT_EQ(j["gpsRate"], 5);
    ASSERT_EQ(j["gps"].size(), 2u);
    EXPECT_NEAR(j["gps"][0]["latitude"].get<double>(), 35 + 41.1234 / 60, 1e-12);
    EXPECT_EQ(j["gps"][0]["speedKmh"], 14);
    EXPECT_EQ(j["gps"][0]["heading"], 14);
    EXPECT_EQ(j["gps"][0]["fix"], true);
    EXPECT_EQ(j["gps"][1]["fix"], false);
    EXPECT_EQ(j["gsensor"], json::parse("[[-3,0,0]]"));
    // Four bytes with no boxes are rejected with exit code 1, the same code as a missing file.
    EXPECT_EQ(Tool({"track", dir.Write("FILE0002.MOV", {0, 0, 0, 8})}).exitCode, 1);
    EXPECT_EQ(Tool({"track", dir.File("missing.MOV")}).exitCode, 1);
}

}  // namespace
