// Every freeGPS record layout the fixture tool writes, read by the reader and by ExifTool: the same
// fixes, times, positions, speeds, headings, altitudes and accelerometer samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/core/TestFiles.h"
#include "tests/exiftool/ExifToolDocs.h"
#include "telemetry/ReaderRegistry.h"
#include "telemetry/TelemetryTrack.h"
#include "tools/fixture/FreeGpsFixture.h"

using namespace testfiles;
using fixture::FreeGpsFormat;

namespace {

// "2023:05:14 09:30:01Z" or "...:01.5Z" as ms since 1970 (UTC).
std::optional<int64_t> ExifToolUtcMs(const std::string& text) {
    // Accepts only text in which all six fields parse; seconds are read as a double so that a
    // fraction survives.
    int y, mo, d, h, mi;
    double s;
    if (std::sscanf(text.c_str(), "%d:%d:%d %d:%d:%lfZ", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    // Counts days from 1970-01-01 with a year that starts in March, so February's leap day is the
    // year's last. For 1970-01-01: yy = 1969, era = 4, yoe = 369, doy = 306, and days = 584388 +
    // 135080 - 719468 = 0.
    const int yy = y - (mo <= 2);
    // Floors the division for negative years so that era stays correct before year 0.
    const int era = (yy >= 0 ? yy : yy - 399) / 400;
    const int yoe = yy - era * 400;
    const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t days = int64_t(era) * 146097 + (yoe * 365 + yoe / 4 - yoe / 100 + doy) - 719468;
    // Fractional seconds round to whole milliseconds, so 01.5 adds 1500.
    return ((days * 24 + h) * 60 + mi) * 60000 + std::llround(s * 1000);
}

// ExifTool may give a list as a JSON array or as a space-separated string; any other value yields
// an empty vector, which fails the size check at the caller.
std::vector<double> Numbers(const nlohmann::json& v) {
    std::vector<double> out;
    if (v.is_array()) {
        for (const auto& x : v) out.push_back(x.get<double>());
    } else if (v.is_string()) {
        std::istringstream in(v.get<std::string>());
        double x;
        while (in >> x) out.push_back(x);
    }
    return out;
}

class FreeGpsAgainstExifTool : public ::testing::TestWithParam<FreeGpsFormat> {};

TEST_P(FreeGpsAgainstExifTool, EveryFixAgrees) {
    const FreeGpsFormat format = GetParam();
    fixture::FreeGpsDesc d;
    d.format = format;
    // One point in four without a fix where the layout has a status (not the first: some layouts are
    // told apart by the first box's status).
    const bool hasStatus = format != FreeGpsFormat::NmeaText && format != FreeGpsFormat::NextBaseBinary;
    d.points = fixture::FreeGpsRoute(8, -33.856784, 151.215297, {2023, 12, 31, 23, 59, 50}, hasStatus ? 4 : 0);
    d.points[2].latitude = 51.501364;  // the other hemispheres too
    d.points[2].longitude = -0.14189;
    d.creationTime = 1684108795;
    d.freeAfterFtyp = true;
    ScratchDir dir;
    const std::string path = dir.Write("FILE" + fixture::FreeGpsFormatName(format) + ".MP4", fixture::BuildFreeGpsMov(d));

    RecordingFacts facts;
    // ReadRecordingFacts signals success with 0, and the layout read must be 2 for every freeGPS
    // layout.
    ASSERT_EQ(ReadRecordingFacts(path, facts), 0);
    EXPECT_EQ(facts.info.layout, 2);
    TelemetryTrack track;
    ASSERT_TRUE(ReadTelemetryTrack(path, facts.info, track));
    std::vector<GpsPoint> fixes;
    // Only points with a fix are compared; their count must equal the active points the fixture
    // wrote.
    for (const GpsPoint& p : track.gps)
        if (p.fix) fixes.push_back(p);
    size_t active = 0;
    for (const auto& p : d.points) active += p.active;
    ASSERT_EQ(fixes.size(), active);

    const exiftool::Result et = exiftool::ReadEmbedded(path);
    ASSERT_TRUE(et.ran) << "exiftool did not run";
    std::vector<exiftool::Doc> docs;
    // ExifTool documents without GPSLatitude are dropped, so the rest pair with the reader's fixes
    // by index.
    for (const auto& doc : et.docs)
        if (exiftool::Number(doc, "GPSLatitude")) docs.push_back(doc);
    ASSERT_EQ(docs.size(), fixes.size());
    size_t accelIndex = 0;
    for (size_t i = 0; i < fixes.size(); ++i) {
        SCOPED_TRACE("fix " + std::to_string(i));
        const GpsPoint& p = fixes[i];
        const exiftool::Doc& doc = docs[i];
        EXPECT_NEAR(p.latitude, *exiftool::Number(doc, "GPSLatitude"), 1e-6);
        EXPECT_NEAR(p.longitude, *exiftool::Number(doc, "GPSLongitude"), 1e-6);
        // Speed, heading and altitude are compared only when ExifTool reports them; a reported
        // altitude requires the reader to have one too.
        if (const auto speed = exiftool::Number(doc, "GPSSpeed")) {
            EXPECT_NEAR(p.speedKmh, *speed, 0.01);
        }
        if (const auto heading = exiftool::Number(doc, "GPSTrack")) {
            EXPECT_NEAR(p.headingDeg, *heading, 1e-3);
        }
        if (const auto alt = exiftool::Number(doc, "GPSAltitude")) {
            ASSERT_TRUE(p.altitudeM.has_value());
            EXPECT_NEAR(*p.altitudeM, *alt, 1e-3);
        }
        const std::string when = exiftool::Text(doc, "GPSDateTime");
        if (!when.empty()) {
            ASSERT_TRUE(p.utcMs.has_value());
            // value_or(-1) turns an ExifTool time that fails to parse into a mismatch.
            EXPECT_EQ(*p.utcMs, ExifToolUtcMs(when).value_or(-1)) << when;
        }
        // accelIndex advances only on documents that carry a sample, so the reader's samples must
        // come in fix order and share their fix's time.
        if (doc.count("Accelerometer")) {
            const std::vector<double> a = Numbers(doc.at("Accelerometer"));
            ASSERT_EQ(a.size(), 3u);
            ASSERT_LT(accelIndex, track.accel.size());
            const AccelSample& s = track.accel[accelIndex++];
            EXPECT_DOUBLE_EQ(s.timeMs, p.timeMs);
            EXPECT_NEAR(s.x, a[0], 1e-6);
            EXPECT_NEAR(s.y, a[1], 1e-6);
            EXPECT_NEAR(s.z, a[2], 1e-6);
        }
    }
    // The reader's samples are every sample ExifTool gives (the fixes' ones; none beyond them).
    size_t accelFromFixes = 0;
    for (const auto& doc : docs) accelFromFixes += doc.count("Accelerometer");
    EXPECT_EQ(accelIndex, accelFromFixes);
    EXPECT_EQ(track.accel.size(), accelFromFixes);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FreeGpsAgainstExifTool, ::testing::ValuesIn(fixture::AllFreeGpsFormats()),
                         [](const auto& param) {
                             // Test names accept only letters, digits and underscores, so dashes
                             // in a layout name become underscores.
                             std::string n = fixture::FreeGpsFormatName(param.param);
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
