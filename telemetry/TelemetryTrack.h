// The camera-neutral telemetry of one recording: what every reader fills and every consumer reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "telemetry/TelemetrySamples.h"

// One GPS sample.
struct GpsPoint {
    double timeMs = 0;             // from the recording's start
    std::optional<int64_t> utcMs;  // the fix's own UTC time, ms since 1970, when the source gives one
    bool fix = false;              // the receiver reported a fix
    double latitude = 0;           // decimal degrees, north positive
    double longitude = 0;          // decimal degrees, east positive
    std::optional<double> altitudeM;
    double speedKmh = 0;
    double headingDeg = 0;  // course over ground, clockwise from north
};

// One accelerometer sample, at its own rate.
struct AccelSample {
    double timeMs = 0;
    double x = 0, y = 0, z = 0;  // g; NaN on an axis the sensor gave no reading for
};

struct TelemetryTrack {
    std::vector<GpsPoint> gps;  // time order
    std::vector<AccelSample> accel;
    double gpsRateHz = 0;    // samples per second of an evenly spaced GPS track; 0 when the times are its own
    double accelRateHz = 0;  // likewise for the accelerometer
    double accelRangeG = 0;  // the accelerometer's full scale, 0 when unknown
    // The recording's start on the camera's clock, ms since 1970 (the camera's local time read in the
    // local time zone, as the catalogue orders recordings); 0 when the recording gives none.
    int64_t startMs = 0;
    // The camera's clock minus UTC, when the telemetry carries UTC times.
    std::optional<int64_t> clockOffsetFromUtcMs;
};

// The one rule for a position: the fix flag, finite values, |latitude| <= 90, |longitude| <= 180 and not
// 0°,0° (a receiver's position before it has one). Every map line, marker, indicator, read-out, event
// speed and export takes a sample's position, speed and heading only when this holds.
bool IsUsablePosition(const GpsPoint& p);

// Time of sample i of an evenly spaced track, and its inverse: the sample in force at a time, counted in
// whole sample intervals from the start (truncated toward zero, so it may lie past the last sample).
double EvenSampleTimeMs(size_t i, double rateHz);
int64_t EvenSampleIndex(double timeMs, double rateHz);

// The GPS sample in force at timeMs: EvenSampleIndex for an evenly spaced track, else the last sample
// at or before the time (-1 before the first). The result may lie past the last sample.
int64_t GpsIndexAt(const TelemetryTrack& track, double timeMs);

// Reads the telemetry of an accepted recording with the reader of its layout (see ReaderRegistry.h).
// False, with an empty track, when the file cannot be opened or no reader knows the layout.
bool ReadTelemetryTrack(const std::string& path, const VideoInfo& info, TelemetryTrack& track);
