/*
 * Derives the camera clock's offset from UTC using GPS fixes that carry UTC, and converts
 * camera-clock times to UTC. WallClockMs turns a time value into its local calendar fields counted
 * as if they were UTC. The offset is that wall clock at a fix minus the fix's UTC, rounded to
 * quarter hours.
 */
#include "telemetry/UtcOffset.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "telemetry/LocalTime.h"

namespace {

constexpr int64_t kQuarterHourMs = 15 * 60 * 1000;

}  // namespace

std::optional<int64_t> WallClockMs(int64_t ms) {
    int64_t seconds = ms / 1000, millis = ms % 1000;
    // This floors toward negative infinity, so -1 ms becomes second -1 with 999 ms, and
    // LocalFieldsFromTime gets the correct whole second.
    if (millis < 0) millis += 1000, --seconds;
    const auto f = LocalFieldsFromTime(seconds);
    if (!f) return std::nullopt;
    return ((DaysFromCivil(f->year, f->month, f->day) * 24 + f->hour) * 60 + f->minute) * 60000 +
           int64_t(f->second) * 1000 + millis;
}

std::optional<int> UtcOffsetMinutes(const TelemetryTrack& track) {
    for (const GpsPoint& p : track.gps) {
        if (!p.fix || !p.utcMs || !std::isfinite(p.timeMs)) continue;
        const auto wall = WallClockMs(track.startMs + std::llround(p.timeMs));
        // Only the first qualifying sample decides the result; a failed conversion gives none
        // rather than trying later samples.
        if (!wall) return std::nullopt;
        const int64_t difference = *wall - *p.utcMs;
        // For example, a difference of 7,190,000 ms is 7.99 quarters, which rounds to 8 and gives
        // 120 minutes.
        const int64_t quarters = std::llround(double(difference) / double(kQuarterHourMs));
        if (std::llabs(quarters) * 15 > kMaxUtcOffsetMinutes) return std::nullopt;
        return int(quarters * 15);
    }
    return std::nullopt;
}

std::optional<int64_t> UtcFromCameraClock(int64_t ms, int offsetMinutes) {
    const auto wall = WallClockMs(ms);
    if (!wall) return std::nullopt;
    return *wall - int64_t(offsetMinutes) * 60000;
}

std::optional<int64_t> TrackUtcStartMs(const TelemetryTrack& track) {
    if (!track.clockOffsetFromUtcMs) return std::nullopt;
    return track.startMs - *track.clockOffsetFromUtcMs;
}

std::string UtcOffsetText(int offsetMinutes) {
    // Hours and minutes come from the absolute value and the sign is printed separately, so -210
    // becomes "-03:30".
    const int a = std::abs(offsetMinutes);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', a / 60, a % 60);
    return buf;
}
