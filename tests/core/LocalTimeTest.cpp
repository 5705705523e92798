// Local calendar fields to a moment and back, in zones with daylight saving of an hour, of half an
// hour, and without any.
#include <gtest/gtest.h>

#include "telemetry/LocalTime.h"
#include "tests/core/TestFiles.h"

using namespace testfiles;

namespace {

constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr char kNewYork[] = "EST5EDT,M3.2.0,M11.1.0";
constexpr char kLordHowe[] = "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0";  // half an hour of daylight saving
constexpr char kKathmandu[] = "<+0545>-5:45";

}  // namespace

// Every quarter hour of a year read back from its own local fields: the same moment, except in the
// hour the clocks go back, where both passes give the first.
TEST(LocalTimeFromFields, EveryQuarterHourOfAYearComesBack) {
    for (const char* tz : {kBerlin, kNewYork, kLordHowe, kKathmandu, "UTC0"}) {
        const TimeZone zone(tz);
        int repeated = 0;
        const int64_t from = UtcSeconds(2026, 1, 1, 0, 7, 30);
        for (int64_t t = from; t < from + 366 * 86400; t += 900) {
            const auto fields = LocalFieldsFromTime(t);
            ASSERT_TRUE(fields) << tz << ' ' << t;
            const auto other = OtherPassOfLocalTime(t);
            repeated += other.has_value();
            const int64_t expected = other ? std::min(t, *other) : t;
            ASSERT_EQ(LocalTimeFromFields(*fields), expected) << tz << ' ' << t;
        }
        // Four quarter hours repeat in autumn where the clocks go back an hour, two where half an hour.
        const std::string name = tz;
        EXPECT_EQ(repeated, name == kLordHowe ? 4 : name == kBerlin || name == kNewYork ? 8 : 0) << tz;
    }
}

// What the clocks skip, days a month does not have, and fields that are no time.
TEST(LocalTimeFromFields, SkippedTimesAndDaysPastTheMonth) {
    struct Case {
        const char* tz;
        CalendarFields local;
        std::optional<int64_t> utc;
    };
    const Case cases[] = {
        // Skipped in spring: read with the offset before the change, an hour later on the clock.
        {kBerlin, {2026, 3, 29, 2, 30, 0}, UtcSeconds(2026, 3, 29, 1, 30, 0)},
        {kBerlin, {2026, 3, 29, 2, 0, 0}, UtcSeconds(2026, 3, 29, 1, 0, 0)},
        {kBerlin, {2026, 3, 29, 1, 59, 59}, UtcSeconds(2026, 3, 29, 0, 59, 59)},
        {kBerlin, {2026, 3, 29, 3, 0, 0}, UtcSeconds(2026, 3, 29, 1, 0, 0)},
        {kNewYork, {2026, 3, 8, 2, 15, 0}, UtcSeconds(2026, 3, 8, 7, 15, 0)},
        {kLordHowe, {2026, 10, 4, 2, 10, 0}, UtcSeconds(2026, 10, 3, 15, 40, 0)},
        // The first pass of the repeated hour.
        {kBerlin, {2026, 10, 25, 2, 20, 5}, UtcSeconds(2026, 10, 25, 0, 20, 5)},
        {kNewYork, {2026, 11, 1, 1, 0, 0}, UtcSeconds(2026, 11, 1, 5, 0, 0)},
        // Days past the month's end run on into the next month.
        {kBerlin, {2026, 4, 31, 12, 0, 0}, UtcSeconds(2026, 5, 1, 10, 0, 0)},
        {kBerlin, {2026, 2, 30, 12, 0, 0}, UtcSeconds(2026, 3, 2, 11, 0, 0)},
        {"UTC0", {2024, 2, 30, 0, 0, 0}, UtcSeconds(2024, 3, 1, 0, 0, 0)},
        {"UTC0", {1969, 12, 31, 23, 59, 59}, -1},
        {"UTC0", {1900, 1, 1, 0, 0, 0}, -2208988800},
        // No time at all.
        {"UTC0", {2026, 13, 1, 0, 0, 0}, std::nullopt},
        {"UTC0", {2026, 1, 1, 24, 0, 0}, std::nullopt},
        {"UTC0", {1899, 12, 31, 0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const TimeZone zone(c.tz);
        EXPECT_EQ(LocalTimeFromFields(c.local), c.utc)
            << c.tz << ' ' << c.local.year << '-' << c.local.month << '-' << c.local.day << ' ' << c.local.hour << ':'
            << c.local.minute << ':' << c.local.second;
    }
}
