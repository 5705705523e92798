// Which recordings a span takes: within one drive only, cut to the part of each it overlaps.
#include <gtest/gtest.h>

#include <optional>

#include "export/ClipSpan.h"

namespace {

RecordingEntry Entry(int64_t start, uint32_t durationMs, bool groupStart) {
    RecordingEntry e;
    e.groupStart = groupStart;
    e.info.startTime = start;
    e.info.durationMs = durationMs;
    return e;
}

// Two drives: 1000..1180 s in three recordings of 60 s, then 5000..5060 s.
const std::vector<RecordingEntry> kEntries = {Entry(1000, 60000, true), Entry(1060, 60000, false),
                                              Entry(1120, 60000, false), Entry(5000, 60000, true)};

struct Case {
    const char* name;
    int64_t fromMs, toMs;
    std::vector<ClipPiece> pieces;  // empty: refused
};

const Case kCases[] = {
    {"InsideOne", 1010000, 1020500, {{0, 10000, 20500}}},
    {"AcrossTwo", 1050000, 1070000, {{0, 50000, 60000}, {1, 0, 10000}}},
    {"AcrossThree", 1059000, 1121000, {{0, 59000, 60000}, {1, 0, 60000}, {2, 0, 1000}}},
    {"WholeDrive", 1000000, 1180000, {{0, 0, 60000}, {1, 0, 60000}, {2, 0, 60000}}},
    {"SecondDrive", 5001000, 5002000, {{3, 1000, 2000}}},
    {"AcrossDrives", 1170000, 5010000, {}},
    {"BeforeEveryDrive", 900000, 1010000, {}},
    {"PastTheDriveEnd", 1170000, 1190000, {}},
    {"Reversed", 1020000, 1010000, {}},
    {"Empty", 1020000, 1020000, {}},
};

class SpanResolutionTable : public ::testing::TestWithParam<Case> {};

TEST_P(SpanResolutionTable, TakesTheOverlappingRecordingsOfOneDrive) {
    const Case& c = GetParam();
    const SpanResolution r = ResolveSpan(kEntries, c.fromMs, c.toMs);
    ASSERT_EQ(r.pieces.size(), c.pieces.size()) << r.error;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
        EXPECT_EQ(r.pieces[i].entry, c.pieces[i].entry) << i;
        EXPECT_EQ(r.pieces[i].fromMs, c.pieces[i].fromMs) << i;
        EXPECT_EQ(r.pieces[i].toMs, c.pieces[i].toMs) << i;
    }
    EXPECT_EQ(r.error.empty(), !c.pieces.empty());
}

INSTANTIATE_TEST_SUITE_P(Spans, SpanResolutionTable, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct TimeCase {
    const char* text;
    std::optional<int64_t> seconds;  // since 1970; empty: refused
};

// In UTC: the full form only, and only days and times that exist.
const TimeCase kTimes[] = {
    {"2026-05-16 09:12:04", 1778922724},
    {"2024-02-29 23:59:59", 1709251199},  // a leap year
    {"2000-02-29 00:00:00", 951782400},   // a leap year though a century
    {"1999-12-31 23:59:59", 946684799},
    {"2026-04-31 10:00:02", {}},  // April has 30 days
    {"2026-02-29 12:00:00", {}},
    {"1900-02-29 00:00:00", {}},  // a century that is no leap year
    {"2026-06-31 00:00:00", {}},
    {"2026-00-10 09:12:04", {}},
    {"2026-05-00 09:12:04", {}},
    {"2026-13-16 09:12:04", {}},
    {"2026-05-16 24:00:00", {}},
    {"2026-05-16 09:60:00", {}},
    {"2026-05-16 09:12:60", {}},
    {"2026-5-16 9:12:7", {}},
    {"2026-05-16 9:12:07", {}},
    {" 2026-05-16 09:12:04", {}},
    {"2026-05-16  09:12:04", {}},
    {"2026-05-16 09:12:04 ", {}},
    {"2026-05-16T09:12:04", {}},
    {"2026-05-16 09:12:04x", {}},
    {"2026-05-16 09:12:04.5", {}},
    {"+2026-05-16 09:12:04", {}},
    {"2026-05-16 +9:12:04", {}},
    {"2026-05-16 09:-1:04", {}},
    {"20260-05-16 09:12:04", {}},
    {"16.05.2026 09:12:04", {}},
    {"2026-05-16 09:12", {}},
    {"2026-05-16", {}},
    {"", {}},
};

TEST(LocalTimeArgument, ReadsOnlyExistingTimesInTheFullForm) {
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    for (const TimeCase& c : kTimes) {
        const auto ms = ParseLocalTime(c.text);
        EXPECT_EQ(ms, c.seconds ? std::optional<int64_t>(*c.seconds * 1000) : std::nullopt) << '"' << c.text << '"';
        if (ms) {
            EXPECT_EQ(LocalTimeText(*ms), c.text);
        }
    }
    EXPECT_EQ(LocalTimeText(int64_t(1778922724) * 1000 + 250), "2026-05-16 09:12:04.250");
}

// Central European time: the hour the clocks skip in spring does not exist; the hour they repeat in
// autumn does.
TEST(LocalTimeArgument, RefusesTheSkippedHour) {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    EXPECT_FALSE(ParseLocalTime("2026-03-29 02:30:00").has_value());
    EXPECT_EQ(ParseLocalTime("2026-03-29 03:30:00"), int64_t(1774747800) * 1000);
    const auto repeated = ParseLocalTime("2026-10-25 02:30:00");
    ASSERT_TRUE(repeated.has_value());
    EXPECT_EQ(LocalTimeText(*repeated), "2026-10-25 02:30:00");
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
}

}  // namespace
