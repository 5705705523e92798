// The recording's start as many cameras write it into the file name.
#pragma once

#include <optional>
#include <string>

#include "telemetry/LocalTime.h"

// The first date and time in the name in one of the forms "2024_0102_153012", "20240102_153012",
// "20240102153012" or "240102-153012" (as in "FILE240102-153012F.MP4"), not touching further digits;
// none when the name holds no valid one.
std::optional<CalendarFields> TimeFromName(const std::string& fileName);
