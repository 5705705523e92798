// Telemetry at any time between samples, for what draws at times of its own: an overlay at every
// frame of a clip, instruments at a picture's time.
#pragma once

#include <optional>

#include "telemetry/TelemetryTrack.h"

// The GPS values at timeMs. Between two samples with a usable position that lie at most maxGapMs apart,
// latitude, longitude, speed, altitude (when both know it) and UTC time (when both have it) are blended
// in proportion to the time, the heading the shorter way round; fix is then true. At or after a usable
// sample whose next one is unusable, further away or missing, that sample holds for one sample interval
// of an evenly spaced track (not at all otherwise). None before the first sample, where the sample in
// force has no usable position, and after the hold.
std::optional<GpsPoint> GpsAt(const TelemetryTrack& track, double timeMs, double maxGapMs = 5000);

// The accelerometer values at timeMs, blended between the samples around it; none outside the samples or
// next to a sample without a reading on every axis. A time exactly on a sample gives that sample.
std::optional<AccelSample> AccelAt(const TelemetryTrack& track, double timeMs);
