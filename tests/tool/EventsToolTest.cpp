// norvik-tool events on a small card: one harsh braking and one knock in a drive of two recordings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "tests/core/TestFiles.h"

using namespace testfiles;
using nlohmann::json;

namespace {

std::pair<int, std::string> Events(const std::string& folder) {
    const std::string command = std::string("'") + NORVIK_TOOL_PATH + "' events '" + folder + "' 2>/dev/null";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return {-1, {}};
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// 45 s at ten G samples a second (full scale 2 g, gravity on z) and one GPS fix a second at speed(i).
fixture::MovDesc Recording(const char* idit, int (*speed)(int)) {
    fixture::MovDesc d;
    d.duration = 45000;
    d.idit = idit;
    for (int i = 0; i < 45; ++i)
        d.gps.push_back(fixture::BlockSample(3541.0 + i * 0.01, 13944.0, speed(i), 0, true, {2014, 7, 30, 10, 0, i}));
    d.gsensor.assign(450, GSensorSample{0, 0, 64});
    d.gpsAttr[0] = 1;
    d.gsensorAttr[0] = 10;
    d.gsensorAttr[1] = 2;
    return d;
}

TEST(NorvikToolEvents, PrintsEveryEventOfTheCard) {
    const TimeZone zone("UTC0");
    ScratchDir dir;
    fixture::MovDesc braking = Recording("2014-07-30 10:00:00", [](int i) { return i <= 4 ? 60 : 50; });
    for (int i = 40; i < 43; ++i) braking.gsensor[size_t(i)].x = -32;  // -0.5 g for three samples
    dir.Write("DCIM/FILE0001.MOV", Build(braking));
    fixture::MovDesc knock = Recording("2014-07-30 10:00:45", [](int) { return 40; });
    knock.gsensor[100].y = 102;  // 1.59 g
    dir.Write("EVENT/EVGS0002.MOV", Build(knock));
    dir.Write("DCIM/FILE0003.MOV", Build(Recording("2014-07-30 10:01:30", [](int) { return 40; })));

    const auto [code, out] = Events(dir.Path());
    ASSERT_EQ(code, 0);
    EXPECT_EQ(json::parse(out), json::parse(R"([
        {"recording": "DCIM/FILE0001.MOV", "timeMs": 4000, "localTime": "2014-07-30 10:00:04", "kind": "braking",
         "peakG": 0.5},
        {"recording": "EVENT/EVGS0002.MOV", "timeMs": 10000, "localTime": "2014-07-30 10:00:55", "kind": "knock",
         "peakG": 1.594}])"));

    ScratchDir empty;
    EXPECT_EQ(Events(empty.Path()), std::make_pair(0, std::string("[]\n")));
    EXPECT_EQ(Events(empty.File("missing")).first, 1);
}

}  // namespace
