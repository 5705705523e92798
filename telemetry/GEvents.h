// G-force events of a recording: harsh braking, acceleration or cornering, and knocks, found in its
// G-sensor samples. The player's marks and norvik-tool's "events" both come from here.
#pragma once

#include <string>
#include <vector>

#include "telemetry/TelemetryTrack.h"

namespace gevents {
constexpr double kHarshG = 0.40;          // horizontal acceleration above this ...
constexpr int kHarshMinSamples = 2;       // ... for at least this many samples in a row
constexpr double kKnockG = 1.5;           // any axis at or above this
constexpr double kMergeGapMs = 3000;      // events closer than this become one
constexpr double kSpeedChangeKmh = 3;     // speed change over a harsh stretch that makes it braking or acceleration
constexpr double kSpeedWindowMs = 1000;   // looked at before the start and after the end of a stretch
}  // namespace gevents

enum class GEventKind { Braking, Acceleration, Cornering, Harsh, Knock };

// Harsh with no speed to tell braking, acceleration and cornering apart.
const char* GEventKindName(GEventKind kind);

struct GEvent {
    GEventKind kind = GEventKind::Harsh;
    double startMs = 0;  // time in the recording of the first sample over the threshold
    double endMs = 0;    // of the last one
    double peakG = 0;    // horizontal magnitude for harsh kinds, the largest axis value for a knock
};

// A GPS speed at a time in the recording (samples with a usable position only).
struct SpeedPoint {
    double timeMs = 0;
    double kmh = 0;
};

// The axis (0 x, 1 y, 2 z) with the largest mean magnitude over the samples with a reading on every axis:
// the one carrying gravity. -1 without such samples.
int GravityAxis(const std::vector<AccelSample>& samples);

// Events of one recording's accelerometer samples (time order), in time order; speeds, in time order,
// tell the kind of a harsh stretch. A sample without a reading on an axis ends a stretch.
std::vector<GEvent> DetectGEvents(const std::vector<AccelSample>& samples,
                                  const std::vector<SpeedPoint>& speeds = {});

// The GPS samples of a track with a usable position as speeds at their times in the recording.
std::vector<SpeedPoint> SpeedPoints(const TelemetryTrack& track);

// The events of a recording's track.
std::vector<GEvent> RecordingEvents(const TelemetryTrack& track);
