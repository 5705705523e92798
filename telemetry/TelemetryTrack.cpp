/*
 * Holds the single usability test for a position and the mapping from a time to a GPS sample
 * index. That mapping is arithmetic for evenly spaced tracks and a search for tracks that carry
 * their own times.
 */
#include "telemetry/TelemetryTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool IsUsablePosition(const GpsPoint& p) {
    return p.fix && std::isfinite(p.latitude) && std::isfinite(p.longitude) && std::abs(p.latitude) <= 90 &&
           std::abs(p.longitude) <= 180 && !(p.latitude == 0 && p.longitude == 0);
}

double EvenSampleTimeMs(size_t i, double rateHz) { return double(i) * 1000.0 / rateHz; }

int64_t EvenSampleIndex(double timeMs, double rateHz) {
    // Written as !(rateHz > 0) so that a NaN rate is caught along with zero and negative rates,
    // and no division by it happens.
    if (!(rateHz > 0)) return 0;
    const double i = std::trunc(timeMs * rateHz / 1000.0);
    constexpr double kLimit = double(std::numeric_limits<int32_t>::max());
    // The result is clamped to ±INT32_MAX, so huge or infinite times cannot overflow the int64
    // conversion; a NaN index fails this test and also yields the maximum.
    if (!(i < kLimit)) return int64_t(kLimit);
    if (!(i > -kLimit)) return -int64_t(kLimit);
    return int64_t(i);
}

int64_t GpsIndexAt(const TelemetryTrack& track, double timeMs) {
    if (track.gpsRateHz > 0) return EvenSampleIndex(timeMs, track.gpsRateHz);
    // upper_bound finds the first sample strictly after timeMs, so stepping back one gives the
    // last sample at or before it. This needs gps sorted by timeMs.
    const auto after = std::upper_bound(track.gps.begin(), track.gps.end(), timeMs,
                                        [](double t, const GpsPoint& p) { return t < p.timeMs; });
    return int64_t(after - track.gps.begin()) - 1;
}
