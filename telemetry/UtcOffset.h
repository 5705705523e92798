// The camera clock's offset from UTC where the telemetry carries UTC, as a time zone: whole quarter
// hours. Times on the camera's clock are time values whose local calendar fields are the camera's
// (as the lists show them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "telemetry/TelemetryTrack.h"

// Offsets further from UTC than any time zone are a clock that was never set, not a zone.
constexpr int kMaxUtcOffsetMinutes = 14 * 60;

// The local calendar fields of a time value read as UTC: the camera's clock as a count of ms.
std::optional<int64_t> WallClockMs(int64_t ms);

// The camera's clock minus UTC at the first fixed sample that carries its UTC time, rounded to 15
// minutes; none without such a sample or when it lies beyond kMaxUtcOffsetMinutes.
std::optional<int> UtcOffsetMinutes(const TelemetryTrack& track);

// A moment on the camera's clock as UTC with the offset; none when it cannot be converted.
std::optional<int64_t> UtcFromCameraClock(int64_t ms, int offsetMinutes);

// The UTC time of the recording's start as the telemetry's own UTC times place it (its start on the
// camera's clock less the clock's offset); none when the telemetry carries no UTC.
std::optional<int64_t> TrackUtcStartMs(const TelemetryTrack& track);

// "+02:00", "-03:30", "+00:00".
std::string UtcOffsetText(int offsetMinutes);
