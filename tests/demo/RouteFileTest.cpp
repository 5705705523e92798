// The route file: the committed route itself, and the lines the reader refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "DemoCardSetup.h"
#include "tools/demo/OutputFolder.h"
#include "tools/demo/Route.h"

namespace {

// Checks LoadRoute and RoutePath. The committed route file must load into at least 200 points
// along a fixed set of streets, spaced more than 0.5 m and less than 5 m apart, and its shape is
// sampled metre by metre. Malformed CSV must make LoadRoute throw std::runtime_error with a
// message naming the line as ":N:", or "fewer than two" for a single point; a missing file throws
// too. A three-point path checks length, interpolated positions, bearings, the sign of curvature,
// street lookup, StartOf and clamping past the end.
TEST(RouteFile, TheCommittedRouteRunsAlongNamedStreetsInSmallSteps) {
    const auto points = LoadRoute(DefaultRoutePath());
    ASSERT_GE(points.size(), 200u);
    std::set<std::string> streets;
    for (const RoutePoint& p : points) streets.insert(p.street);
    EXPECT_EQ(streets, (std::set<std::string>{"South Blue Island Avenue", "West Harrison Street",
                                              "South Halsted Street", "Eisenhower Expressway",
                                              "Old Post Office tunnel", "Congress Parkway",
                                              "South Wells Street", "West Jackson Boulevard"}));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double step = LocalDistanceM(points[i].position.latitude, points[i].position.longitude,
                                           points[i + 1].position.latitude, points[i + 1].position.longitude);
        EXPECT_GT(step, 0.5) << "point " << i;
        EXPECT_LT(step, 5.0) << "point " << i;
    }
    // Across the grid: a few kilometres, after a diagonal avenue all due north or due east, with a
    // tunnel of over a hundred metres.
    const RoutePath path(points);
    EXPECT_GT(path.Length(), 2500);
    EXPECT_LT(path.Length(), 3500);
    double north = 0, east = 0, diagonal = 0;
    // Bearing is sampled at the middle of each metre. remainder folds a bearing such as 359.995 to
    // -0.005, so north counts from either side of 0. Almost every metre must fall into one of the
    // three classes, leaving under 150 m for the corners.
    for (double s = 0.5; s < path.Length(); s += 1.0) {
        const double bearing = path.BearingAt(s);
        if (std::fabs(std::remainder(bearing, 360.0)) < 0.01) north += 1;
        if (std::fabs(bearing - 90.0) < 0.01) east += 1;
        if (path.StreetAt(s) == "South Blue Island Avenue" && bearing > 30 && bearing < 60) diagonal += 1;
    }
    EXPECT_GT(north, 300);
    EXPECT_GT(east, 1500);
    EXPECT_GT(diagonal, 500);
    EXPECT_GT(north + east + diagonal, path.Length() - 150) << "only the corners run in other directions";
    const double tunnel = path.StartOf("Congress Parkway") - path.StartOf("Old Post Office tunnel");
    EXPECT_GT(tunnel, 100);
    EXPECT_LT(tunnel, 200);
}

TEST(RouteFile, RefusesMalformedLinesNamingTheLine) {
    const std::string dir = MakeTemporaryFolder("route");
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"latitude,longitude,street\n40.1,-73.2,A Street\n40.1x,-73.2,A Street\n", ":3:"},
        {"latitude,longitude,street\n40.1,-73.2\n", ":2:"},
        {"latitude,longitude,street\n95.0,-73.2,A Street\n40.1,-73.2,A Street\n", ":2:"},
        {"latitude,longitude,street\n40.1,-73.2,A Street\n", "fewer than two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = dir + "route.csv";
        // Every case overwrites the same file before loading it.
        std::ofstream(path) << c.text;
        try {
            LoadRoute(path);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(LoadRoute(dir + "missing.csv"), std::runtime_error);
    RemoveTree(dir);
}

TEST(RouteFile, PositionsBearingsAndBendsAlongThePath) {
    // 0.001 degrees north (111.195 m), then 0.001 degrees east at 40.001 N (85.178 m): a right turn;
    // the corner point names the street that begins there.
    const RoutePath path({{{40.0, -73.0}, "North"}, {{40.001, -73.0}, "East"}, {{40.001, -72.999}, "East"}});
    // Length of the first leg, used to address points just before and after the corner.
    const double north = 111.195;
    EXPECT_NEAR(path.Length(), north + 85.178, 0.01);
    EXPECT_NEAR(path.PointAt(north / 2).latitude, 40.0005, 1e-7);
    EXPECT_NEAR(path.PointAt(north / 2).longitude, -73.0, 1e-12);
    EXPECT_NEAR(path.BearingAt(10), 0.0, 1e-6);
    EXPECT_NEAR(path.BearingAt(north + 10), 90.0, 0.05);
    EXPECT_GT(path.CurvatureAt(north), 0) << "a right turn bends positively";
    EXPECT_EQ(path.StreetAt(10), "North");
    EXPECT_EQ(path.StreetAt(north + 10), "East");
    EXPECT_NEAR(path.PointAt(1e9).longitude, -72.999, 1e-12) << "clamped at the end";
    EXPECT_EQ(path.StartOf("North"), 0);
    EXPECT_NEAR(path.StartOf("East"), north, 0.01);
    // A street that does not occur on the path throws rather than returning a distance.
    EXPECT_THROW(path.StartOf("West"), std::invalid_argument);
}

}  // namespace
