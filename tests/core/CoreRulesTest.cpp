/*
 * Checks small standalone rules: converting NMEA coordinates to degrees, which file names the
 * catalogue filter and the MOV reader accept, naming picture sizes, and the byte layout of a GPS
 * sample.
 */
#include <gtest/gtest.h>

#include "catalogue/NameFilter.h"
#include "catalogue/ResolutionName.h"
#include "telemetry/CTarvoVideoParser.h"
#include "telemetry/TelemetrySamples.h"

TEST(NmeaToDegrees, KeepsSign) {
    // The value is read as degrees times 100 plus minutes: 3541.1234 gives 35 + 41.1234 / 60 =
    // 35.685390, and the sign is applied to the whole result.
    EXPECT_NEAR(NmeaToDegrees(3541.1234), 35.685390, 1e-6);
    EXPECT_NEAR(NmeaToDegrees(-3541.1234), -35.685390, 1e-6);
}

TEST(NameFilter, Cases) {
    struct Case {
        const char* name;
        bool passes;
    };
    // Any .mov or .mp4 name passes; other names only in the first camera's pattern.
    const Case cases[] = {{"FILE0001.MOV", true},      {"FILE0002.avi", true}, {"ab.MOV", true},
                          {"MOVI0001.MOV.bak", false}, {"file0001.mov", true}, {"EVGS0012_long.MOV", true},
                          {"FILE001X.MOV", true},      {"FI.E0001.MOV", true}, {"FILE001X.MKV", false},
                          {"FI.E0001.AVI", false},     {"clip.Mp4", true}};
    for (const Case& c : cases) EXPECT_EQ(PassesNameFilter(c.name), c.passes) << c.name;
}

TEST(MovReaderChoice, OnlyUpperCaseAviIsSkipped) {
    // The extension test is case-sensitive: a lower-case ".avi" is still examined.
    EXPECT_FALSE(IsExaminedByMovReader("FILE0001.AVI"));
    EXPECT_TRUE(IsExaminedByMovReader("FILE0001.avi"));
    EXPECT_TRUE(IsExaminedByMovReader("FILE0001.MOV"));
}

TEST(ResolutionName, NamedAndOther) {
    EXPECT_EQ(ResolutionName(1920, 1080), "1080P HD");
    // A size with no name falls back to "width x height" text.
    EXPECT_EQ(ResolutionName(1920, 1088), "1920x1088");
    // A zero dimension gives an empty name instead of "0x1080".
    EXPECT_EQ(ResolutionName(0, 1080), "");
}

TEST(GpsSample, RoundTripsThroughBytes) {
    GpsSample s;
    s.latitude = 3538.4201;
    s.longitude = 13944.9422;
    s.speedKmh = -3;
    s.headingHalf = 90;
    s.fixFlags = kGpsFixValid;
    uint8_t bytes[32];
    s.ToBytes(bytes);
    const GpsSample back = GpsSample::FromBytes(bytes);
    EXPECT_EQ(back.latitude, s.latitude);
    // A negative speed survives the round trip, so the field is signed.
    EXPECT_EQ(back.speedKmh, -3);
    // The heading is stored at half its value, so 90 reads back as 180 degrees.
    EXPECT_EQ(HeadingDegrees(back), 180);
    // The fix flags sit in byte 29 of the 32-byte record.
    EXPECT_EQ(bytes[29], kGpsFixValid);
}
