/*
 * Checks the GPX text that GpxDocument builds and the file that ExportGpx writes. It covers
 * millisecond UTC time stamps, the points that are left out, the speed extension, and the same
 * numbers under a comma-decimal locale and a non-UTC zone. It also checks that xmllint and
 * gpsbabel accept a file whose folder and recording names need XML escaping.
 */
#include <gtest/gtest.h>

#include <string>

#include "CommaLocale.h"
#include "TrackFileTools.h"
#include "map/core/GpxWriter.h"
#include "map/core/TrackPoints.h"

using maptest::Fix;

namespace {

// Seconds since the epoch: the UtcTimes test pins this value to 03:34:56 UTC on 1 July 2015, and
// UtcTimeText takes it times 1000 as milliseconds.
constexpr int64_t k20150701_033456_UTC = 1435721696;

// The rate goes into gpsAttr[0], and each test passes the same rate to AtRate, so entry and
// samples agree on the spacing of sample times.
RecordingEntry Entry(int layout, int64_t start, uint8_t rate) {
    RecordingEntry e;
    e.fileName = "FILE0001.MOV";
    e.info.layout = layout;
    e.info.startTime = start;
    e.info.gpsAttr[0] = rate;
    return e;
}

// Counting restarts one character past each match, so overlapping matches are all counted.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(GpxWriter, UtcTimes) {
    // A whole second has no fraction, and a remainder of 200 ms gives ".200".
    EXPECT_EQ(UtcTimeText(k20150701_033456_UTC * 1000), "2015-07-01T03:34:56Z");
    EXPECT_EQ(UtcTimeText(k20150701_033456_UTC * 1000 + 200), "2015-07-01T03:34:56.200Z");
    // A negative millisecond count falls back into the previous second rather than printing a
    // negative fraction.
    EXPECT_EQ(UtcTimeText(-1), "1969-12-31T23:59:59.999Z");
}

TEST(GpxWriter, PointsTimesAndSpeedInTheCLocaleEverywhere) {
    maptest::SetTimeZone("JST-9");  // the GPX times stay in UTC
    std::string why;
    // The locale is switched before the document is built, so every number in it is formed under a
    // comma decimal mark.
    const bool comma = maptest::UseCommaDecimalLocale(why);
    // Five samples a second: the third written point is sample 3, 0.6 s after the start.
    const std::vector<GpsPoint> samples =
        maptest::AtRate({Fix(35.640335, 139.749037, 12, 36), Fix(0, 0, 0, 0, false), Fix(35.5, 139.5, -4, 72),
                         Fix(35.25, 139.25, 1, -1)},
                        5);
    const std::string doc = GpxDocument(Entry(kLayoutMetaTrack, k20150701_033456_UTC, 5), samples);
    // Locale and zone are put back straight after building, before any assertion, so later tests
    // run in the classic locale and the original zone.
    maptest::UseClassicLocale();
    maptest::RestoreTimeZone();
    if (!comma) std::cout << "(comma locale not available: " << why << ")\n";

    EXPECT_NE(doc.find("<gpx version=\"1.1\" creator=\"Velidor\" xmlns=\"http://www.topografix.com/GPX/1/1\""),
              std::string::npos);
    EXPECT_EQ(Count(doc, "<trk>"), 1u);
    EXPECT_EQ(Count(doc, "<trkseg>"), 1u);
    EXPECT_EQ(Count(doc, "<trkpt "), 3u);
    // The speed argument 36 comes out as 10.000000 and 72 as 20.000000 (divided by 3.6), written
    // with six decimals despite the comma locale.
    EXPECT_NE(doc.find("<trkpt lat=\"35.640335\" lon=\"139.749037\">\n        <ele>12</ele>\n"
                       "        <time>2015-07-01T03:34:56Z</time>\n        <extensions>\n"
                       "          <gpxtpx:TrackPointExtension>\n            <gpxtpx:speed>10.000000</gpxtpx:speed>"),
              std::string::npos)
        << doc;
    // The unfixed sample 1 is skipped, but sample 2 keeps its own time: 2 × 0.2 s gives ".400Z".
    EXPECT_NE(doc.find("<ele>-4</ele>\n        <time>2015-07-01T03:34:56.400Z</time>"), std::string::npos);
    EXPECT_NE(doc.find("<gpxtpx:speed>20.000000</gpxtpx:speed>"), std::string::npos);
    // A negative speed is not a valid extension value: that point carries none.
    EXPECT_NE(doc.find("<time>2015-07-01T03:34:56.600Z</time>\n      </trkpt>"), std::string::npos) << doc;
}

// A start time of 0 means no <time> element on any point.
TEST(GpxWriter, WithoutStartTimeNoTimesAreWritten) {
    const std::string doc = GpxDocument(
        Entry(kLayoutBlocks, 0, 1),
        {Fix(NmeaToDegrees(3538.4201), NmeaToDegrees(13944.9422), 12), Fix(NmeaToDegrees(19999.99), 1, 1)});
    EXPECT_EQ(Count(doc, "<time>"), 0u);
    // 3538.4201 converts to 35 + 38.4201/60 = 35.640335, while 19999.99 gives about 200 degrees
    // and is dropped, leaving one point.
    EXPECT_EQ(Count(doc, "<trkpt "), 1u);
    EXPECT_NE(doc.find("<trkpt lat=\"35.640335\" lon=\"139.749037\">"), std::string::npos);
}

TEST(GpxWriter, ValidXmlReadBackByGpsbabel) {
    // The folder name and the recording name both carry "&" or "<", so escaping is exercised in
    // the path and in the document.
    maptest::TempFolder dir("A&B");
    RecordingEntry e = Entry(kLayoutBlocks, k20150701_033456_UTC, 1);
    e.fileName = "R&D<1>.MOV";
    std::vector<GpsPoint> samples;
    for (int i = 0; i < 30; ++i)
        samples.push_back(
            Fix(NmeaToDegrees(3538.4201 + i * 0.01), NmeaToDegrees(13944.9422 + i * 0.01), i, i, i % 5 != 0));
    samples = maptest::AtRate(samples, 1);
    std::string path;
    ASSERT_TRUE(ExportGpx(dir.Path(), e, samples, path));
    EXPECT_EQ(path.substr(path.size() - 4), ".GPX");
    std::string out;
    EXPECT_EQ(maptest::Run("xmllint --noout " + maptest::Quote(path) + " 2>&1", out), 0) << out;
    EXPECT_EQ(maptest::GpsbabelTrackPoints("gpx", path, out), 24) << out;
    // gpsbabel keeps the times: the first written point is sample 1, one second after the start.
    ASSERT_EQ(maptest::Run("gpsbabel -t -i gpx -f " + maptest::Quote(path) + " -o unicsv,utc=0 -F - 2>&1", out), 0);
    EXPECT_NE(out.find("2015/07/01,03:34:57"), std::string::npos) << out;
}

}  // namespace
