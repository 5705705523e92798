// norvik-tool clip run as a program: the folder it prints, and its exit codes.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/ClipSpan.h"
#include "tests/export/ClipFixture.h"
#include "tests/safety/CardSnapshot.h"

using namespace cliptest;
namespace fs = std::filesystem;

namespace {

class ClipTool : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_root = TemporaryFolder("clip-tool");
        s_card = BuildFixtureCard(s_root + "card/");
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }

    static int Tool(const std::vector<std::string>& args, std::string* out = nullptr) {
        std::string command = Quoted(NORVIK_TOOL_PATH) + " clip";
        for (const std::string& a : args) command += " " + Quoted(a);
        int status = -1;
        const std::string printed = cliptest::Run(command, &status);
        if (out) *out = printed;
        return status;
    }
    static std::string Local(int64_t ms) { return LocalTimeText(ms); }

    static inline std::string s_root;
    static inline FixtureCard s_card;
};

TEST_F(ClipTool, WritesTheFolderAndPrintsItsPath) {
    const std::string out = TemporaryFolder("clip-tool-out");
    std::string printed;
    ASSERT_EQ(Tool({s_card.root, "--from", Local(s_card.atomsStartMs + 2000), "--to",
                    Local(s_card.atomsStartMs + 6000), "--out", out},
                   &printed),
              0);
    const std::string folder = out + "NORM0001_2026_05_16_09-12-06";
    EXPECT_EQ(printed, folder + "\n");
    for (const char* file : {"clip.mp4", "track.gpx", "track.kml", "telemetry.csv", "manifest.json"})
        EXPECT_TRUE(fs::is_regular_file(folder + "/" + file)) << file;
    fs::remove_all(out);
}

// The same start second again, even with another end: a folder of its own, the earlier ones kept.
TEST_F(ClipTool, AnotherClipOfTheSameSecondGetsItsOwnFolder) {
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
    EXPECT_EQ(Sha256sum(folder + "/manifest.json"), manifests[0]);
    EXPECT_EQ(Sha256sum(folder + " (2)/manifest.json"), manifests[1]);
    EXPECT_NE(manifests[0], manifests[1]);
    fs::remove_all(out);
}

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
    EXPECT_TRUE(fs::is_empty(out));
    fs::remove_all(out);
}

}  // namespace
