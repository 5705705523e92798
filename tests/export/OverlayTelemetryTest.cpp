// The overlay's telemetry of a clip read from the recordings' tracks: every moment at its own time in the
// recording whose pictures it shows, through the model's interpolation and its one position rule (so a
// moment has a fix exactly where the read-out shows a speed), the camera's clock and UTC where known, the
// G-forces along and across gravity, the route and the events of the clip.
#include <gtest/gtest.h>

#include <cmath>

#include "export/ClipOverlayTelemetry.h"
#include "telemetry/TelemetryTrack.h"

namespace {

constexpr int64_t kStartMs = 1778922724000;      // recording A's start on the camera's clock; B starts 4 s later
constexpr int64_t kClockAheadOfUtcMs = 7200000;  // B's telemetry carries UTC: its clock runs two hours ahead

// Two recordings of 4 s: GPS at 5 per second, accelerometer at 10 per second.
// A: latitude 50 + k/1000, speed 40 + 2k, heading 10k degrees, no fix for k 10..12; G (k/4, -k/4, -64) / 64,
// with a harsh push along x (40/64 = 0.625 g) for samples 30..33. B: speed 80, heading swinging between
// 350 and 10 degrees.
struct Fixture {
    std::vector<SpanTelemetry> parts{2};
    // The clip starts 1 s into A; B's first picture follows A's last at 3 s of the clip.
    std::vector<CopiedPiece> pieces{{0, 1000000}, {3000000, 0}};

    Fixture() {
        for (int r = 0; r < 2; ++r) {
            TelemetryTrack& t = parts[size_t(r)].track;
            t.startMs = kStartMs + 4000 * r;
            t.gpsRateHz = 5;
            t.accelRateHz = 10;
            t.accelRangeG = 2;
            for (int k = 0; k < 20; ++k) {
                GpsPoint p;
                p.timeMs = EvenSampleTimeMs(size_t(k), t.gpsRateHz);
                p.fix = !(r == 0 && k >= 10 && k <= 12);
                p.latitude = r == 0 ? 50 + k / 1000.0 : 51;
                p.longitude = 8;
                p.speedKmh = r == 0 ? 40 + 2 * k : 80;
                p.headingDeg = r == 0 ? 10 * k : (k % 2 ? 10 : 350);
                t.gps.push_back(p);
            }
            for (int k = 0; k < 40; ++k) {
                const bool push = r == 0 && k >= 30 && k <= 33;
                t.accel.push_back({EvenSampleTimeMs(size_t(k), t.accelRateHz), (push ? 40 : k / 4) / 64.0,
                                   -(k / 4) / 64.0, -1.0});
            }
            parts[size_t(r)].toMs = 4000;
        }
        parts[0].fromMs = 1000;
        parts[1].track.clockOffsetFromUtcMs = kClockAheadOfUtcMs;
    }
};

struct PositionCase {
    const char* name;
    double clipS;
    bool fix;
    double speedKmh;
    double latitude;
    int64_t cameraMs;  // after kStartMs
};

const PositionCase kPositions[] = {
    {"BetweenTwoFixes", 0.1, true, 51, 50.0055, 1100},
    {"LastFixHeldUntilTheNextSample", 0.95, true, 58, 50.009, 1950},
    {"BetweenTwoWithoutFix", 1.3, false, 0, 0, 2300},
    {"JustBeforeTheFirstFixAgain", 1.55, false, 0, 0, 2550},
    {"AfterTheFirstFixAgain", 1.65, true, 66.5, 50.01325, 2650},
    {"LastSampleHeldAtTheJoin", 2.9, true, 78, 50.019, 3900},
    {"InTheSecondRecording", 3.5, true, 80, 51, 4500},
};

class OverlayPosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(OverlayPosition, IsInterpolatedAtTheMomentsOwnTime) {
    const PositionCase& c = GetParam();
    const Fixture f;
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    const OverlayMoment m = telemetry->At(int64_t(c.clipS * 1e6));
    EXPECT_EQ(m.cameraMs, kStartMs + c.cameraMs);
    if (c.clipS < 3)
        EXPECT_FALSE(m.utcMs.has_value());
    else
        EXPECT_EQ(m.utcMs, kStartMs + c.cameraMs - kClockAheadOfUtcMs);
    ASSERT_EQ(m.fix, c.fix);
    if (!c.fix) return;
    EXPECT_NEAR(m.speedKmh, c.speedKmh, 1e-6);
    EXPECT_NEAR(m.latitude, c.latitude, 1e-9);
    EXPECT_NEAR(m.longitude, 8, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayPosition, ::testing::ValuesIn(kPositions),
                         [](const auto& test) { return std::string(test.param.name); });

// The read-out shows a speed at a time exactly where the GPS sample in force has a usable position, and
// then that sample's speed; the overlay has a fix at the same times and the same values on the samples.
TEST(OverlayTelemetry, HasAFixWhereTheReadOutShowsASpeed) {
    const Fixture f;
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    for (int64_t clipMs = 0; clipMs < 7000; clipMs += 10) {
        const size_t r = clipMs < 3000 ? 0 : 1;
        const TelemetryTrack& track = f.parts[r].track;
        const double intoMs = double(clipMs) + (r == 0 ? 1000 : -3000);
        const int64_t i = GpsIndexAt(track, intoMs);
        ASSERT_TRUE(i >= 0 && size_t(i) < track.gps.size()) << clipMs;
        const GpsPoint& inForce = track.gps[size_t(i)];
        const OverlayMoment m = telemetry->At(clipMs * 1000);
        ASSERT_EQ(m.fix, IsUsablePosition(inForce)) << clipMs;
        if (m.fix && intoMs == inForce.timeMs) {
            EXPECT_EQ(m.speedKmh, inForce.speedKmh) << clipMs;
            EXPECT_EQ(m.latitude, inForce.latitude) << clipMs;
        }
    }
}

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
    // 2.55 s into A: between samples 25 and 26, both x 6/64 and y -6/64 g.
    const OverlayMoment at = telemetry->At(1550000);
    ASSERT_TRUE(at.hasG);
    EXPECT_NEAR(at.horizontalG[0], 6 / 64.0, 1e-9);
    EXPECT_NEAR(at.horizontalG[1], -6 / 64.0, 1e-9);
    EXPECT_NEAR(at.verticalG, 1.0, 1e-9);  // gravity reads -1 g: up is its negative
    // Halfway into the push: samples 29 (x 7) and 30 (x 40).
    EXPECT_NEAR(telemetry->At(1950000).horizontalG[0], (7 + 40) / 2.0 / 64.0, 1e-9);
}

TEST(OverlayTelemetry, SpanHoldsTheRouteAndTheEventsOfTheClip) {
    const Fixture f;
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    const OverlaySpan& span = telemetry->Span();
    EXPECT_EQ(span.durationUs, 7000000);
    EXPECT_TRUE(span.utcKnown);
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
    for (SpanTelemetry& p : f.parts) {
        p.track.gps.clear();
        p.track.accel.clear();
    }
    const auto telemetry = ClipOverlayTelemetry(f.parts, f.pieces, 7000000);
    const OverlayMoment m = telemetry->At(500000);
    EXPECT_FALSE(m.fix);
    EXPECT_FALSE(m.hasG);
    EXPECT_EQ(m.cameraMs, kStartMs + 1500);
    EXPECT_TRUE(telemetry->Span().route.empty());
    EXPECT_TRUE(telemetry->Span().events.empty());
}

}  // namespace
