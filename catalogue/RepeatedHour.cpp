/*
 * Picks which of the two moments of a repeated local hour a recording started at, by comparing its
 * telemetry's UTC offset with the local offset at each moment.
 */
#include "catalogue/RepeatedHour.h"

#include "telemetry/LocalTime.h"
#include "telemetry/TelemetryTrack.h"
#include "telemetry/UtcOffset.h"

int64_t StartPassOfRecording(const std::string& path, const VideoInfo& info) {
    if (info.startTime == 0) return info.startTime;
    const auto other = OtherPassOfLocalTime(info.startTime);
    if (!other) return info.startTime;
    TelemetryTrack track;
    if (!ReadTelemetryTrack(path, info, track)) return info.startTime;
    // The camera clock's offset from UTC is that of one of the two passes.
    const auto offsetMinutes = UtcOffsetMinutes(track);
    if (!offsetMinutes) return info.startTime;
    // The recorded start is tried first, so it wins when both moments match.
    for (const int64_t pass : {info.startTime, *other})
        if (LocalUtcOffsetSeconds(pass) == *offsetMinutes * 60) return pass;
    return info.startTime;
}
