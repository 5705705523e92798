// The drive line thinned to what the map shows: every left-out point stays within the tolerance of
// where the thinned line puts it by index, and the line goes to the page in parts that name the
// program's indices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "map/core/LineThinning.h"
#include "map/core/MapCommands.h"

namespace {

constexpr double kMetresPerDegree = 111195.0;

// A city drive sampled five times a second: blocks of 150-400 m joined by right-angle and gentle
// turns, speeding up, cruising, braking to a stop at each corner and waiting there, with the drifting
// error of a GPS fix (up to 2.5 m from the true place, changing by up to 0.3 m a sample). Deterministic.
std::vector<GeoPosition> CityDrive(size_t count, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(-0.3, 0.3), block(150, 400), turn(-1.6, 1.6);
    std::uniform_int_distribution<int> wait(0, 150);
    const double lat0 = 41.8781, lon0 = -87.6298;
    const double cosLat = std::cos(lat0 * std::numbers::pi / 180);
    std::vector<GeoPosition> out;
    double x = 0, y = 0, heading = 0, errorX = 0, errorY = 0;
    const auto noise = [&](double& error) {
        error = std::clamp(error + step(random), -2.5, 2.5);
        return error;
    };
    while (out.size() < count) {
        const double length = block(random);
        const double cruise = 8 + 6 * std::abs(turn(random)) / 1.6;  // 8..14 m/s
        double along = 0, speed = 0;
        while (along < length && out.size() < count) {
            const double toGo = length - along;
            const double braking = speed * speed / 4.0;  // 2 m/s^2
            speed = toGo <= braking ? std::max(0.5, speed - 0.4) : std::min(cruise, speed + 0.3);
            along += speed * 0.2;
            x += std::cos(heading) * speed * 0.2;
            y += std::sin(heading) * speed * 0.2;
            out.push_back({lat0 + (y + noise(errorY)) / kMetresPerDegree,
                           lon0 + (x + noise(errorX)) / (kMetresPerDegree * cosLat)});
        }
        for (int w = wait(random); w > 0 && out.size() < count; --w)
            out.push_back({lat0 + (y + noise(errorY)) / kMetresPerDegree,
                           lon0 + (x + noise(errorX)) / (kMetresPerDegree * cosLat)});
        heading += std::abs(turn(random)) > 0.8 ? std::copysign(std::numbers::pi / 2, turn(random))
                                                : turn(random) * 0.3;
    }
    return out;
}

// The largest distance between a point and where the thinned line puts it, with the kept indices
// checked to be ascending and to start and end with the line.
double WorstPlacement(const std::vector<GeoPosition>& line, const std::vector<size_t>& kept) {
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), line.size() - 1);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end());
    double worst = 0;
    for (size_t piece = 0; piece + 1 < kept.size(); ++piece)
        for (size_t k = kept[piece]; k <= kept[piece + 1]; ++k)
            worst = std::max(worst,
                             ApproxDistanceM(line[k], PlaceOnPiece(line, kept[piece], kept[piece + 1], k)));
    return worst;
}

TEST(LineThinning, ACityDriveOf36000PointsKeepsEveryPointWithinTheToleranceOfItsPlace) {
    const std::vector<GeoPosition> drive = CityDrive(36000);
    for (double tolerance : {2.0, 4.0, 10.0}) {
        SCOPED_TRACE(tolerance);
        const std::vector<size_t> kept = ThinLine(drive, tolerance);
        EXPECT_LE(WorstPlacement(drive, kept), tolerance);
        EXPECT_LT(kept.size(), drive.size() / 10) << kept.size();
    }
    // The bound is tight: a smaller tolerance keeps more.
    EXPECT_GT(ThinLine(drive, 2.0).size(), ThinLine(drive, 10.0).size());
}

TEST(LineThinning, ShortAndDegenerateLines) {
    const GeoPosition a{35.0, 139.0}, b{35.001, 139.0};
    EXPECT_TRUE(ThinLine({}, 4).empty());
    EXPECT_EQ(ThinLine({a}, 4), (std::vector<size_t>{0}));
    EXPECT_EQ(ThinLine({a, b}, 4), (std::vector<size_t>{0, 1}));
    // Standing still: the ends alone.
    EXPECT_EQ(ThinLine(std::vector<GeoPosition>(500, a), 4), (std::vector<size_t>{0, 499}));
    // Even steps on a straight road: the ends alone.
    std::vector<GeoPosition> straight;
    for (int i = 0; i < 300; ++i) straight.push_back({35.0 + i * 1e-4, 139.0});
    EXPECT_EQ(ThinLine(straight, 4), (std::vector<size_t>{0, 299}));
}

// A stop in the middle of a straight road keeps the line straight but not the pace: left out, the
// points of the stop would be placed metres away from where they were, so the stop's ends are kept.
TEST(LineThinning, AStopOnAStraightRoadKeepsWhereItBeganAndEnded) {
    std::vector<GeoPosition> line;
    for (int i = 0; i < 100; ++i) line.push_back({35.0 + i * 1e-4, 139.0});   // 11 m a step
    for (int i = 0; i < 100; ++i) line.push_back({35.0 + 99 * 1e-4, 139.0});  // standing
    for (int i = 100; i < 200; ++i) line.push_back({35.0 + i * 1e-4, 139.0});
    const std::vector<size_t> kept = ThinLine(line, 4);
    EXPECT_LE(WorstPlacement(line, kept), 4);
    const auto keptIn = [&](size_t from, size_t to) {
        return std::any_of(kept.begin(), kept.end(), [&](size_t k) { return k >= from && k <= to; });
    };
    EXPECT_TRUE(keptIn(99, 100));
    EXPECT_TRUE(keptIn(199, 200));
    EXPECT_LE(kept.size(), 6u);
}

// A zigzag wider than the tolerance keeps every corner; one within it keeps none.
TEST(LineThinning, CornersBeyondTheToleranceStayAndThoseWithinGo) {
    for (const auto& [amplitudeM, allKept] : {std::pair{20.0, true}, std::pair{1.0, false}}) {
        std::vector<GeoPosition> zigzag;
        for (int i = 0; i < 41; ++i)
            zigzag.push_back({35.0 + (i % 2 ? amplitudeM : 0) / kMetresPerDegree, 139.0 + i * 3e-4});
        const std::vector<size_t> kept = ThinLine(zigzag, 4);
        EXPECT_EQ(kept.size() == zigzag.size(), allKept) << amplitudeM;
        if (!allKept) {
            EXPECT_EQ(kept.size(), 2u);
        }
    }
}

TEST(LineThinning, KeptPointsAreNeverFurtherApartThanTheSpan) {
    std::vector<GeoPosition> straight;
    for (int i = 0; i < 5000; ++i) straight.push_back({35.0, 139.0 + i * 1e-5});
    const std::vector<size_t> kept = ThinLine(straight, 4, 1024);
    for (size_t i = 1; i < kept.size(); ++i) EXPECT_LE(kept[i] - kept[i - 1], 1024u);
    EXPECT_EQ(kept.size(), 6u);  // 0, 1024, 2048, 3072, 4096, 4999
}

// The parts of one drive line: begin, parts of at most kDriveLinePartPoints points, end; each point
// with the index of its place in the program's list.
std::vector<DrivePoint> DrivePoints(const std::vector<GeoPosition>& line) {
    std::vector<DrivePoint> points;
    for (size_t i = 0; i < line.size(); ++i)
        points.push_back({int(i / 300), double(i % 300) * 200, line[i].latitude, line[i].longitude});
    return points;
}

TEST(DriveLineCommands, TheLineGoesInPartsThatNameTheProgramsIndices) {
    const std::vector<DrivePoint> points = {{0, 0, 35.5, 139.25}, {0, 200, -35.000001, -0.5}};
    EXPECT_EQ(DriveLineCommands(7, points),
              (std::vector<std::string>{"drive_begin(7)",
                                        "drive_add(7,[[35.500000,139.250000,0],[-35.000001,-0.500000,1]])",
                                        "drive_end(7)"}));
    EXPECT_EQ(DriveLineCommands(1, {}), (std::vector<std::string>{"drive_begin(1)", "drive_end(1)"}));
}

TEST(DriveLineCommands, ADriveOf120RecordingsIsAFewSmallScriptsInsteadOfOneOf800KB) {
    const std::vector<GeoPosition> line = CityDrive(36000, 11);
    const std::vector<DrivePoint> points = DrivePoints(line);
    const std::vector<std::string> commands = DriveLineCommands(3, points);
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands.front(), "drive_begin(3)");
    EXPECT_EQ(commands.back(), "drive_end(3)");
    size_t total = 0, largest = 0, sent = 0;
    std::vector<size_t> indices;
    for (size_t c = 1; c + 1 < commands.size(); ++c) {
        const std::string& s = commands[c];
        ASSERT_EQ(s.rfind("drive_add(3,[[", 0), 0u) << s.substr(0, 40);
        total += s.size();
        largest = std::max(largest, s.size());
        size_t inPart = 0;
        for (size_t at = s.find('['); (at = s.find('[', at + 1)) != std::string::npos; ++inPart) {
            double lat = 0, lon = 0;
            size_t index = 0;
            ASSERT_EQ(std::sscanf(s.c_str() + at, "[%lf,%lf,%zu]", &lat, &lon, &index), 3);
            ASSERT_LT(index, points.size());
            EXPECT_EQ(FormatFixed6(lat), FormatFixed6(points[index].latitude));
            EXPECT_EQ(FormatFixed6(lon), FormatFixed6(points[index].longitude));
            indices.push_back(index);
        }
        EXPECT_LE(inPart, kDriveLinePartPoints);
        sent += inPart;
    }
    EXPECT_EQ(indices, ThinLine(line, kDriveLineToleranceM));
    EXPECT_EQ(sent, indices.size());
    // As one script of every point the line was 0.8 MB; thinned, it is less than a tenth of that, in
    // parts of a few kilobytes.
    EXPECT_LT(total, 80000u) << total;
    EXPECT_LT(largest, 20000u);
}

}  // namespace
