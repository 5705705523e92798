// The texts of the list columns: lengths, sizes and local times.
#pragma once

#include <QString>
#include <cstdint>

// " 179 s ": whole seconds, truncated.
QString LengthText(uint64_t durationMs);
// " 12 MB": whole mebibytes, truncated.
QString SizeText(uint64_t bytes);
// The local time of seconds since 1970 in a strftime format; empty when conversion or formatting fails.
// A local time that occurs twice (the hour the clocks go back) is followed by its offset from UTC,
// "02:20:05 +02:00" and "02:20:05 +01:00", so that the two passes can be told apart.
QString LocalTimeText(int64_t seconds, const char* format);
