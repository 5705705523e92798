// G-force event detection over a table of small sample runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "telemetry/GEvents.h"

namespace {

constexpr double kPerMs = 10 / 1000.0;  // ten samples a second

// What a sensor of 2 g full scale reads for g: steps of 1/64 g.
double Reading(double g) { return double(int(g * 64 + (g < 0 ? -0.5 : 0.5))) / 64; }

// A quiet drive of n samples with gravity on one axis; set() adds horizontal g on the other two.
struct Drive {
    int gravity = 2;
    std::vector<AccelSample> samples;
    Drive(int n, int gravityAxis) : gravity(gravityAxis), samples(size_t(n)) {
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i].timeMs = double(i) / kPerMs;
            Set(samples[i], gravity, 1.0);
        }
    }
    static void Set(AccelSample& s, int axis, double g) {
        (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = Reading(g);
    }
    int Horizontal(int which) const {
        int found = -1;
        for (int a = 0; a < 3; ++a)
            if (a != gravity && ++found == which) return a;
        return -1;
    }
    // g on the first horizontal axis for count samples from first.
    Drive& Push(int first, int count, double g, int which = 0) {
        for (int i = first; i < first + count; ++i) Set(samples[size_t(i)], Horizontal(which), g);
        return *this;
    }
};

// Speeds falling by 5 km/h a second.
std::vector<SpeedPoint> Falling(int n) {
    std::vector<SpeedPoint> v;
    for (int i = 0; i <= n / 10; ++i) v.push_back({i * 1000.0, 60.0 - 5.0 * i});
    return v;
}

struct Case {
    const char* name;
    Drive run;
    std::vector<SpeedPoint> speeds;
    std::vector<std::string> kinds;  // expected, in order
    std::vector<double> startsMs;
    std::vector<double> peaks;
};

TEST(GEvents, DetectsTheTableOfRuns) {
    const std::vector<Case> cases = {
        {"braking 0.5 g for 3 samples", Drive(100, 2).Push(40, 3, -0.5), Falling(100), {"braking"}, {4000}, {0.5}},
        {"0.35 g is no event", Drive(100, 2).Push(10, 50, 0.35), {}, {}, {}, {}},
        {"one sample over the threshold is no event", Drive(100, 2).Push(40, 1, 0.8), {}, {}, {}, {}},
        {"a 1.6 g knock", Drive(100, 2).Push(70, 1, 1.6, 1), {}, {"knock"}, {7000}, {1.59375}},
        {"two events 2 s apart merge", Drive(100, 2).Push(20, 2, 0.5).Push(41, 3, 0.6), {}, {"harsh"}, {2000}, {0.59375}},
        {"two events 4 s apart stay two", Drive(100, 2).Push(20, 2, 0.5).Push(61, 3, 0.6), {}, {"harsh", "harsh"},
         {2000, 6100}, {0.5, 0.59375}},
        {"gravity on x", Drive(100, 0).Push(40, 3, 0.5, 1), {}, {"harsh"}, {4000}, {0.5}},
        {"gravity on y", Drive(100, 1).Push(40, 3, 0.5, 1), {}, {"harsh"}, {4000}, {0.5}},
        {"gravity on z, negative", Drive(100, 2).Push(40, 3, 0.5), {}, {"harsh"}, {4000}, {0.5}},
        {"a knock inside a harsh stretch makes it a knock", Drive(100, 2).Push(30, 4, 0.5).Push(32, 1, 1.7, 1),
         Falling(100), {"knock"}, {3000}, {1.703125}},
        {"steady speed makes cornering", Drive(100, 2).Push(40, 3, 0.5, 1), {{3000, 50}, {4500, 50}}, {"cornering"}, {4000}, {0.5}},
        {"rising speed makes acceleration", Drive(100, 2).Push(40, 3, 0.45), {{3500, 20}, {4500, 30}}, {"acceleration"},
         {4000}, {0.453125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AccelSample> samples = c.run.samples;
        if (std::string(c.name).find("negative") != std::string::npos)
            for (auto& s : samples) s.z = -s.z;
        const std::vector<GEvent> events = DetectGEvents(samples, c.speeds);
        ASSERT_EQ(events.size(), c.kinds.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(GEventKindName(events[i].kind), c.kinds[i]);
            EXPECT_NEAR(events[i].startMs, c.startsMs[i], 1e-6);
            EXPECT_NEAR(events[i].peakG, c.peaks[i], 1e-6);
        }
    }
}

TEST(GEvents, GravityIsTheAxisWithTheLargestMeanAndNoDataIsSkipped) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(GravityAxis(Drive(20, axis).samples), axis);
    EXPECT_EQ(GravityAxis({}), -1);
    Drive run(20, 1);
    run.Push(5, 3, 0.9);
    // A sample without a reading on an axis breaks a stretch and is never a knock.
    const double none = std::nan("");
    run.samples[6] = {run.samples[6].timeMs, none, 0.5, none};
    EXPECT_TRUE(DetectGEvents(run.samples).empty());
    run.samples[6].x = run.samples[6].z = 2.0;  // with the readings there: a knock
    EXPECT_EQ(DetectGEvents(run.samples).size(), 1u);
    EXPECT_TRUE(DetectGEvents({}).empty());
}

}  // namespace
