/*
 * Answers telemetry queries at arbitrary times by blending neighbouring samples. Both functions
 * find the last sample at or before the time by binary search, which needs samples sorted by
 * timeMs, then blend it with the next sample or give up. GpsAt can still hold a lone usable sample
 * for one interval of an evenly spaced track; AccelAt never holds a sample past its own time.
 */
#include "telemetry/TrackInterpolation.h"

#include <algorithm>
#include <cmath>

namespace {

double Blend(double a, double b, double f) { return a + (b - a) * f; }

// The heading f of the way from a to b, turning the shorter way; in [0, 360).
double BlendHeading(double a, double b, double f) {
    // remainder yields the signed turn in [-180, 180]. For a = 350 and b = 10 the turn is +20, so
    // halfway gives 360, which fmod brings to 0.
    const double turn = std::remainder(b - a, 360.0);
    const double h = std::fmod(a + turn * f, 360.0);
    // fmod keeps the sign of its argument, so a result of -10 is lifted to 350.
    return h < 0 ? h + 360.0 : h;
}

// Index of the last sample at or before t; -1 before the first.
template <typename Sample>
std::ptrdiff_t LastAtOrBefore(const std::vector<Sample>& samples, double t) {
    const auto after = std::upper_bound(samples.begin(), samples.end(), t,
                                        [](double time, const Sample& s) { return time < s.timeMs; });
    return (after - samples.begin()) - 1;
}

bool HasReading(const AccelSample& s) {
    return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z);
}

}  // namespace

std::optional<GpsPoint> GpsAt(const TelemetryTrack& track, double timeMs, double maxGapMs) {
    const std::ptrdiff_t i = LastAtOrBefore(track.gps, timeMs);
    if (i < 0 || !IsUsablePosition(track.gps[size_t(i)])) return std::nullopt;
    const GpsPoint& a = track.gps[size_t(i)];
    if (size_t(i) + 1 < track.gps.size()) {
        const GpsPoint& b = track.gps[size_t(i) + 1];
        const double span = b.timeMs - a.timeMs;
        // Requiring span > 0 keeps duplicate or reversed times from dividing by zero. Spans beyond
        // maxGapMs are not bridged and fall through to the hold below.
        if (IsUsablePosition(b) && span > 0 && span <= maxGapMs) {
            const double f = (timeMs - a.timeMs) / span;
            // Copying a keeps its fix flag, which IsUsablePosition has already shown to be true.
            GpsPoint p = a;
            p.timeMs = timeMs;
            p.latitude = Blend(a.latitude, b.latitude, f);
            p.longitude = Blend(a.longitude, b.longitude, f);
            p.speedKmh = Blend(a.speedKmh, b.speedKmh, f);
            p.headingDeg = BlendHeading(a.headingDeg, b.headingDeg, f);
            p.altitudeM = a.altitudeM && b.altitudeM ? std::optional(Blend(*a.altitudeM, *b.altitudeM, f))
                                                     : std::nullopt;
            // The UTC difference is scaled by f and rounded to whole milliseconds.
            p.utcMs = a.utcMs && b.utcMs
                          ? std::optional(*a.utcMs + std::llround(double(*b.utcMs - *a.utcMs) * f))
                          : std::nullopt;
            return p;
        }
    }
    // The hold is one sample interval, for example 200 ms at 5 Hz, so at a.timeMs + 199 the sample
    // still holds and at +200 there is none. A track with its own times has a hold of 0, so only a
    // time equal to a.timeMs passes.
    const double hold = track.gpsRateHz > 0 ? 1000.0 / track.gpsRateHz : 0.0;
    if (timeMs > a.timeMs && !(timeMs - a.timeMs < hold)) return std::nullopt;
    GpsPoint p = a;
    p.timeMs = timeMs;
    return p;
}

std::optional<AccelSample> AccelAt(const TelemetryTrack& track, double timeMs) {
    const std::ptrdiff_t i = LastAtOrBefore(track.accel, timeMs);
    if (i < 0 || !HasReading(track.accel[size_t(i)])) return std::nullopt;
    const AccelSample& a = track.accel[size_t(i)];
    // An exact hit returns the sample even when it is the last one, where blending would be
    // impossible.
    if (timeMs == a.timeMs) return a;
    if (size_t(i) + 1 >= track.accel.size()) return std::nullopt;
    const AccelSample& b = track.accel[size_t(i) + 1];
    // The negated comparison rejects equal and NaN times as well as reversed ones.
    if (!HasReading(b) || !(b.timeMs > a.timeMs)) return std::nullopt;
    const double f = (timeMs - a.timeMs) / (b.timeMs - a.timeMs);
    return AccelSample{timeMs, Blend(a.x, b.x, f), Blend(a.y, b.y, f), Blend(a.z, b.z, f)};
}
