#include "telemetry/LocalTime.h"

#include <cerrno>
#include <ctime>

bool CalendarFieldsValid(const CalendarFields& f) {
    return f.year >= 1900 && f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= 31 && f.hour >= 0 &&
           f.hour <= 23 && f.minute >= 0 && f.minute <= 59 && f.second >= 0 && f.second <= 59;
}

std::optional<int64_t> LocalTimeFromFields(const CalendarFields& f) {
    if (!CalendarFieldsValid(f)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    tm.tm_isdst = -1;
    errno = 0;
    const std::time_t t = std::mktime(&tm);
    // -1 is also one second before 1970 UTC: only an error when mktime says so.
    if (t == std::time_t(-1) && errno != 0) return std::nullopt;
    return int64_t(t);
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
    const auto fields = LocalFieldsFromTime(t);
    const auto offset = LocalUtcOffsetSeconds(t);
    if (!fields || !offset) return std::nullopt;
    const int64_t wall = DaysFromCivil(fields->year, fields->month, fields->day) * 86400 + fields->hour * 3600 +
                         fields->minute * 60 + fields->second;
    // A change of the clocks lies within hours of the time whose other pass it makes.
    constexpr int64_t kAround = 6 * 3600;
    for (const int64_t probe : {t - kAround, t + kAround}) {
        const auto other = LocalUtcOffsetSeconds(probe);
        if (!other || *other == *offset) continue;
        const int64_t candidate = wall - *other;
        const auto back = LocalFieldsFromTime(candidate);
        const auto backOffset = LocalUtcOffsetSeconds(candidate);
        if (candidate != t && back && backOffset == other && back->year == fields->year &&
            back->month == fields->month && back->day == fields->day && back->hour == fields->hour &&
            back->minute == fields->minute && back->second == fields->second)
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
