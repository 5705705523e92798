// The planned motion the demo card's telemetry comes from: within its limits, at rest where it stops.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/demo/DriveMotion.h"

namespace {

// Drives DriveMotion over small synthetic routes and samples it through At. The tests cover the
// DrivingStyle limits on speed and acceleration, standing still where a leg ends, a hard-braking
// leg, per-street top speeds, and the rejection of legs that do not run forward. Routes are laid
// out in metres east and north of 40 N, 73 W by the local At helper, using a flat conversion in
// which a degree of longitude is a degree of latitude scaled by cos 40°.
constexpr double kPi = 3.14159265358979323846;
constexpr double kLat0 = 40.0;
constexpr double kMPerDegLat = kPi / 180 * 6371000.0;
// At 40 N, a degree of longitude spans about 85.18 km, against about 111.195 km for a degree of
// latitude.
const double kMPerDegLon = kMPerDegLat * std::cos(kLat0 * kPi / 180);

RoutePoint At(double eastM, double northM) {
    return {{kLat0 + northM / kMPerDegLat, -73.0 + eastM / kMPerDegLon}, "Test Street"};
}

// North for 200 m, a right-hand quarter circle of radius 10 m, then east for 200 m.
RoutePath CornerRoute() {
    std::vector<RoutePoint> p;
    for (int i = 0; i <= 100; ++i) p.push_back(At(0, 2.0 * i));
    // Sixteen points around the quarter circle centred 10 m east of the corner's start, running
    // from (0, 200) at phi 0 to (10, 210) at phi π/2.
    for (int i = 1; i <= 16; ++i) {
        const double phi = kPi / 2 * i / 16;
        p.push_back(At(10 - 10 * std::cos(phi), 200 + 10 * std::sin(phi)));
    }
    for (int i = 1; i <= 100; ++i) p.push_back(At(10 + 2.0 * i, 210));
    return RoutePath(p);
}

struct Extremes {
    // Maxima start at -1e9 and minima at 1e9, so the first sample replaces them; the speed maxima
    // start at 0.
    double maxSpeed = 0, maxForward = -1e9, minForward = 1e9, maxRight = -1e9, minRight = 1e9;
    double maxCornerSpeed = 0;
};

// Samples every 0.02 s until one second past MovingUntil, so the standing state after the end is
// included. maxCornerSpeed counts only samples whose distance lies in [cornerFrom, cornerTo];
// passing 0, 0 limits it to samples at exactly 0 m.
Extremes Sweep(const DriveMotion& m, double cornerFrom, double cornerTo) {
    Extremes e;
    for (double t = 0; t <= m.MovingUntil() + 1; t += 0.02) {
        const MotionState s = m.At(t);
        e.maxSpeed = std::max(e.maxSpeed, s.speedMs);
        e.maxForward = std::max(e.maxForward, s.forwardMs2);
        e.minForward = std::min(e.minForward, s.forwardMs2);
        e.maxRight = std::max(e.maxRight, s.rightMs2);
        e.minRight = std::min(e.minRight, s.rightMs2);
        if (s.distanceM >= cornerFrom && s.distanceM <= cornerTo)
            e.maxCornerSpeed = std::max(e.maxCornerSpeed, s.speedMs);
    }
    return e;
}

TEST(DriveMotion, KeepsToItsLimitsAndStopsWhereTheLegEnds) {
    const RoutePath route = CornerRoute();
    const DrivingStyle style;
    const DriveMotion m(route, {{0, route.Length(), false, 0}}, 1.0, style);
    // The arc is π·10/2, about 15.7 m long, and the sweep leaves 2 m off each end of it. Inside
    // the arc, speed is bounded by sqrt(a·r), the speed at which lateral acceleration a is reached
    // on radius r.
    const double cornerStart = 200, cornerEnd = 200 + kPi * 10 / 2;
    const Extremes e = Sweep(m, cornerStart + 2, cornerEnd - 2);
    EXPECT_NEAR(e.maxSpeed, style.cruiseMs, 0.01) << "reaches but never passes the top speed";
    EXPECT_NEAR(e.maxForward, style.accelMs2, 0.01);
    EXPECT_NEAR(e.minForward, -style.brakeMs2, 0.01);
    EXPECT_LE(e.maxCornerSpeed, std::sqrt(style.lateralMs2 * 10) * 1.02);
    EXPECT_GT(e.maxRight, 0.8 * style.lateralMs2) << "the right turn pushes to the right";
    EXPECT_LE(e.maxRight, style.lateralMs2 * 1.05);
    EXPECT_GE(e.minRight, -0.01);
    EXPECT_EQ(m.HardBrakeStart(), -1);
    // Standing at the start for the first second, then gone; at rest at the end.
    EXPECT_EQ(m.At(0.5).distanceM, 0);
    EXPECT_GT(m.At(2.0).distanceM, 0);
    EXPECT_NEAR(m.At(m.MovingUntil()).distanceM, route.Length(), 1e-6);
    EXPECT_EQ(m.At(m.MovingUntil() + 5).speedMs, 0);
    EXPECT_NEAR(HaversineMeters(m.At(m.MovingUntil() + 5).position, route.Points().back().position), 0, 0.01);
}

TEST(DriveMotion, AnEmergencyStopBrakesHardAndStandsBeforeGoingOn) {
    const RoutePath route = CornerRoute();
    const DrivingStyle style;
    // The first leg ends at 150 m with the hard-brake flag set and a stand of 2.0; the second leg
    // runs on to the route's end.
    const DriveMotion m(route, {{0, 150, true, 2.0}, {150, route.Length(), false, 0}}, 1.0, style);
    const Extremes e = Sweep(m, 0, 0);
    EXPECT_NEAR(e.minForward, -style.hardBrakeMs2, 0.01);
    ASSERT_GT(m.HardBrakeStart(), 1.0);
    const MotionState braking = m.At(m.HardBrakeStart() + 0.5);
    EXPECT_NEAR(braking.forwardMs2, -style.hardBrakeMs2, 0.01);
    EXPECT_GT(braking.speedMs, 5.0);
    // From full speed to rest in about cruise / hard brake seconds, then standing at 150 m.
    const double stop = m.HardBrakeStart() + style.cruiseMs / style.hardBrakeMs2;
    EXPECT_NEAR(m.At(stop + 0.05).distanceM, 150, 0.01);
    EXPECT_EQ(m.At(stop + 1.5).speedMs, 0);
    EXPECT_GT(m.At(stop + 3.0).distanceM, 150);
}

TEST(DriveMotion, KeepsToEachStreetsOwnTopSpeedAndTellsWhenEachLegEnds) {
    // The northward street "North" is fast, the rest of the route slow; two legs, the first ending
    // on the fast street.
    std::vector<RoutePoint> p;
    for (int i = 0; i <= 200; ++i) p.push_back(At(0, 2.0 * i));
    for (auto& point : p) point.street = "North";
    // Points beyond 400 m are named Slow, so StartOf("Slow") is the first of them, at 402 m.
    for (int i = 1; i <= 100; ++i) p.push_back({At(0, 400 + 2.0 * i).position, "Slow"});
    const RoutePath route(p);
    DrivingStyle style;
    style.cruiseMs = 10;
    style.streetCruiseMs = {{"North", 20}};
    // cruiseMs of 10 holds everywhere except North, whose own entry of 20 m/s overrides it. The
    // first leg ends at 300 m, still on North, with a stand of 4.0.
    const DriveMotion m(route, {{0, 300, false, 4.0}, {300, route.Length(), false, 0}}, 1.0, style);
    double fastest = 0, fastestOnSlow = 0;
    for (double t = 0; t <= m.MovingUntil(); t += 0.02) {
        const MotionState s = m.At(t);
        fastest = std::max(fastest, s.speedMs);
        if (s.distanceM > route.StartOf("Slow")) fastestOnSlow = std::max(fastestOnSlow, s.speedMs);
    }
    EXPECT_NEAR(fastest, 20, 0.01);
    EXPECT_LE(fastestOnSlow, 10.05)
        << "braked down (to within a planning step) before the slow street begins";
    // Arrivals holds one time per leg, and the last one coincides with MovingUntil.
    ASSERT_EQ(m.Arrivals().size(), 2u);
    EXPECT_NEAR(m.At(m.Arrivals()[0]).distanceM, 300, 1e-6);
    EXPECT_EQ(m.At(m.Arrivals()[0] + 2).speedMs, 0) << "standing for four seconds";
    EXPECT_GT(m.At(m.Arrivals()[0] + 5).distanceM, 300);
    EXPECT_DOUBLE_EQ(m.Arrivals()[1], m.MovingUntil());
}

// An empty leg list, a zero-length leg, a backward leg and a leg ending past the route each throw
// std::invalid_argument.
TEST(DriveMotion, RefusesLegsThatDoNotRunForwardAlongTheRoute) {
    const RoutePath route = CornerRoute();
    EXPECT_THROW(DriveMotion(route, {}, 0), std::invalid_argument);
    EXPECT_THROW(DriveMotion(route, {{50, 50, false, 0}}, 0), std::invalid_argument);
    EXPECT_THROW(DriveMotion(route, {{50, 10, false, 0}}, 0), std::invalid_argument);
    EXPECT_THROW(DriveMotion(route, {{0, route.Length() + 10, false, 0}}, 0), std::invalid_argument);
}

}  // namespace
