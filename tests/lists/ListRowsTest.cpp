// The texts of the group and file rows: lengths, sizes, resolutions, times and titles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "app/CTarvoSettings.h"
#include "controls/lists/CTarvoFileListCtrl.h"
#include "controls/lists/CTarvoGroupListCtrl.h"
#include "controls/lists/ListTexts.h"
#include "tests/lists/ListTestSupport.h"

namespace {

// Lengths are whole seconds padded by spaces (179999 ms gives " 179 s "), and sizes are whole MiB
// rounded down (1048575 gives 0, 3*1048576-1 gives 2, 5000000000 gives 4768). The start texts
// equal the UTC times from July30, so they assume a UTC local zone; zero gives the epoch.
TEST(GroupRows, ColumnTexts) {
    struct Case {
        int group;
        const char* resolution;
        uint64_t durationMs, size;
        int64_t start;
        const char* name;
        const char* length;
        const char* sizeText;
        const char* startText;
    };
    const Case cases[] = {
        {0, "1080P HD", 179999, 1048575, July30(18, 5, 9), "G0", " 179 s ", " 0 MB", "2014-07-30 18:05:09"},
        {1, "1920x1088", 180000, 1048576, July30(23, 59, 30), "G1", " 180 s ", " 1 MB", "2014-07-30 23:59:30"},
        {12, "720P", 999, 3 * 1048576 - 1, July30(0, 0, 0), "G12", " 0 s ", " 2 MB", "2014-07-30 00:00:00"},
        {3, "", 7200000, 5000000000ULL, 0, "G3", " 7200 s ", " 4768 MB", "1970-01-01 00:00:00"},
    };
    CTarvoGroupListCtrl list(nullptr);
    for (const Case& c : cases)
        ASSERT_TRUE(list.AddGroupRow(c.group, c.resolution, c.durationMs, c.size, 0, c.start));
    ASSERT_EQ(list.RowCount(), int(std::size(cases)));
    for (int r = 0; r < list.RowCount(); ++r) {
        const Case& c = cases[r];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cell(list, r, 0), c.name);
        EXPECT_EQ(Cell(list, r, 1), c.resolution);
        EXPECT_EQ(Cell(list, r, 2), c.startText);
        EXPECT_EQ(Cell(list, r, 3), c.length);
        EXPECT_EQ(Cell(list, r, 4), c.sizeText);
    }
}

// The end time is the start plus the whole seconds of the duration: 59999 ms adds 59 s, so
// 18:05:09 ends at 18:06:08, and 23:59:30 plus 60 s wraps to 00:00:30. 104857600 bytes is exactly
// 100 MiB.
TEST(FileRows, ColumnTexts) {
    struct Case {
        int group, index;
        const char* folder;
        const char* file;
        uint32_t durationMs;
        uint64_t size;
        int64_t start;
        const char* id;
        const char* startText;
        const char* endText;
        const char* sizeText;
    };
    const Case cases[] = {
        // Past midnight: the end time wraps to the next day.
        {0, 0, "/card/DCIM/", "FILE0001.MOV", 60000, 1048575, July30(23, 59, 30), "G0-0", "23:59:30", "00:00:30",
         " 0 MB"},
        // Whole seconds of the duration only.
        {0, 1, "/card/", "FILE0002.MOV", 59999, 104857600, July30(18, 5, 9), "G0-1", "18:05:09", "18:06:08",
         " 100 MB"},
        {4, 11, "", "EVGS0003.MOV", 0, 0, July30(12, 0, 0), "G4-11", "12:00:00", "12:00:00", " 0 MB"},
    };
    CTarvoFileListCtrl list(nullptr);
    for (const Case& c : cases)
        ASSERT_TRUE(list.AddFileRow(c.group, c.index, c.folder, c.file, c.durationMs, c.size, 0, c.start));
    ASSERT_EQ(list.RowCount(), int(std::size(cases)));
    for (int r = 0; r < list.RowCount(); ++r) {
        const Case& c = cases[r];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Cell(list, r, 0), c.id);
        EXPECT_EQ(Cell(list, r, 1), c.file);
        EXPECT_EQ(Cell(list, r, 2), c.startText);
        EXPECT_EQ(Cell(list, r, 3), c.endText);
        EXPECT_EQ(Cell(list, r, 4), c.sizeText);
        EXPECT_EQ(Cell(list, r, 5), c.folder);
    }
}

// LocalTimeText returns an empty string instead of partial text whenever the conversion or the
// formatting fails.
TEST(ListTexts, TimeFailuresGiveEmptyText) {
    // Out of the range of a calendar year: the conversion fails.
    EXPECT_EQ(LocalTimeText(INT64_MAX, "%H:%M:%S"), "");
    // A format that yields nothing counts as a failure.
    EXPECT_EQ(LocalTimeText(July30(1, 2, 3), ""), "");
    // A valid time and format give hh:mm:ss, read in the local zone, here assumed to be UTC.
    EXPECT_EQ(LocalTimeText(July30(1, 2, 3), "%H:%M:%S"), "01:02:03");
}

// The hour the clocks go back (Europe/Berlin's rules, 2026-10-25 03:00 CEST becomes 02:00 CET): a
// time of that hour carries its offset, so that the two passes of 02:20:05 read apart; every other
// time reads as before.
TEST(ListTexts, TheRepeatedHourCarriesItsOffset) {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    // In this zone the first instant reads 02:20:05 in summer time (+02:00), and the second, an
    // hour later, reads 02:20:05 again in winter time (+01:00).
    const int64_t firstPass = 1792887605, secondPass = firstPass + 3600;  // 00:20:05Z and 01:20:05Z
    CTarvoFileListCtrl files(nullptr);
    ASSERT_TRUE(files.AddFileRow(0, 0, "/card/", "NORM0001.MOV", 60000, 1048576, 0, firstPass));
    // A 3000000 ms duration is 50 minutes, so this row ends at 02:10:05Z, which is 03:10:05 winter
    // time, past the repeated hour, and so shows no offset.
    ASSERT_TRUE(files.AddFileRow(1, 0, "/card/", "NORM0002.MOV", 3000000, 1048576, 0, secondPass));
    // Two hours after the first pass is 03:20:05 winter time, outside the repeated hour, so
    // neither start nor end carries an offset.
    ASSERT_TRUE(files.AddFileRow(2, 0, "/card/", "NORM0003.MOV", 60000, 1048576, 0, secondPass + 3600));
    CTarvoGroupListCtrl groups(nullptr);
    ASSERT_TRUE(groups.AddGroupRow(0, "1080P HD", 60000, 1048576, 0, firstPass));
    ASSERT_TRUE(groups.AddGroupRow(1, "1080P HD", 60000, 1048576, 0, secondPass));
    const struct {
        const char *start, *end;
    } rows[] = {{"02:20:05 +02:00", "02:21:05 +02:00"},
                {"02:20:05 +01:00", "03:10:05"},
                {"03:20:05", "03:21:05"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Cell(files, r, 2), rows[r].start) << r;
        EXPECT_EQ(Cell(files, r, 3), rows[r].end) << r;
    }
    // Group rows add the date but use the same rule: a start in the repeated hour carries its
    // offset.
    EXPECT_EQ(Cell(groups, 0, 2), "2026-10-25 02:20:05 +02:00");
    EXPECT_EQ(Cell(groups, 1, 2), "2026-10-25 02:20:05 +01:00");
    // An hour before the first pass is 01:20:05 summer time, which happens only once, so it reads
    // without an offset.
    EXPECT_EQ(LocalTimeText(firstPass - 3600, "%H:%M:%S"), "01:20:05");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // After TZ becomes UTC and tzset runs, the same instant reads 00:20:05, so LocalTimeText
    // follows the current zone; this also leaves UTC in place for the other tests.
    EXPECT_EQ(LocalTimeText(firstPass, "%H:%M:%S"), "00:20:05");
}

TEST(ListTitles, CurrentLanguageTexts) {
    const CTarvoSettings& settings = CTarvoSettings::Instance();
    const auto text = [&](int id) { return settings.LoadText(id); };
    CTarvoGroupListCtrl groups(nullptr, text);
    CTarvoFileListCtrl files(nullptr, text);
    // Text ids 118 and 120 appear in both lists, so the third and fifth columns of each list share
    // the same titles.
    const int groupIds[] = {116, 117, 118, 119, 120};
    const int fileIds[] = {121, 122, 118, 123, 120, 124};
    ASSERT_EQ(groups.Model()->columnCount(), 5);
    ASSERT_EQ(files.Model()->columnCount(), 6);
    for (int c = 0; c < 5; ++c) {
        const QString title = groups.Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_FALSE(title.isEmpty());
        EXPECT_EQ(title, settings.LoadText(groupIds[c]));
    }
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(files.Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                  settings.LoadText(fileIds[c]));
    // The literal English titles are checked only when the settings report the ENG language, so
    // the test passes in any language.
    if (settings.LanguageCode() == QStringLiteral("ENG")) {
        EXPECT_EQ(groups.Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Group");
        EXPECT_EQ(files.Model()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), "Folder");
    }
}

}  // namespace
