// norvik-tool clip run as a program: the folder it prints, and its exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "export/ClipSpan.h"
#include "tests/export/ClipFixture.h"
#include "tests/safety/CardSnapshot.h"
#include "tools/fixture/RealClip.h"
#include "tools/fixture/TelemetryEncoding.h"

using namespace cliptest;
namespace fs = std::filesystem;

namespace {

// One card is built per suite and shared by every test; each test writes into an output folder of
// its own.
class ClipTool : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_root = TemporaryFolder("clip-tool");
        s_card = BuildFixtureCard(s_root + "card/");
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }

    // Every argument is quoted, so blanks at the start or end of a time reach the tool unchanged.
    // The ExitCodes cases with a leading or trailing space depend on this. Returns -1 when the
    // tool did not exit normally.
    static int Tool(const std::vector<std::string>& args, std::string* out = nullptr) {
        std::string command = Quoted(NORVIK_TOOL_PATH) + " clip";
        for (const std::string& a : args) command += " " + Quoted(a);
        int status = -1;
        const std::string printed = cliptest::Run(command, &status);
        if (out) *out = printed;
        return status;
    }
    // The starts are whole seconds and the offsets used here are too, so the text has no
    // fractional part; under UTC it is what the tool parses back.
    static std::string Local(int64_t ms) { return LocalTimeText(ms); }

    static inline std::string s_root;
    static inline FixtureCard s_card;
};

// A start 2 s after the atom drive's first second makes the clip start in second 06, which the
// folder name carries after the first recording's name.
TEST_F(ClipTool, WritesTheFolderAndPrintsItsPath) {
    const std::string out = TemporaryFolder("clip-tool-out");
    std::string printed;
    ASSERT_EQ(Tool({s_card.root, "--from", Local(s_card.atomsStartMs + 2000), "--to",
                    Local(s_card.atomsStartMs + 6000), "--out", out},
                   &printed),
              0);
    const std::string folder = out + "NORM0001_2026_05_16_09-12-06";
    EXPECT_EQ(printed, folder + "\n");
    // All five outputs must exist as regular files.
    for (const char* file : {"clip.mp4", "track.gpx", "track.kml", "telemetry.csv", "manifest.json"})
        EXPECT_TRUE(fs::is_regular_file(folder + "/" + file)) << file;
    fs::remove_all(out);
}

// The same start second again, even with another end: a folder of its own, the earlier ones kept.
TEST_F(ClipTool, AnotherClipOfTheSameSecondGetsItsOwnFolder) {
    // Three exports with the same start and ends of 6 s, 5 s and 7 s. The first gets the plain
    // name; the later ones get " (2)" and " (3)".
    const std::string out = TemporaryFolder("clip-tool-again");
    const std::string from = Local(s_card.atomsStartMs + 2000);
    const std::string folder = out + "NORM0001_2026_05_16_09-12-06";
    std::vector<std::string> manifests;
    for (const auto& [toMs, expected] : {std::pair{6000, folder}, {5000, folder + " (2)"}, {7000, folder + " (3)"}}) {
        std::string printed;
        ASSERT_EQ(Tool({s_card.root, "--from", from, "--to", Local(s_card.atomsStartMs + toMs), "--out", out},
                       &printed),
                  0);
        EXPECT_EQ(printed, expected + "\n");
        manifests.push_back(Sha256sum(expected + "/manifest.json"));
    }
    // Hashing the manifests again after all three runs shows that no later run rewrote an earlier
    // folder. The differing ends make the first two manifests differ, so a shared folder would
    // have been noticed.
    EXPECT_EQ(Sha256sum(folder + "/manifest.json"), manifests[0]);
    EXPECT_EQ(Sha256sum(folder + " (2)/manifest.json"), manifests[1]);
    EXPECT_NE(manifests[0], manifests[1]);
    fs::remove_all(out);
}

// Exit code 1 for a span that resolves to no single drive and for a missing card; 2 for usage
// errors and for times that are not in full form or do not exist.
TEST_F(ClipTool, ExitCodes) {
    const std::string out = TemporaryFolder("clip-tool-codes");
    const std::string from = Local(s_card.atomsStartMs + 1000);
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const Case cases[] = {
        // across the two drives, or before any recording: 1
        {{s_card.root, "--from", from, "--to", Local(s_card.metaStartMs + 1000), "--out", out}, 1},
        {{s_card.root, "--from", "2020-01-01 00:00:00", "--to", "2020-01-01 00:01:00", "--out", out}, 1},
        {{s_card.root + "missing", "--from", from, "--to", Local(s_card.atomsStartMs + 2000), "--out", out},
         1},
        // usage: 2
        {{s_card.root, "--from", from}, 2},
        {{s_card.root, "--from", "yesterday", "--to", from}, 2},
        {{"--from", from, "--to", from}, 2},
        {{s_card.root, "--from", from, "--to", from, "--bogus"}, 2},
        // times that are not written in full or do not exist: 2, never a neighbouring day
        {{s_card.root, "--from", "2026-04-31 10:00:02", "--to", "2026-05-01 10:00:04", "--out", out}, 2},
        {{s_card.root, "--from", "2026-05-16 09:12:05", "--to", "2026-05-16 09:12:60", "--out", out}, 2},
        {{s_card.root, "--from", "2026-5-16 9:12:5", "--to", "2026-05-16 09:12:08", "--out", out}, 2},
        {{s_card.root, "--from", " " + from, "--to", Local(s_card.atomsStartMs + 3000), "--out", out}, 2},
        {{s_card.root, "--from", from, "--to", Local(s_card.atomsStartMs + 3000) + " ", "--out", out}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Tool(c.args), c.code) << ::testing::PrintToString(c.args);
    // No case, failing with either code, may have written anything into the folder.
    EXPECT_TRUE(fs::is_empty(out));
    fs::remove_all(out);
}

std::string FileText(const std::string& path) {
    // Binary mode, so the text comes back byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The second line of a CSV file: its first row.
std::string FirstRow(const std::string& csv) {
    // With no newline, npos + 1 wraps to 0 and the first line is returned. From "utc,lat\nA,B\nC"
    // the result is "A,B".
    const size_t start = csv.find('\n') + 1;
    return csv.substr(start, csv.find('\n', start) - start);
}

// Two recordings made an hour apart where the clocks go back (Europe/Berlin's rules), both at 02:20:05
// local time: an offset names either one, a plain time the first, and every UTC written is the one the
// recording's fixes give.
TEST(ClipToolRepeatedHour, AnOffsetNamesEitherPassAndTheUtcIsTheRecordings) {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // Two meta-track recordings with the same local start, whose fixes lie an hour apart in UTC.
    const std::string root = TemporaryFolder("clip-tool-autumn");
    fs::create_directories(root + "card/DCIM/MOVIE");
    // The later pass first in the folder; each recording's fixes carry its UTC.
    for (const auto& [name, utcHour] : {std::pair{"NORM0001.MOV", 1}, {"NORM0002.MOV", 0}}) {
        fixture::RealClipDesc d;
        d.kind = fixture::Kind::MetaTrack;
        d.seconds = kSeconds;
        d.width = kWidth;
        d.height = kHeight;
        d.fps = kFps;
        d.start = {2026, 10, 25, 2, 20, 5};
        d.label = name;
        d.roadScene = true;
        for (int k = 0; k < kSeconds * 5; ++k) {
            fixture::MetaFix fix;
            fix.latitude = 52.52 + k * 0.00002;
            fix.longitude = 13.40;
            fix.speedKmh = 40;
            // Five fixes per second: fix k is in second 5 + k / 5.
            fix.utc = {2026, 10, 25, utcHour, 20, 5 + k / 5};
            d.chunks.push_back(fixture::MetaChunkAt(fix, 0, 0, 16));
        }
        fixture::WriteRealClip(root + "card/DCIM/MOVIE/" + name, d);
    }
    // Each case gives the times passed, the recording the manifest must name, the manifest's UTC
    // for the start and its offset. "Z" names the same instant as +01:00, and a time without an
    // offset resolves like +02:00.
    const struct {
        const char *from, *to;
        const char* source;
        const char* utcFrom;
        const char* offset;
    } cases[] = {
        {"2026-10-25 02:20:06+01:00", "2026-10-25 02:20:08+01:00", "NORM0001.MOV", "2026-10-25T01:20:06Z", "+01:00"},
        {"2026-10-25 02:20:06+02:00", "2026-10-25 02:20:08+02:00", "NORM0002.MOV", "2026-10-25T00:20:06Z", "+02:00"},
        {"2026-10-25 01:20:06Z", "2026-10-25 01:20:08Z", "NORM0001.MOV", "2026-10-25T01:20:06Z", "+01:00"},
        {"2026-10-25 02:20:06", "2026-10-25 02:20:08", "NORM0002.MOV", "2026-10-25T00:20:06Z", "+02:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        const std::string out = TemporaryFolder("clip-tool-autumn-out");
        int status = -1;
        const std::string printed =
            cliptest::Run(Quoted(NORVIK_TOOL_PATH) + " clip " + Quoted(root + "card") + " --from " + Quoted(c.from) +
                    " --to " + Quoted(c.to) + " --out " + Quoted(out),
                &status);
        ASSERT_EQ(status, 0);
        // The tool prints the folder path as its first line.
        const std::string folder = printed.substr(0, printed.find('\n'));
        const auto manifest = nlohmann::json::parse(FileText(folder + "/manifest.json"));
        ASSERT_EQ(manifest.at("sources").size(), 1u);
        EXPECT_EQ(manifest.at("sources")[0].at("path"), std::string("DCIM/MOVIE/") + c.source);
        EXPECT_EQ(manifest.at("span").at("from").at("utc"), c.utcFrom);
        EXPECT_EQ(manifest.at("span").at("utcOffset"), c.offset);
        // The rows and points start at the key frame at or before the start, in the same UTC hour.
        const std::string utcMinute = std::string(c.utcFrom).substr(0, 17);
        EXPECT_EQ(FirstRow(FileText(folder + "/telemetry.csv")).substr(0, 17), utcMinute);
        const std::string gpx = FileText(folder + "/track.gpx");
        const size_t point = gpx.find("<trkpt");
        ASSERT_NE(point, std::string::npos);
        // Skips the six characters of "<time>" to compare the first point's UTC text.
        EXPECT_EQ(gpx.substr(gpx.find("<time>", point) + 6, 17), utcMinute);
        fs::remove_all(out);
    }
    std::string help;
    int status = -1;
    help = cliptest::Run(Quoted(NORVIK_TOOL_PATH) + " clip --help", &status);
    EXPECT_EQ(status, 0);
    // The help must state the rule for a plain time, wrapped at exactly that place.
    EXPECT_NE(help.find("a time without an\noffset means its first occurrence"), std::string::npos) << help;
    fs::remove_all(root);
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
}

}  // namespace
