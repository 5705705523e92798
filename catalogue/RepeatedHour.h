// Where the clocks go back, a start time of the repeated hour names two moments; the recording's own
// UTC times tell which of them it is.
#pragma once

#include <cstdint>
#include <string>

#include "telemetry/TelemetrySamples.h"

// info.startTime, or the other moment of its local time when the telemetry of the recording at path
// places the start there. The telemetry is read only for a start of a repeated hour; a recording without
// UTC times, or whose clock keeps another zone than the local one, keeps its start.
int64_t StartPassOfRecording(const std::string& path, const VideoInfo& info);
