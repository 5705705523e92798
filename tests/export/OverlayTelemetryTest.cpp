// The overlay's telemetry of a clip fed from the recordings' tracks: every moment interpolated between
// the samples around it, clip time mapped through the recordings the clip joins, no fix where the
// recording has none, the G-forces along and across gravity, the route and the events of the clip.
#include <gtest/gtest.h>

#include <cmath>

#include "export/ClipOverlayTelemetry.h"
#include "export/ClipSpan.h"

namespace {

constexpr int64_t kStart = 1778922724;  // recording A's start, seconds since 1970; B starts 4 s later

// Two meta-track recordings of 4 s: GPS at 5 per second, G-sensor at 10 per second (full scale 2 g).
// A: latitude 50 + k/1000, speed 40 + 2k, heading 10k degrees, no fix for k 10..12; G (k/4, -k/4, -64)
// raw, with a harsh push along x (40 raw = 0.625 g) for samples 30..33. B: speed 80, heading swinging
// between 350 and 10 degrees.
struct Fixture {
    std::vector<RecordingEntry> entries{2};
    std::vector<SpanTelemetry> parts{2};
    // The clip starts 1 s into A; B's first picture follows A's last at 3 s of the clip.
    std::vector<CopiedPiece> pieces{{0, 1000000}, {3000000, 0}};

    Fixture() {
        for (int r = 0; r < 2; ++r) {
            RecordingEntry& e = entries[size_t(r)];
            e.fileName = r == 0 ? "NORM0001.MOV" : "NORM0002.MOV";
            e.info.layout = kLayoutMetaTrack;
            e.info.startTime = kStart + 4 * r;
            e.info.durationMs = 4000;
            e.info.gpsAttr[0] = 5;
            e.info.gsensorAttr[0] = 10;
            e.info.gsensorAttr[1] = 2;
            TelemetryTrack& t = parts[size_t(r)].track;
            for (int k = 0; k < 20; ++k) {
                GpsSample s;
                s.latitude = r == 0 ? 50 + k / 1000.0 : 51;
                s.longitude = 8;
                s.speedKmh = int16_t(r == 0 ? 40 + 2 * k : 80);
                s.headingHalf = uint8_t(r == 0 ? k * 5 : (k % 2 ? 5 : 175));
                s.fixFlags = r == 0 && k >= 10 && k <= 12 ? 0 : kGpsFixValid;
                t.gps.push_back(s);
            }
            for (int k = 0; k < 40; ++k) {
                const bool push = r == 0 && k >= 30 && k <= 33;
                t.gsensor.push_back({int8_t(push ? 40 : k / 4), int8_t(-k / 4), -64});
            }
            parts[size_t(r)].entry = &entries[size_t(r)];
            parts[size_t(r)].toMs = 4000;
        }
        parts[0].fromMs = 1000;
    }
};

struct PositionCase {
    const char* name;
    double clipS;
    bool fix;
    double speedKmh;
    double latitude;
    int64_t cameraMs;  // after kStart × 1000
};

const PositionCase kPositions[] = {
    {"BetweenTwoFixes", 0.1, true, 51, 50.0055, 1100},
    {"NearALastFixHeld", 0.85, true, 58, 50.009, 1850},
    {"PastHalfwayToNoFix", 0.95, false, 0, 0, 1950},
    {"BetweenTwoWithoutFix", 1.3, false, 0, 0, 2300},
    {"NearTheFirstFixAgain", 1.55, true, 66, 50.013, 2550},
    {"AcrossTheJoin", 2.9, true, 79, 50.5095, 3900},
    {"InTheSecondRecording", 3.5, true, 80, 51, 4500},
};

class OverlayPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(OverlayPosition, IsInterpolatedAtTheMomentsOwnTime) {
    const PositionCase& c = GetParam();
    const Fixture f;
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    const OverlayMoment m = telemetry->At(int64_t(c.clipS * 1e6));
    EXPECT_EQ(m.cameraMs, kStart * 1000 + c.cameraMs);
    EXPECT_FALSE(m.utcMs.has_value());
    ASSERT_EQ(m.fix, c.fix);
    if (!c.fix) return;
    EXPECT_NEAR(m.speedKmh, c.speedKmh, 1e-6);
    EXPECT_NEAR(m.latitude, c.latitude, 1e-9);
    EXPECT_NEAR(m.longitude, 8, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayPosition, ::testing::ValuesIn(kPositions),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(OverlayTelemetry, HeadingTurnsTheShortWayRound) {
    const Fixture f;
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    // B's samples 0 (350°) and 1 (10°) lie at 3.0 s and 3.2 s of the clip.
    const double heading = telemetry->At(3100000).headingDeg;
    EXPECT_NEAR(std::min(heading, 360 - heading), 0, 1e-6) << heading;
    EXPECT_NEAR(telemetry->At(3050000).headingDeg, 355, 1e-6);
    // A's samples 6 (60°) and 7 (70°) at 0.2 s and 0.4 s.
    EXPECT_NEAR(telemetry->At(300000).headingDeg, 65, 1e-6);
}

TEST(OverlayTelemetry, ForcesAreInterpolatedAlongAndAcrossGravity) {
    const Fixture f;
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    // 2.55 s into A: between samples 25 and 26, both x 6 and y -6 raw.
    const OverlayMoment at = telemetry->At(1550000);
    ASSERT_TRUE(at.hasG);
    EXPECT_NEAR(at.horizontalG[0], 6 / 64.0, 1e-9);
    EXPECT_NEAR(at.horizontalG[1], -6 / 64.0, 1e-9);
    EXPECT_NEAR(at.verticalG, 1.0, 1e-9);  // gravity reads -64 raw: up is its negative
    // Halfway into the push: samples 29 (x 7) and 30 (x 40).
    EXPECT_NEAR(telemetry->At(1950000).horizontalG[0], (7 + 40) / 2.0 / 64.0, 1e-9);
}

TEST(OverlayTelemetry, SpanHoldsTheRouteAndTheEventsOfTheClip) {
    const Fixture f;
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    const OverlaySpan& span = telemetry->Span();
    EXPECT_EQ(span.durationUs, 7000000);
    // A's fixes from 1 s on (samples 5..9 and 13..19) and all of B's.
    ASSERT_EQ(span.route.size(), 12u + 20u);
    EXPECT_EQ(span.route.front().clipUs, 0);
    EXPECT_NEAR(span.route.front().latitude, 50.005, 1e-9);
    for (size_t i = 1; i < span.route.size(); ++i) EXPECT_GT(span.route[i].clipUs, span.route[i - 1].clipUs);
    EXPECT_EQ(span.route.back().clipUs, 3000000 + 19 * 200000);

    // The push from 3.0 s to 3.3 s into A, with the speed rising around it.
    ASSERT_EQ(span.events.size(), 1u);
    const OverlayEvent& e = span.events.front();
    EXPECT_EQ(e.kind, GEventKind::Acceleration);
    EXPECT_EQ(e.startUs, 2000000);
    EXPECT_EQ(e.endUs, 2300000);
    EXPECT_NEAR(e.peakHorizontalG[0], 40 / 64.0, 1e-9);
    EXPECT_NEAR(e.peakHorizontalG[1], -8 / 64.0, 1e-9);
}

TEST(OverlayTelemetry, ATrackWithoutSamplesHasNoFixAndNoForces) {
    Fixture f;
    for (SpanTelemetry& p : f.parts) p.track = {};
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    const OverlayMoment m = telemetry->At(500000);
    EXPECT_FALSE(m.fix);
    EXPECT_FALSE(m.hasG);
    EXPECT_EQ(m.cameraMs, kStart * 1000 + 1500);
    EXPECT_TRUE(telemetry->Span().route.empty());
    EXPECT_TRUE(telemetry->Span().events.empty());
}

}  // namespace
