// What the instruments drawn into a clip's picture show: the telemetry at a moment of the clip, and the
// span's route and G-force events. Times are microseconds of the clip (its first picture at 0).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "telemetry/GEvents.h"

struct OverlayMoment {
    int64_t clipUs = 0;
    int64_t cameraMs = 0;              // the camera's clock, milliseconds since 1970 as local time reads it
    std::optional<int64_t> utcMs;      // when the recording tells it
    bool fix = false;                  // the position fields below hold a fix
    double latitude = 0, longitude = 0;  // decimal degrees
    double speedKmh = 0;
    double headingDeg = 0;             // course over ground, 0 north, clockwise
    bool hasG = false;                 // the G fields below hold a reading
    std::array<double, 2> horizontalG{};  // the two axes other than the one carrying gravity, in axis order
    double verticalG = 0;                 // along gravity, +1 at rest
};

struct OverlayEvent {
    GEventKind kind = GEventKind::Harsh;
    int64_t startUs = 0;  // clip time of its first and last sample over the threshold
    int64_t endUs = 0;
    double peakG = 0;
    std::array<double, 2> peakHorizontalG{};  // the horizontal reading where it was strongest
};

struct RoutePoint {
    int64_t clipUs = 0;
    double latitude = 0, longitude = 0;
};

struct OverlaySpan {
    int64_t durationUs = 0;
    std::vector<RoutePoint> route;      // fixed positions, time order
    std::vector<OverlayEvent> events;   // time order
    bool utcKnown = false;              // some moment carries a UTC time
};

class IOverlayTelemetry {
public:
    virtual ~IOverlayTelemetry() = default;
    // Interpolated between the samples around clipUs, not the nearest whole second.
    virtual OverlayMoment At(int64_t clipUs) const = 0;
    virtual const OverlaySpan& Span() const = 0;
};
