// The drive's telemetry: positions of every recording, events across recordings, the page's answers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/CRecordingCatalog.h"
#include "catalogue/DriveTelemetry.h"
#include "map/core/MapCommands.h"
#include "tests/core/TestFiles.h"

using namespace testfiles;

namespace {

// 45 s, ten G samples a second with gravity on z, a fix a second moving north; G events at the seconds.
fixture::MovDesc Recording(const char* idit, std::vector<int> eventSeconds, bool fix = true) {
    fixture::MovDesc d;
    d.duration = 45000;
    d.idit = idit;
    for (int i = 0; i < 45; ++i)
        d.gps.push_back(fixture::BlockSample(3541.0 + i * 0.01, 13944.0, 40, 0, fix, {2014, 7, 30, 10, 0, i % 60}));
    d.gsensor.assign(450, GSensorSample{0, 0, 64});
    for (int s : eventSeconds)
        for (int k = 0; k < 3; ++k) d.gsensor[size_t(s * 10 + k)].x = 40;
    d.gpsAttr[0] = 1;
    d.gsensorAttr[0] = 10;
    d.gsensorAttr[1] = 2;
    return d;
}

// Four recordings, each 45 s long. The first three start 45 s apart, so each begins as the one
// before ends and they form group 0. FILE0009, two hours later, forms group 1.
struct Drive {
    TimeZone zone{"UTC0"};
    ScratchDir dir;
    CRecordingCatalog catalog;
    DriveTelemetry drive;
    Drive() {
        dir.Write("DCIM/FILE0001.MOV", Build(Recording("2014-07-30 10:00:00", {10})));
        dir.Write("DCIM/FILE0002.MOV", Build(Recording("2014-07-30 10:00:45", {}, false)));
        dir.Write("DCIM/FILE0003.MOV", Build(Recording("2014-07-30 10:01:30", {1, 30})));
        dir.Write("DCIM/FILE0009.MOV", Build(Recording("2014-07-30 12:00:00", {5})));  // another drive
        EXPECT_TRUE(catalog.Load(dir.Path()));
        EXPECT_EQ(catalog.Groups().size(), 2u);
        EXPECT_TRUE(drive.Load(catalog, 0));
    }
};

// Flattens an optional event into (entry, start ms), with (-1, -1) for none, so expectations
// compare plain pairs.
std::pair<int, double> At(const std::optional<DriveEvent>& e) {
    return e ? std::pair{e->entry, e->event.startMs} : std::pair{-1, -1.0};
}

TEST(DriveTelemetry, ReadsEveryRecordingOfTheDriveOnce) {
    Drive d;
    // Fixed samples only: the middle recording has none.
    ASSERT_EQ(d.drive.Points().size(), 90u);
    // Point 50 lies past entry 0's 45 points, so it is entry 2's sixth fix, at 5 s and latitude
    // 3541.05.
    EXPECT_EQ(d.drive.Points()[50].entry, 2);
    EXPECT_DOUBLE_EQ(d.drive.Points()[50].timeMs, 5000);
    EXPECT_NEAR(d.drive.Points()[50].latitude, 35 + 41.05 / 60, 1e-9);
    EXPECT_NEAR(d.drive.Points()[50].longitude, 139 + 44.0 / 60, 1e-9);
    ASSERT_EQ(d.drive.Events().size(), 3u);
    EXPECT_TRUE(d.drive.HasEvent(0));
    EXPECT_FALSE(d.drive.HasEvent(1));
    EXPECT_EQ(d.drive.EventsOf(2).size(), 2u);
    // Entry 3 belongs to group 1.
    EXPECT_FALSE(d.drive.HasEvent(3));  // not of this drive

    const int id = d.drive.DriveId();
    // Loading the group already held returns false and keeps the drive id.
    EXPECT_FALSE(d.drive.Load(d.catalog, 0));
    EXPECT_EQ(d.drive.DriveId(), id);
    EXPECT_TRUE(d.drive.Load(d.catalog, 1));
    EXPECT_NE(d.drive.DriveId(), id);
    EXPECT_EQ(d.drive.Points().size(), 45u);
    // Entry numbers stay catalogue-wide after switching groups: FILE0009 is still entry 3.
    EXPECT_EQ(At(d.drive.Next(3, 0)), std::pair(3, 5000.0));
}

TEST(DriveTelemetry, NextAndPreviousGoAcrossRecordings) {
    Drive d;
    const DriveTelemetry& t = d.drive;
    EXPECT_EQ(At(t.Next(0, 0)), std::pair(0, 10000.0));
    // Entry 0's event lands at 8000 ms, so standing there counts as being at it, and the next
    // event is found in entry 2.
    EXPECT_EQ(At(t.Next(0, 8000)), std::pair(2, 1000.0));  // standing on the first: on to the third recording
    EXPECT_EQ(At(t.Next(1, 20000)), std::pair(2, 1000.0));
    // The 1 s event lands at 0 ms, so standing at 0 moves on to the 30 s event.
    EXPECT_EQ(At(t.Next(2, 0)), std::pair(2, 30000.0));     // the landing of the 1 s event is the start
    // 28000 is the 30 s event's landing, and no later event exists in the drive.
    EXPECT_EQ(At(t.Next(2, 28000)), std::pair(-1, -1.0));
    EXPECT_EQ(At(t.Previous(2, 28000)), std::pair(2, 1000.0));
    EXPECT_EQ(At(t.Previous(2, 0)), std::pair(0, 10000.0));
    EXPECT_EQ(At(t.Previous(1, 0)), std::pair(0, 10000.0));
    EXPECT_EQ(At(t.Previous(0, 8000)), std::pair(-1, -1.0));
    // A landing is two seconds before the start and does not go below zero: 10000 gives 8000 and
    // 1000 gives 0.
    EXPECT_DOUBLE_EQ(DriveTelemetry::LandingMs(t.Events()[1].event), 0);
    EXPECT_DOUBLE_EQ(DriveTelemetry::LandingMs(t.Events()[0].event), 8000);
}

TEST(DriveTelemetry, OnlyAWholeIndexOfTheDriveHeldIsAPoint) {
    Drive d;
    const double id = d.drive.DriveId();
    // Index 89 is the last of the 90 points, so it lies in entry 2.
    ASSERT_TRUE(d.drive.PointFromPage(id, 89));
    EXPECT_EQ(d.drive.PointFromPage(id, 89)->entry, 2);
    EXPECT_DOUBLE_EQ(d.drive.PointFromPage(id, 0)->timeMs, 0);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each pair is rejected: an index past the end, negative, fractional, NaN, infinite or huge; a
    // wrong drive id; or a NaN id.
    for (auto [drive, index] : {std::pair{id, 90.0}, {id, -1.0}, {id, 1.5}, {id, nan}, {id, inf}, {id - 1, 3.0},
                                {nan, 3.0}, {id, 1e300}})
        EXPECT_FALSE(d.drive.PointFromPage(drive, index)) << drive << " " << index;
}

TEST(DriveTelemetry, TheDriveLineCommandCarriesEveryPoint) {
    const std::vector<DrivePoint> points = {{0, 0, 35.5, 139.25}, {1, 1000, -35.000001, -0.5}};
    // Each point is written as [latitude, longitude] with six decimals.
    EXPECT_EQ(DriveSetCommand(7, points), "drive_set(7,[[35.500000,139.250000],[-35.000001,-0.500000]])");
    // No points give an empty list.
    EXPECT_EQ(DriveSetCommand(1, {}), "drive_set(1,[])");
}

}  // namespace
