// Calendar fields <-> seconds since 1970, in the local time zone with daylight saving decided automatically.
#pragma once

#include <cstdint>
#include <optional>

struct CalendarFields {
    int year = 0;  // full year, e.g. 2014
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The reader's field check: month 1..12, day 1..31, hour <= 23, minute <= 59, second <= 59, year >= 1900.
bool CalendarFieldsValid(const CalendarFields& f);

// Local calendar time to a time value, daylight saving decided by the zone's rules: of the two moments a
// local time of the hour the clocks go back names, the first; a time the clocks skip is read with the
// offset before the change (an hour later on the clock). Days past the month's end run on into the next.
// Empty when the fields fail the check or the platform cannot represent the moment. The zone is the one
// the process last took up (tzset), as for localtime_r.
std::optional<int64_t> LocalTimeFromFields(const CalendarFields& f);

// A time value to local calendar fields; empty when the platform cannot convert it.
std::optional<CalendarFields> LocalFieldsFromTime(int64_t t);

// The local time zone's offset from UTC at a time value, in seconds east; empty when it cannot be converted.
std::optional<int> LocalUtcOffsetSeconds(int64_t t);

// The other time value with the local calendar fields of t, where the clocks went back over them (the
// hour that repeats in autumn); empty where that local time occurs once.
std::optional<int64_t> OtherPassOfLocalTime(int64_t t);

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d);
