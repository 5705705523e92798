#include "telemetry/LocalTime.h"

#include <ctime>

bool CalendarFieldsValid(const CalendarFields& f) {
    return f.year >= 1900 && f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= 31 && f.hour >= 0 &&
           f.hour <= 23 && f.minute >= 0 && f.minute <= 59 && f.second >= 0 && f.second <= 59;
}

// Solved with localtime_r alone: mktime checks the zone file again on every call, which a scan of
// thousands of recordings pays for each one. The moment is wall - offset for an offset in force
// around it; of two (the hour the clocks go back) the first, and in the hour they skip the local time
// the offset before the change gives, as mktime does.
std::optional<int64_t> LocalTimeFromFields(const CalendarFields& f) {
    if (!CalendarFieldsValid(f)) return std::nullopt;
    // Days out of the month's range run on into the next, as with mktime.
    const int64_t wall = DaysFromCivil(f.year, f.month, f.day) * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
    // Offsets lie within a day of UTC: the ones in force a day either side bound the answers.
    constexpr int64_t kDay = 86400;
    const auto before = LocalUtcOffsetSeconds(wall - kDay);
    const auto after = LocalUtcOffsetSeconds(wall + kDay);
    if (!before || !after) return std::nullopt;
    if (*before == *after && LocalUtcOffsetSeconds(wall - *before) == before) return wall - *before;
    std::optional<int64_t> found;
    for (const int offset : {*before, *after}) {
        const int64_t t = wall - offset;
        const auto actual = LocalUtcOffsetSeconds(t);
        if (actual && *actual == offset && (!found || t < *found)) found = t;
    }
    if (!found) {
        // A change between the two that neither offset solves: ask the offset at each one's answer.
        for (const int offset : {*before, *after}) {
            const auto between = LocalUtcOffsetSeconds(wall - offset);
            if (!between) continue;
            const int64_t t = wall - *between;
            if (LocalUtcOffsetSeconds(t) == between && (!found || t < *found)) found = t;
        }
    }
    if (!found) found = wall - *before;  // skipped by the clocks: the offset before the change
    return found;
}

std::optional<CalendarFields> LocalFieldsFromTime(int64_t t) {
    const std::time_t tt = std::time_t(t);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return std::nullopt;
    return CalendarFields{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<int> LocalUtcOffsetSeconds(int64_t t) {
    const std::time_t tt = std::time_t(t);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return std::nullopt;
    return int(tm.tm_gmtoff);
}

std::optional<int64_t> OtherPassOfLocalTime(int64_t t) {
    const std::time_t tt = std::time_t(t);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) return std::nullopt;
    const CalendarFields fields{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    const int offset = int(tm.tm_gmtoff);
    const int64_t wall = DaysFromCivil(fields.year, fields.month, fields.day) * 86400 + fields.hour * 3600 +
                         fields.minute * 60 + fields.second;
    // A change of the clocks lies within hours of the time whose other pass it makes.
    constexpr int64_t kAround = 6 * 3600;
    for (const int64_t probe : {t - kAround, t + kAround}) {
        const auto other = LocalUtcOffsetSeconds(probe);
        if (!other || *other == offset) continue;
        const int64_t candidate = wall - *other;
        const auto back = LocalFieldsFromTime(candidate);
        const auto backOffset = LocalUtcOffsetSeconds(candidate);
        if (candidate != t && back && backOffset == other && back->year == fields.year &&
            back->month == fields.month && back->day == fields.day && back->hour == fields.hour &&
            back->minute == fields.minute && back->second == fields.second)
            return candidate;
    }
    return std::nullopt;
}

int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
