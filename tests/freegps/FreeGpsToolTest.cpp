// A card of freeGPS recordings through norvik-tool: scanned as one drive, its tracks and its events.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "tests/core/TestFiles.h"
#include "tools/fixture/FreeGpsFixture.h"

using namespace testfiles;
using nlohmann::json;
using fixture::FreeGpsFormat;

namespace {

// Runs norvik-tool with one command on one path. The tool path and the argument are each put in
// single quotes, so that spaces in a scratch path reach the tool as one word. Stderr is thrown
// away, so only stdout comes back for JSON parsing. The result is the exit code and the collected
// output.
std::pair<int, std::string> Tool(const std::string& command, const std::string& path) {
    const std::string line = std::string("'") + NORVIK_TOOL_PATH + "' " + command + " '" + path + "' 2>/dev/null";
    std::string out;
    FILE* p = popen(line.c_str(), "r");
    // If the process cannot be started, the result is -1 with empty output, which every caller's
    // ASSERT on the code rejects.
    if (!p) return {-1, {}};
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int status = pclose(p);
    // A tool killed by a signal has no exit status to read, so it gives -1 rather than a code that
    // could pass as 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Two recordings of 20 s back to back, one of each way of finding the boxes; a knock in the second.
TEST(FreeGpsTool, ScanTrackAndEventsOfACard) {
    // With the zone at UTC, the localTime expected at the end is the UTC time of the knock written
    // as a wall clock.
    const TimeZone zone("UTC0");
    ScratchDir dir;
    const int64_t start = UtcSeconds(2023, 5, 14, 9, 30, 0);
    fixture::FreeGpsDesc first;
    first.format = FreeGpsFormat::VantrueS1;
    first.points = fixture::FreeGpsRoute(20, 48.137154, 11.576124, {2023, 5, 14, 9, 30, 0});
    first.creationTime = start;
    dir.Write("DCIM/Movie/NVTK0001.MP4", fixture::BuildFreeGpsMov(first));
    fixture::FreeGpsDesc second;
    second.format = FreeGpsFormat::WalkedDoubles;
    second.points = fixture::FreeGpsRoute(20, 48.141354, 11.579524, {2023, 5, 14, 9, 30, 20});
    // The sideways reading of 1.8 g at point 12 is the only knock on the card, so events must
    // report exactly one.
    second.points[12].accelG = {0.1, 1.8, 1.0};
    // The first recording ends at start + 20 s (20 points at 1 Hz), so the second begins with no
    // gap and both must fall into a single group.
    second.creationTime = start + 20;
    dir.Write("DCIM/Movie/NVTK0002.MP4", fixture::BuildFreeGpsMov(second));

    const auto [scanCode, scanOut] = Tool("scan", dir.Path());
    ASSERT_EQ(scanCode, 0);
    const json scan = json::parse(scanOut);
    ASSERT_EQ(scan["entries"].size(), 2u);
    for (const json& e : scan["entries"]) {
        // One recording is found through its index and the other by walking its boxes, yet both
        // must report the same layout value.
        EXPECT_EQ(e["layout"], 2);
        EXPECT_EQ(e["durationMs"], 20000);
        EXPECT_EQ(e["width"], 1920);
    }
    // Entries come back in time order, so entry 0 is the first recording, whose start is its
    // creation time.
    EXPECT_EQ(scan["entries"][0]["startTime"], start);
    ASSERT_EQ(scan["groups"].size(), 1u) << "two recordings back to back are one drive";
    EXPECT_EQ(scan["groups"][0]["entryCount"], 2);

    const auto [trackCode, trackOut] = Tool("track", dir.File("DCIM/Movie/NVTK0002.MP4"));
    ASSERT_EQ(trackCode, 0);
    const json track = json::parse(trackOut);
    ASSERT_EQ(track["gps"].size(), 20u);
    EXPECT_EQ(track["gpsRate"], 1);
    // At 1 Hz, point 5 lies 5 × 1000 ms into the recording.
    EXPECT_EQ(track["gps"][5]["timeMs"], 5000);
    EXPECT_NEAR(track["gps"][5]["latitude"].get<double>(), second.points[5].latitude, 1e-9);
    EXPECT_NEAR(track["gps"][5]["speedKmh"].get<double>(), second.points[5].speedKmh, 1e-6);
    EXPECT_EQ(track["gps"][5]["fix"], true);
    // Each of the 20 points carries one g-sensor reading.
    ASSERT_EQ(track["gsensor"].size(), 20u);

    const auto [eventsCode, eventsOut] = Tool("events", dir.Path());
    ASSERT_EQ(eventsCode, 0);
    const json events = json::parse(eventsOut);
    ASSERT_EQ(events.size(), 1u) << eventsOut;
    EXPECT_EQ(events[0]["recording"], "DCIM/Movie/NVTK0002.MP4");
    EXPECT_EQ(events[0]["kind"], "knock");
    // Point 12 at 1 Hz is 12000 ms in; 09:30:20 plus 12 s gives the local time 09:30:32.
    EXPECT_EQ(events[0]["timeMs"], 12000);
    EXPECT_EQ(events[0]["localTime"], "2023-05-14 09:30:32");
}

}  // namespace
