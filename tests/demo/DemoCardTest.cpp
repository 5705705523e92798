// The demo card as the player sees it: what the scan lists, how it groups, and whether the telemetry
// decoded from each recording tells a consistent story of the drives along the route.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "DemoCardSetup.h"
#include "catalogue/FileAttributes.h"
#include "catalogue/NameFilter.h"
#include "telemetry/CTarvo3gpParser.h"
#include "telemetry/CTarvoVideoParser.h"
#include "tools/demo/Route.h"

namespace {

// Checks the demo card that DemoCardUnderTest builds once, from several sides: what the scan
// lists, why each odd file is left out, how the catalogue groups the recordings, and whether the
// telemetry decoded from each recording agrees with itself and with the route file. kRad converts
// degrees to radians. The distance and bearing helpers below are computed independently, so the
// decoded speeds and headings can be checked against them. Every test reads the shared BuiltCard,
// and the last one also builds the card again into the same folder to check that nothing gets
// rewritten.
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Written out here rather than taken from the card builder, so that a fault there cannot hide.
double Haversine(double lat1, double lon1, double lat2, double lon2) {
    // Haversine term for a sphere of radius 6371 km. For example, 0.001 degrees of latitude at
    // equal longitude gives a = sin²(0.0005°), and the result is 2·6371000·asin(sin 0.0005°),
    // about 111.2 m.
    const double a =
        std::pow(std::sin((lat2 - lat1) * kRad / 2), 2) +
        std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::pow(std::sin((lon2 - lon1) * kRad / 2), 2);
    return 2 * 6371000.0 * std::asin(std::sqrt(a));
}

// Initial great-circle bearing from the first point to the second, in degrees clockwise from
// north. A step due north has y = 0 and x > 0, so it gives exactly 0; a short step due east gives
// about 90.
double Bearing(double lat1, double lon1, double lat2, double lon2) {
    const double y = std::sin((lon2 - lon1) * kRad) * std::cos(lat2 * kRad);
    const double x = std::cos(lat1 * kRad) * std::sin(lat2 * kRad) -
                     std::sin(lat1 * kRad) * std::cos(lat2 * kRad) * std::cos((lon2 - lon1) * kRad);
    // atan2 returns -180..180, so 360 is added before fmod to fold the result into [0, 360); for
    // example, -90 becomes 270.
    return std::fmod(std::atan2(y, x) / kRad + 360.0, 360.0);
}

// Decimal degrees of a decoded sample, as the reader gives them for either kind.
std::pair<double, double> Degrees(const GpsPoint& s, const VideoInfo&) { return {s.latitude, s.longitude}; }

bool HasFix(const GpsPoint& s) { return s.fix; }

// Route file points reduced to latitude and longitude pairs in file order, for the
// distance-to-polyline and end-point checks.
std::vector<std::pair<double, double>> RouteLine() {
    std::vector<std::pair<double, double>> line;
    for (const RoutePoint& p : LoadRoute(DefaultRoutePath()))
        line.push_back({p.position.latitude, p.position.longitude});
    return line;
}

// The scan count must equal recordings plus odd files, and the set of listed entry paths must
// equal the set of planned recording paths, so no odd file may turn up among the entries.
TEST(DemoCard, ScanListsEveryRecordingAndNoOddFile) {
    const BuiltCard& c = DemoCardUnderTest();
    ASSERT_TRUE(c.scan.sourceExists);
    ASSERT_GE(c.card.recordings.size(), 8u);
    EXPECT_EQ(size_t(c.scan.scanned), c.card.recordings.size() + c.card.oddFiles.size());
    std::set<std::string> listed, expected;
    for (const auto& [path, entry] : c.entries) listed.insert(path);
    for (const auto& r : c.card.recordings) expected.insert(r.path);
    EXPECT_EQ(listed, expected);
    for (const auto& odd : c.card.oddFiles) EXPECT_FALSE(listed.count(odd.path)) << odd.path;
}

// Each odd file is checked against the branch its planned reason names, and all three RejectedBy
// values must occur on the card. The name is the text after the last '/'; with no '/', rfind gives
// npos, npos + 1 wraps to 0, and the whole path is taken.
TEST(DemoCard, EachOddFileIsLeftOutForItsOwnReason) {
    const BuiltCard& c = DemoCardUnderTest();
    std::set<RejectedBy> reasons;
    for (const DemoOddFile& odd : c.card.oddFiles) {
        SCOPED_TRACE(odd.path);
        const std::string name = odd.path.substr(odd.path.rfind('/') + 1);
        const std::string path = c.folder + odd.path;
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        reasons.insert(odd.rejectedBy);
        CTarvo3gpParser reader;
        VideoInfo info;
        reader.SetVideoInfo(&info);
        // A NameFilter file must still parse as a good recording (0), so only its name keeps it
        // out. A Reader file passes both name checks, and the reader must fail it with -1. A
        // NeverExamined file passes the filter but is not one the MOV reader examines.
        switch (odd.rejectedBy) {
            case RejectedBy::NameFilter:
                EXPECT_FALSE(PassesNameFilter(name));
                EXPECT_EQ(reader.Parse(path), 0)
                    << "a good recording under a bad name shows the filter at work";
                break;
            case RejectedBy::NeverExamined:
                EXPECT_TRUE(PassesNameFilter(name));
                EXPECT_FALSE(IsExaminedByMovReader(name));
                break;
            case RejectedBy::Reader:
                EXPECT_TRUE(PassesNameFilter(name));
                EXPECT_TRUE(IsExaminedByMovReader(name));
                EXPECT_EQ(reader.Parse(path), -1);
                break;
        }
    }
    EXPECT_EQ(reasons.size(), 3u);
}

// Compares each listed entry's decoded info with its planned recording: layout follows the kind,
// start time matches both as a number and as local calendar fields, the picture is 1280x720, whole
// seconds of duration lie in 20..30, and there is one GPS sample per planned point. Both layouts
// must appear somewhere on the card.
TEST(DemoCard, RecordingsCarryTheirPlannedKindStartAndPicture) {
    const BuiltCard& c = DemoCardUnderTest();
    std::set<int> layouts;
    for (const DemoRecording& r : c.card.recordings) {
        SCOPED_TRACE(r.path);
        ASSERT_TRUE(c.entries.count(r.path));
        const VideoInfo& info = c.entries.at(r.path).info;
        layouts.insert(info.layout);
        EXPECT_EQ(info.layout, r.kind == fixture::Kind::Atoms ? kLayoutBlocks : kLayoutMetaTrack);
        EXPECT_EQ(info.startTime, r.startTime);
        const auto shown = LocalFieldsFromTime(info.startTime);
        ASSERT_TRUE(shown);
        EXPECT_EQ(
            std::tie(shown->year, shown->month, shown->day, shown->hour, shown->minute, shown->second),
            std::tie(r.start.year, r.start.month, r.start.day, r.start.hour, r.start.minute, r.start.second));
        EXPECT_EQ(info.width, 1280);
        EXPECT_EQ(info.height, 720);
        // The division truncates, so 25999 ms counts as 25 seconds.
        EXPECT_EQ(int(info.durationMs / 1000), r.seconds);
        EXPECT_GE(r.seconds, 20);
        EXPECT_LE(r.seconds, 30);
        EXPECT_EQ(c.tracks.at(r.path).gps.size(), size_t(r.gpsPoints));
    }
    EXPECT_EQ(layouts, (std::set<int>{kLayoutBlocks, kLayoutMetaTrack}));
}

// Loads the folder through the catalogue itself and expects exactly one group per planned drive.
// The entries are walked from firstEntry for entryCount, so each group is taken to be a contiguous
// run in entry order. All entries of a group must belong to one drive, and each group must hold at
// least two entries.
TEST(DemoCard, CatalogueGroupsOneGroupPerDriveOfBackToBackRecordings) {
    const BuiltCard& c = DemoCardUnderTest();
    CRecordingCatalog catalogue;
    ASSERT_TRUE(catalogue.Load(c.folder));
    ASSERT_GE(c.card.drives, 3);
    ASSERT_EQ(catalogue.Groups().size(), size_t(c.card.drives));
    const auto& entries = catalogue.Entries();
    for (const RecordingGroup& g : catalogue.Groups()) {
        std::set<int> drives;
        for (int i = g.firstEntry; i < g.firstEntry + g.entryCount; ++i) {
            const std::string rel = entries[size_t(i)].subFolder + entries[size_t(i)].fileName;
            drives.insert(c.recordings.at(rel).drive);
            if (i > g.firstEntry) {
                const VideoInfo& prev = entries[size_t(i) - 1].info;
                // Each recording must start where the one before it ends; for example, one
                // starting at 1779000000 with 25000 ms must be followed by one starting at
                // 1779000025.
                EXPECT_EQ(entries[size_t(i)].info.startTime, prev.startTime + prev.durationMs / 1000) << rel;
            }
        }
        EXPECT_EQ(drives.size(), 1u) << "group " << g.groupIndex;
        EXPECT_GE(g.entryCount, 2);
        if (g.groupIndex > 0) {
            // With contiguous groups, firstEntry - 1 is the last entry of the previous group, and
            // this group must begin more than 60 s after that entry ends.
            const VideoInfo& last = entries[size_t(g.firstEntry) - 1].info;
            EXPECT_GT(entries[size_t(g.firstEntry)].info.startTime,
                      last.startTime + last.durationMs / 1000 + 60);
        }
    }
}

// Entries are sorted by file-name prefix. EVGS files are read-only G-sensor events in DCIM/EVENT/
// with the block layout; EVSW files are manual events there. Every other file must sit in
// DCIM/MOVIE/, be writable and carry no lock flag. The card must hold exactly two G-sensor events
// and one manual event.
TEST(DemoCard, EventRecordingsAreProtectedAndPadlocked) {
    const BuiltCard& c = DemoCardUnderTest();
    int gsensor = 0, manual = 0;
    for (const auto& [path, e] : c.entries) {
        SCOPED_TRACE(path);
        const bool readOnly = (fileattr::Get(e.Path()) & fileattr::kReadOnly) != 0;
        if (e.fileName.starts_with("EVGS")) {
            ++gsensor;
            EXPECT_EQ(e.subFolder, "DCIM/EVENT/");
            EXPECT_TRUE(readOnly);
            EXPECT_EQ(e.info.layout, kLayoutBlocks) << "the padlock should come from the read-only attribute";
            EXPECT_EQ(e.lockFlags, kLockGSensor);
        } else if (e.fileName.starts_with("EVSW")) {
            ++manual;
            EXPECT_EQ(e.subFolder, "DCIM/EVENT/");
            EXPECT_EQ(e.lockFlags, kLockManual);
        } else {
            EXPECT_EQ(e.subFolder, "DCIM/MOVIE/");
            EXPECT_FALSE(readOnly);
            EXPECT_EQ(e.lockFlags, 0);
        }
    }
    EXPECT_EQ(gsensor, 2) << "the emergency stop and the knock";
    EXPECT_EQ(manual, 1);
}

// For each recording, finds the longest run of consecutive samples without a fix and turns it into
// seconds using the GPS rate; at rate 10, a run of 50 gives 5.0 s. Exactly one recording may have
// any such gap, and the longest gap must last at least 5 s.
TEST(DemoCard, OneRecordingLosesTheFixForAtLeastFiveSeconds) {
    const BuiltCard& c = DemoCardUnderTest();
    double longest = 0;
    int recordingsWithoutFix = 0;
    for (const auto& [path, track] : c.tracks) {
        const int rate = GpsRate(c.entries.at(path).info);
        int run = 0, best = 0;
        for (const GpsPoint& s : track.gps) {
            // A sample with a fix resets the run to 0.
            run = HasFix(s) ? 0 : run + 1;
            best = std::max(best, run);
        }
        if (best > 0) ++recordingsWithoutFix;
        longest = std::max(longest, double(best) / rate);
    }
    EXPECT_GE(longest, 5.0);
    EXPECT_EQ(recordingsWithoutFix, 1);
}

// The hardest braking of the card: about 0.6 g along the forward axis, in a G-sensor event recording
// in which the car comes to a stop.
TEST(DemoCard, TheEmergencyStopReadsAbout06GAndShowsInTheSpeed) {
    // minForward starts at 0, so only a negative forward reading can pick a recording. If none is
    // below 0, hardest stays empty, find returns npos and the assertion fails.
    const BuiltCard& c = DemoCardUnderTest();
    std::string hardest;
    double minForward = 0;
    for (const auto& [path, track] : c.tracks) {
        for (const AccelSample& s : track.accel)
            if (s.y < minForward) minForward = s.y, hardest = path;
    }
    EXPECT_LE(minForward, -0.55);
    EXPECT_GE(minForward, -0.68);
    ASSERT_TRUE(hardest.find("/EVGS") != std::string::npos) << hardest;
    // The car comes to a stop within the recording: from 30 km/h or more to 0 in at most 3 seconds.
    const auto& gps = c.tracks.at(hardest).gps;
    const int rate = GpsRate(c.entries.at(hardest).info);
    bool stopped = false;
    // Looks for any fixed sample at 30 km/h or more that is followed, within 3·rate samples, by a
    // fixed sample at exactly 0; at rate 10 that window is 30 samples.
    for (size_t i = 0; i < gps.size(); ++i)
        for (size_t j = i + 1; j < gps.size() && j <= i + size_t(3 * rate); ++j)
            if (HasFix(gps[i]) && HasFix(gps[j]) && gps[i].speedKmh >= 30 && gps[j].speedKmh == 0)
                stopped = true;
    EXPECT_TRUE(stopped);
}

// A knock of 1.5 g or more on one horizontal axis, in another G-sensor event recording, while the car
// stands; no other recording reads anything near it.
TEST(DemoCard, AKnockOnTheStandingCarIsAGSensorEventOfItsOwn) {
    // Each recording adds at most one entry, for the first sample whose larger horizontal
    // magnitude reaches 1.5 g, because the loop breaks after it. Exactly one recording may appear,
    // and it must be a G-sensor event.
    const BuiltCard& c = DemoCardUnderTest();
    std::vector<std::string> knocked;
    for (const auto& [path, track] : c.tracks) {
        for (size_t i = 0; i < track.accel.size(); ++i) {
            const AccelSample& s = track.accel[i];
            // The negated comparison also skips a NaN reading, because NaN >= 1.5 is false.
            if (!(std::max(std::fabs(s.x), std::fabs(s.y)) >= 1.5)) continue;
            knocked.push_back(path);
            // The fix of the same moment (both series span the recording) says the car stands.
            const size_t g = std::min(track.gps.size() - 1, i * track.gps.size() / track.accel.size());
            EXPECT_TRUE(HasFix(track.gps[g]));
            EXPECT_EQ(track.gps[g].speedKmh, 0) << path << " sample " << i;
            break;
        }
    }
    ASSERT_EQ(knocked.size(), 1u);
    EXPECT_TRUE(knocked.front().find("/EVGS") != std::string::npos) << knocked.front();
}

// For consecutive fixes, the first fix's speed must equal the distance between the two fixes times
// the rate, in km/h, within 1 km/h; for example, 2.5 m at rate 10 is 25 m/s, or 90 km/h. Pairs at
// least 1 m apart also need a heading within 1.5 degrees of the computed bearing. At least 100
// such pairs must exist, and top speed must reach 85 km/h without passing 91.
TEST(DemoCard, SpeedsAndHeadingsMatchTheSpacingOfTheFixes) {
    const BuiltCard& c = DemoCardUnderTest();
    int movingPairs = 0, fastest = 0;
    for (const auto& [path, track] : c.tracks) {
        SCOPED_TRACE(path);
        const VideoInfo& info = c.entries.at(path).info;
        const int rate = GpsRate(info);
        for (size_t i = 0; i + 1 < track.gps.size(); ++i) {
            const GpsPoint& a = track.gps[i];
            const GpsPoint& b = track.gps[i + 1];
            if (!HasFix(a) || !HasFix(b)) continue;
            const auto [lat1, lon1] = Degrees(a, info);
            const auto [lat2, lon2] = Degrees(b, info);
            const double metres = Haversine(lat1, lon1, lat2, lon2);
            EXPECT_NEAR(a.speedKmh, metres * rate * 3.6, 1.0) << "sample " << i;
            EXPECT_LE(a.speedKmh, 91) << "sample " << i;
            fastest = std::max(fastest, int(a.speedKmh));
            if (metres >= 1.0) {
                ++movingPairs;
                // remainder folds the difference into [-180, 180], so a heading of 359.5 against a
                // bearing of 0.5 counts as -1 rather than 359.
                const double d = std::remainder(a.headingDeg - Bearing(lat1, lon1, lat2, lon2), 360.0);
                EXPECT_LE(std::fabs(d), 1.5) << "sample " << i;
            }
        }
    }
    EXPECT_GE(movingPairs, 100);
    EXPECT_GE(fastest, 85) << "out on the expressway";
}

// The grid: long stretches driven due north and due east, turns between them, and stops.
TEST(DemoCard, DrivesDueNorthAndDueEastWithTurnsAndStops) {
    // Only fixes at 10 km/h or more count toward headings. A recording whose rounded headings
    // include both 0 and 90 counts as having a turn. Time due north or due east needs a heading of
    // exactly 0 or 90, and each such sample adds 1/rate seconds. A stop is a fixed sample at 0
    // right after a fixed sample above 0.
    const BuiltCard& c = DemoCardUnderTest();
    double northS = 0, eastS = 0;
    int recordingsWithATurn = 0, stops = 0;
    for (const auto& [path, track] : c.tracks) {
        const int rate = GpsRate(c.entries.at(path).info);
        std::set<int> headings;
        for (size_t i = 0; i < track.gps.size(); ++i) {
            const GpsPoint& s = track.gps[i];
            if (!HasFix(s)) continue;
            if (s.speedKmh >= 10) {
                headings.insert(int(std::lround(s.headingDeg)));
                if (s.headingDeg == 0) northS += 1.0 / rate;
                if (s.headingDeg == 90) eastS += 1.0 / rate;
            }
            if (i > 0 && HasFix(track.gps[i - 1]) && track.gps[i - 1].speedKmh > 0 && s.speedKmh == 0)
                ++stops;
        }
        if (headings.count(0) && headings.count(90)) ++recordingsWithATurn;
    }
    EXPECT_GE(northS, 20);
    EXPECT_GE(eastS, 60);
    EXPECT_GE(recordingsWithATurn, 2);
    EXPECT_GE(stops, 6) << "stop sign, lights, the emergency stop and parking";
}

// Every fix must lie within 0.5 m of the route polyline. The earliest and latest fixes by absolute
// time (start time plus index / rate) must lie within 2 m of the route's first and last points.
// The pairs compare by time first and fall back to position only on equal times.
TEST(DemoCard, FixesFollowTheRouteFromItsStartToItsEnd) {
    const BuiltCard& c = DemoCardUnderTest();
    const auto line = RouteLine();
    ASSERT_GE(line.size(), 200u);
    std::vector<std::pair<double, std::pair<double, double>>> fixes;  // seconds since 1970, position
    for (const auto& [path, track] : c.tracks) {
        const VideoInfo& info = c.entries.at(path).info;
        const int rate = GpsRate(info);
        for (size_t i = 0; i < track.gps.size(); ++i) {
            if (!HasFix(track.gps[i])) continue;
            const auto pos = Degrees(track.gps[i], info);
            EXPECT_LT(DistanceToPolylineM(pos.first, pos.second, line), 0.5) << path << " sample " << i;
            fixes.push_back({double(info.startTime) + double(i) / rate, pos});
        }
    }
    ASSERT_FALSE(fixes.empty());
    const auto first = std::min_element(fixes.begin(), fixes.end())->second;
    const auto last = std::max_element(fixes.begin(), fixes.end())->second;
    EXPECT_LT(LocalDistanceM(first.first, first.second, line.front().first, line.front().second), 2.0);
    EXPECT_LT(LocalDistanceM(last.first, last.second, line.back().first, line.back().second), 2.0);
}

// Made once and kept: asking for the same card again writes nothing.
TEST(DemoCard, MakingItAgainKeepsTheCardAsItIs) {
    // Building again into the same folder must report kept, list the same number of recordings,
    // leave the first recording's write time unchanged and leave no staging folder behind. substr
    // drops the folder's trailing separator before ".building" is appended.
    const BuiltCard& c = DemoCardUnderTest();
    ASSERT_FALSE(c.card.recordings.empty());
    const std::string first = c.folder + c.card.recordings.front().path;
    const auto written = std::filesystem::last_write_time(first);
    DemoCardOptions options;
    options.outDir = c.folder;
    const DemoCard again = BuildDemoCard(options);
    EXPECT_TRUE(again.kept);
    EXPECT_EQ(again.recordings.size(), c.card.recordings.size());
    EXPECT_EQ(std::filesystem::last_write_time(first), written);
    EXPECT_FALSE(std::filesystem::exists(c.folder.substr(0, c.folder.size() - 1) + ".building"));
}

}  // namespace
