// Every GoPro fixture read by the reader and by ExifTool (`exiftool -ee -n`): each gpmd sample's fixes
// (time, UTC, latitude, longitude, speed) and accelerometer readings agree one by one.
#include <gtest/gtest.h>

#include <cmath>

#include "telemetry/GoProReader.h"
#include "telemetry/ReaderRegistry.h"
#include "tests/core/TestFiles.h"
#include "tests/gopro/ExifToolCopies.h"
#include "tools/fixture/GoProFixture.h"

using namespace testfiles;

namespace {

// The reader's accelerometer is in g and ExifTool's is in m/s², so reader values are multiplied by
// this before comparing.
constexpr double kG = 9.80665;
// GPS9 counts days from 2000-01-01, which is 10957 days, or 946684800 s, after 1970.
constexpr int64_t kMs1970To2000 = 946684800000;

// "2024:01:02 15:30:12.250" as ms since 1970.
int64_t ExifDateTimeMs(const std::string& t) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    // INT64_MIN makes every UTC comparison built from an unreadable date fail rather than match by
    // chance.
    if (std::sscanf(t.c_str(), "%d:%d:%d %d:%d:%lf", &y, &mo, &d, &h, &mi, &s) != 6) return INT64_MIN;
    // Fractional seconds are kept, so ":12.250" adds 12250 ms to the minute.
    return UtcSeconds(y, mo, d, h, mi, 0) * 1000 + std::llround(s * 1000);
}

struct Variant {
    std::string name;
    fixture::GoProDesc desc;
};

std::vector<Variant> Variants() {
    std::vector<Variant> v;
    v.push_back({"GPS5", fixture::GoProDrive(6, false)});
    v.push_back({"GPS9", fixture::GoProDrive(6, true)});
    // Another camera's rates, payloads of 1001 ms, and an accelerometer whose fields are y, -x, z.
    fixture::GoProDesc odd = fixture::GoProDrive(4, false, 18, 197);
    odd.payloadMs = 1001;
    odd.accelOrientation = "YxZ";
    v.push_back({"GPS5 18 Hz, ACCL 197 Hz, ORIN YxZ", odd});
    fixture::GoProDesc real = fixture::GoProDrive(3, true, 10, 40);
    real.realVideo = true;
    v.push_back({"GPS9 with a real picture", real});
    return v;
}

TEST(GoProAgreement, EveryFixAndAccelerometerSampleAgreesWithExifTool) {
    ScratchDir dir;
    // Every variant overwrites the same file, so each pass reads only its own recording.
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        const std::string path = dir.File("GX010001.MP4");
        fixture::WriteGoPro(path, variant.desc);
        RecordingFacts facts;
        ASSERT_EQ(ReadRecordingFacts(path, facts), 0);
        ASSERT_EQ(facts.info.layout, kLayoutGoPro);
        TelemetryTrack track;
        ASSERT_TRUE(ReadTelemetryTrack(path, facts.info, track));

        const gopro_test::EveryEmbedded exif = gopro_test::ReadEveryEmbedded(path);
        ASSERT_TRUE(exif.ran) << "exiftool did not run (Debian package libimage-exiftool-perl)";
        // ExifTool gives one document per gpmd payload, and these must match the fixture's
        // payloads one to one.
        ASSERT_EQ(exif.docs.size(), variant.desc.payloads.size());
        // These run across all documents because the reader's track is one flat list covering
        // every payload.
        size_t gpsAt = 0, accelAt = 0;
        for (size_t d = 0; d < exif.docs.size(); ++d) {
            SCOPED_TRACE("Doc" + std::to_string(d + 1));
            const gopro_test::EmbeddedDoc& doc = exif.docs[d];
            // SampleTime and SampleDuration come in seconds and are compared in ms.
            const double startMs = doc.Numbers("SampleTime").at(0) * 1000;
            const double spanMs = doc.Numbers("SampleDuration").at(0) * 1000;

            // Fixes: GPS5 as tags of their own, GPS9 as the structure's scaled fields.
            std::vector<std::array<double, 3>> fixes;  // latitude, longitude, m/s
            std::vector<int64_t> utc;
            if (variant.desc.gps9) {
                // The GPS9 fields used are latitude (0), longitude (1), speed (3), days since 2000
                // (5) and seconds of that day (6).
                for (const auto& s : doc.tags.at("GoPro_GPS9").at(0)) {
                    const auto f = gopro_test::NumbersOf(s);
                    ASSERT_EQ(f.size(), 9u);
                    fixes.push_back({f[0], f[1], f[3]});
                    utc.push_back(kMs1970To2000 + std::llround((f[5] * 86400 + f[6]) * 1000));
                }
            } else {
                const auto lat = doc.Numbers("GPSLatitude"), lon = doc.Numbers("GPSLongitude");
                const auto speed = doc.Numbers("GPSSpeed");
                ASSERT_EQ(lat.size(), lon.size());
                ASSERT_EQ(lat.size(), speed.size());
                for (size_t i = 0; i < lat.size(); ++i) fixes.push_back({lat[i], lon[i], speed[i]});
                // GPS5 carries one GPSDateTime per document, so each fix is spaced evenly across
                // the sample: 10 fixes over 1000 ms put fix 3 at first + 300 ms.
                const int64_t first = ExifDateTimeMs(doc.tags.at("GPSDateTime").at(0).get<std::string>());
                for (size_t i = 0; i < lat.size(); ++i)
                    utc.push_back(first + std::llround(double(i) * spanMs / double(lat.size())));
            }
            ASSERT_EQ(fixes.size(), variant.desc.payloads[d].fixes.size());
            for (size_t i = 0; i < fixes.size(); ++i, ++gpsAt) {
                ASSERT_LT(gpsAt, track.gps.size());
                const GpsPoint& p = track.gps[gpsAt];
                // The reader spreads a payload's fixes evenly across its span, as ExifTool does.
                EXPECT_NEAR(p.timeMs, startMs + double(i) * spanMs / double(fixes.size()), 1e-6);
                EXPECT_NEAR(p.latitude, fixes[i][0], 1e-6);
                EXPECT_NEAR(p.longitude, fixes[i][1], 1e-6);
                EXPECT_NEAR(p.speedKmh, fixes[i][2] * 3.6, 0.01);
                ASSERT_TRUE(p.utcMs);
                // The 1 ms tolerance absorbs rounding from the two llround conversions.
                EXPECT_NEAR(double(*p.utcMs), double(utc[i]), 1.0);
                EXPECT_TRUE(IsUsablePosition(p));
            }

            const auto accel = doc.Numbers("Accelerometer");
            // Each reading is three numbers, so the count must be three times the fixture's
            // readings.
            ASSERT_EQ(accel.size(), variant.desc.payloads[d].accel.size() * 3);
            const size_t n = accel.size() / 3;
            for (size_t i = 0; i < n; ++i, ++accelAt) {
                ASSERT_LT(accelAt, track.accel.size());
                const AccelSample& a = track.accel[accelAt];
                EXPECT_NEAR(a.timeMs, startMs + double(i) * spanMs / double(n), 1e-6);
                const double* f = &accel[3 * i];
                // For YxZ the stored fields are y, -x and z, so the reader's x is the negated
                // second field and its y is the first.
                const bool yxz = variant.desc.accelOrientation == "YxZ";
                EXPECT_NEAR(a.x * kG, yxz ? -f[1] : f[0], 1e-6);
                EXPECT_NEAR(a.y * kG, yxz ? f[0] : f[1], 1e-6);
                EXPECT_NEAR(a.z * kG, f[2], 1e-6);
            }
        }
        // Every reader sample must have been matched, with none left over after the last document.
        EXPECT_EQ(gpsAt, track.gps.size());
        EXPECT_EQ(accelAt, track.accel.size());
    }
}

}  // namespace
