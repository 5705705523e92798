// norvik-tool on a card of the NMEA families: scanned, grouped into drives, tracks and events read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "tests/core/TestFiles.h"
#include "tools/fixture/NmeaFixture.h"

using namespace testfiles;
using nlohmann::json;

namespace {

// Runs the built tool with a command and one quoted argument, discarding stderr and collecting all
// of stdout. It returns the exit code and the parsed JSON. The code is -1 when popen fails or the
// child did not exit normally. Parsing with exceptions off yields a discarded value on bad output
// instead of throwing.
std::pair<int, json> Tool(const std::string& command, const std::string& argument) {
    const std::string line = std::string("'") + NORVIK_TOOL_PATH + "' " + command + " '" + argument + "' 2>/dev/null";
    std::string out;
    FILE* p = popen(line.c_str(), "r");
    if (!p) return {-1, {}};
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    // `pclose` gives the wait status, which `WIFEXITED` and `WEXITSTATUS` unpack.
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, json::parse(out, nullptr, false)};
}

// One 60-second drive of the given variant starting at `start`, with or without a braking event.
fixture::NmeaDrive Drive(fixture::NmeaVariant variant, CalendarFields start, bool brake) {
    fixture::NmeaDrive d;
    d.variant = variant;
    d.seconds = 60;
    d.start = start;
    d.brakeEvent = brake;
    return d;
}

// Each test gets a fresh scratch card: `SetUp` writes four recordings under DCIM, one per variant,
// plus one text file. `zone` is held for the fixture's whole lifetime.
class NmeaCard : public ::testing::Test {
protected:
    void SetUp() override {
        using fixture::NmeaVariant;
        dir.MakeDir("DCIM");
        // A drive of two minutes (in the boxes, then beside), an hour later a text-track recording, then one
        // with an NMEA file beside it.
        fixture::WriteNmeaRecording(dir.File("DCIM/20240102_153012_NF.mp4"),
                                    Drive(NmeaVariant::Boxes, {2024, 1, 2, 15, 30, 12}, true));
        // It starts 60 s after the first, which lasts 60 s, so the two abut. The scan groups them
        // as one drive: entryCount 2, 120000 ms in all.
        fixture::WriteNmeaRecording(dir.File("DCIM/20240102_153112_NF.mp4"),
                                    Drive(NmeaVariant::BoxesBeside, {2024, 1, 2, 15, 31, 12}, false));
        fixture::WriteNmeaRecording(dir.File("DCIM/MOVI0001.MOV"),
                                    Drive(NmeaVariant::TextTrack, {2024, 1, 2, 16, 40, 0}, false));
        fixture::WriteNmeaRecording(dir.File("DCIM/20240102_180000.mp4"),
                                    Drive(NmeaVariant::TextBeside, {2024, 1, 2, 18, 0, 0}, false));
        // Not a recording, so the scan must still list only four entries.
        dir.Write("DCIM/NOTE0001.TXT", {'h', 'i', '\n'});  // a text file that is no recording
    }
    const TimeZone zone{"UTC0"};
    ScratchDir dir;
};

TEST_F(NmeaCard, ScanListsEveryFamilyAndGroupsTheDrive) {
    const auto [code, scan] = Tool("scan", dir.Path());
    ASSERT_EQ(code, 0);
    ASSERT_EQ(scan["entries"].size(), 4u) << scan.dump(1);
    std::vector<std::pair<std::string, int>> listed;
    for (const json& e : scan["entries"]) {
        listed.emplace_back(e["fileName"], e["layout"]);
        EXPECT_EQ(e["durationMs"], 60000);
        EXPECT_EQ(e["width"], 1920);
    }
    // The expected order follows start time (15:30:12, 15:31:12, 16:40, 18:00), not file name,
    // since "MOVI0001.MOV" would sort after the dated names. Both box variants report layout 4,
    // and both text variants report layout 5.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"20240102_153012_NF.mp4", 4},
                                                                {"20240102_153112_NF.mp4", 4},
                                                                {"MOVI0001.MOV", 5},
                                                                {"20240102_180000.mp4", 5}}));
    EXPECT_EQ(scan["entries"][0]["startTime"], UtcSeconds(2024, 1, 2, 15, 30, 12));
    EXPECT_EQ(scan["entries"][2]["startTime"], UtcSeconds(2024, 1, 2, 16, 40, 0));
    // Three groups: the abutting pair, then the 16:40 and 18:00 recordings each alone.
    ASSERT_EQ(scan["groups"].size(), 3u);
    EXPECT_EQ(scan["groups"][0]["entryCount"], 2);
    EXPECT_EQ(scan["groups"][0]["totalDurationMs"], 120000);
}

TEST_F(NmeaCard, TrackOfEachFamily) {
    for (const char* name : {"20240102_153012_NF.mp4", "20240102_153112_NF.mp4", "MOVI0001.MOV", "20240102_180000.mp4"}) {
        const auto [code, track] = Tool("track", dir.File(std::string("DCIM/") + name));
        ASSERT_EQ(code, 0) << name;
        ASSERT_EQ(track["gps"].size(), 60u) << name;
        EXPECT_FALSE(track["gps"][0]["fix"]) << name;  // the receiver's first second has no fix
        EXPECT_TRUE(track["gps"][1]["fix"]) << name;
        EXPECT_NEAR(track["gps"][1]["latitude"].get<double>(), 59.436962, 1e-6) << name;
        EXPECT_NEAR(track["gps"][1]["speedKmh"].get<double>(), 36, 0.01) << name;
        EXPECT_EQ(track["gps"][1]["altitude"], 31.5) << name;
        const bool accelerometer = std::string(name).find("_NF") != std::string::npos;
        // Only the two "_NF" recordings carry accelerometer records: 600 of them over 60 s, that
        // is, 10 a second.
        EXPECT_EQ(track["gsensor"].size(), accelerometer ? 600u : 0u) << name;
    }
}

// Only the first drive is written with a braking event, so exactly one event is expected.
TEST_F(NmeaCard, EventsFindTheBraking) {
    const auto [code, events] = Tool("events", dir.Path());
    ASSERT_EQ(code, 0);
    ASSERT_EQ(events.size(), 1u) << events.dump(1);
    EXPECT_EQ(events[0]["recording"], "DCIM/20240102_153012_NF.mp4");
    EXPECT_EQ(events[0]["kind"], "braking");
    EXPECT_EQ(events[0]["timeMs"], 30000);
    // The start is 15:30:12 and the event is 30000 ms in, so 15:30:42. Local time equals UTC here.
    EXPECT_EQ(events[0]["localTime"], "2024-01-02 15:30:42");
    EXPECT_NEAR(events[0]["peakG"].get<double>(), 0.906, 0.001);
}

}  // namespace
