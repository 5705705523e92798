// Which recordings a span takes: within one drive only, cut to the part of each it overlaps.
#include <gtest/gtest.h>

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

TEST(LocalTimeArgument, ReadsOnlyTheFullForm) {
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    EXPECT_EQ(ParseLocalTime("2026-05-16 09:12:04"), int64_t(1778922724) * 1000);
    EXPECT_EQ(LocalTimeText(int64_t(1778922724) * 1000 + 250), "2026-05-16 09:12:04.250");
    for (const char* bad : {"", "2026-05-16", "2026-05-16 09:12", "2026-13-16 09:12:04",
                            "2026-05-16 09:12:04x", "16.05.2026 09:12:04"})
        EXPECT_FALSE(ParseLocalTime(bad).has_value()) << bad;
}

}  // namespace
