// Sorting, grouping, rows, selection and marking of the catalogue, from entries made in the test.
#include <gtest/gtest.h>

#include "catalogue/CRecordingCatalog.h"

namespace {

// Every entry lives under "/card/" and "DCIM/", so expected paths read "/card/DCIM/<name>"; size
// defaults to 1000 and the picture is 1920x1080, the size GetCurrentPictureSize reports.
RecordingEntry Entry(const std::string& name, int64_t start, uint32_t durationMs, uint64_t size = 1000,
                     int lockFlags = 0) {
    RecordingEntry e;
    e.fileName = name;
    e.rootFolder = "/card/";
    e.subFolder = "DCIM/";
    e.lockFlags = lockFlags;
    e.info.startTime = start;
    e.info.durationMs = durationMs;
    e.info.fileSize = size;
    e.info.width = 1920;
    e.info.height = 1080;
    return e;
}

// A catalog filled from a scan outcome made in memory, so sorting, grouping and rows are built
// without touching the disk.
struct Catalogue {
    CRecordingCatalog catalog;

    explicit Catalogue(std::vector<RecordingEntry> entries) {
        ScanOutcome outcome;
        // The outcome claims an existing source and counts every entry as scanned; AdoptScan is
        // expected to accept it.
        outcome.sourceExists = true;
        outcome.entries = std::move(entries);
        outcome.scanned = int(outcome.entries.size());
        EXPECT_TRUE(catalog.AdoptScan(std::move(outcome)));
    }
    // The sorted index of the first entry of each group, in group order.
    std::vector<int> GroupStarts() const {
        std::vector<int> out;
        for (const auto& g : catalog.Groups()) out.push_back(g.firstEntry);
        return out;
    }
};

constexpr int64_t k10h = 1406714400;  // some day at 10:00:00

// One case of the gap rule: when the second recording starts (absolute seconds), how long the
// first lasts, and whether the second joins the first's group.
struct GapCase {
    const char* name;
    int64_t secondStart;
    uint32_t firstDurationMs;
    bool continues;
};

// The previous end is its start plus whole seconds of its duration; the next continues within ±2 s.
TEST(CatalogueGrouping, GapRule) {
    // Worked: 61999 ms cuts to 61 s, so the first ends at k10h+61; a start at +63 is 2 s after and
    // continues, +64 is 3 s after and starts a new group. 999 ms cuts to 0 s, so +2 is within 2 s
    // of the end. A start equal to the first's start lies 60 s before its end and starts a new
    // group.
    const GapCase cases[] = {
        {"exactly at the end", k10h + 60, 60000, true},
        {"2 s after", k10h + 62, 60000, true},
        {"3 s after", k10h + 63, 60000, false},
        {"2 s before", k10h + 58, 60000, true},
        {"3 s before", k10h + 57, 60000, false},
        {"duration cut to whole seconds", k10h + 63, 61999, true},  // end 10:01:01
        {"cut duration, 3 s after", k10h + 64, 61999, false},
        {"cut duration, 2 s before", k10h + 59, 61999, true},
        {"short recording", k10h + 2, 999, true},
        {"same start", k10h, 60000, false},
    };
    for (const GapCase& c : cases) {
        Catalogue cat(
            {Entry("FILE0001.MOV", k10h, c.firstDurationMs), Entry("FILE0002.MOV", c.secondStart, 60000)});
        ASSERT_EQ(cat.catalog.Entries().size(), 2u);
        EXPECT_EQ(cat.catalog.Groups().size(), c.continues ? 1u : 2u) << c.name;
        // groupStart reads as 1 where a group begins and 0 where the entry continues the previous
        // one; the first entry begins a group in every case.
        EXPECT_EQ(cat.catalog.Entries()[1].groupStart, c.continues ? 0 : 1) << c.name;
        EXPECT_EQ(cat.catalog.Entries()[0].groupStart, 1) << c.name;
    }
}

TEST(CatalogueGrouping, ThreeRecordingsTwoGroups) {
    // Given out of order; sorted by start, FILE0002 starts exactly where FILE0001 ends and joins
    // it, while FILE0003 starts 5 s after FILE0002's end (k10h+120) and opens group 1.
    Catalogue cat({Entry("FILE0003.MOV", k10h + 125, 60000, 300, kLockManual),
                   Entry("FILE0001.MOV", k10h, 60000, 100),
                   Entry("FILE0002.MOV", k10h + 60, 60000, 200, kLockGSensor)});
    const auto& e = cat.catalog.Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].fileName, "FILE0001.MOV");
    EXPECT_EQ(e[1].fileName, "FILE0002.MOV");
    EXPECT_EQ(e[2].fileName, "FILE0003.MOV");
    ASSERT_EQ(cat.GroupStarts(), (std::vector<int>{0, 2}));
    const RecordingGroup& g0 = cat.catalog.Groups()[0];
    EXPECT_EQ(g0.groupIndex, 0);
    EXPECT_EQ(g0.entryCount, 2);
    // Group totals add the members: 60000 + 60000 ms and 100 + 200 bytes; lock flags are the OR of
    // the members, here only FILE0002's G-sensor flag.
    EXPECT_EQ(g0.totalDurationMs, 120000u);
    EXPECT_EQ(g0.totalSize, 300u);
    EXPECT_EQ(g0.lockFlags, kLockGSensor);
    EXPECT_EQ(g0.marked, 0);
    const RecordingGroup& g1 = cat.catalog.Groups()[1];
    EXPECT_EQ(g1.groupIndex, 1);
    EXPECT_EQ(g1.entryCount, 1);
    EXPECT_EQ(g1.lockFlags, kLockManual);
    const auto& rows = cat.catalog.Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Per row: group index, index within the group, index of the entry; one row per entry in
    // sorted order, so sizes read 100, 200, 300.
    const int expect[3][3] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[size_t(i)].groupIndex, expect[i][0]);
        EXPECT_EQ(rows[size_t(i)].indexInGroup, expect[i][1]);
        EXPECT_EQ(rows[size_t(i)].entryIndex, expect[i][2]);
        EXPECT_EQ(rows[size_t(i)].fileSize, uint64_t(100 * (i + 1)));
        EXPECT_EQ(rows[size_t(i)].durationMs, 60000u);
    }
}

// Totals are 64-bit: many long, large recordings do not wrap.
TEST(CatalogueGrouping, TotalsDoNotWrap) {
    std::vector<RecordingEntry> entries;
    // Each lasts 4,000,000,000 ms (4,000,000 s) and starts 4,000,000 s after the previous, so each
    // begins at the previous end and all three form one group; the sums 12e9 ms and 9e9 bytes
    // exceed what 32 bits hold.
    for (int i = 0; i < 3; ++i)
        entries.push_back(
            Entry("FILE000" + std::to_string(i) + ".MOV", k10h + i * 4000000, 4000000000u, 3000000000ull));
    Catalogue cat(entries);
    ASSERT_EQ(cat.catalog.Groups().size(), 1u);
    EXPECT_EQ(cat.catalog.Groups()[0].totalDurationMs, 12000000000ull);
    EXPECT_EQ(cat.catalog.Groups()[0].totalSize, 9000000000ull);
}

TEST(CatalogueGrouping, FlagsOfAllRecordingsOrTogether) {
    Catalogue cat({Entry("FILE0001.MOV", k10h, 60000, 1, kLockGSensor),
                   Entry("FILE0002.MOV", k10h + 60, 60000, 1, kLockManual)});
    ASSERT_EQ(cat.catalog.Groups().size(), 1u);
    EXPECT_EQ(cat.catalog.Groups()[0].lockFlags, kLockGSensor | kLockManual);
}

// Equal start times keep the order in which the walk found them.
TEST(CatalogueSorting, ByStartTimeStable) {
    std::vector<RecordingEntry> entries;
    // Sorted by start: 0 (FILE0004), then the three at 100 (FILE0001, FILE0003, FILE0006 in input
    // order), the two at 300, and 500 last.
    const int64_t starts[] = {500, 100, 300, 100, 0, 300, 100};
    for (size_t i = 0; i < 7; ++i)
        entries.push_back(Entry("FILE000" + std::to_string(i) + ".MOV", k10h + starts[i], 1000));
    Catalogue cat(entries);
    std::vector<std::string> names;
    for (const auto& e : cat.catalog.Entries()) names.push_back(e.fileName);
    EXPECT_EQ(names, (std::vector<std::string>{"FILE0004.MOV", "FILE0001.MOV", "FILE0003.MOV", "FILE0006.MOV",
                                               "FILE0002.MOV", "FILE0005.MOV", "FILE0000.MOV"}));

    // Many recordings with few distinct start times, in an order that makes an unstable sort reorder.
    std::vector<RecordingEntry> many;
    // (i * 7919) % 5 spreads 300 entries over five starts; names rise with i and all have the same
    // length, so equal starts must keep ascending names, which holds only for a stable sort.
    for (int i = 0; i < 300; ++i)
        many.push_back(
            Entry("FILE" + std::to_string(1000 + i) + ".MOV", k10h + ((i * 7919) % 5) * 100, 1000));
    Catalogue big(many);
    const auto& sorted = big.catalog.Entries();
    for (size_t i = 1; i < sorted.size(); ++i) {
        ASSERT_LE(sorted[i - 1].info.startTime, sorted[i].info.startTime) << i;
        if (sorted[i - 1].info.startTime == sorted[i].info.startTime) {
            EXPECT_LT(sorted[i - 1].fileName, sorted[i].fileName) << i;
        }
    }
}

TEST(CatalogueSelection, SelectEntrySetsTheCurrentRecordingAndItsGroup) {
    Catalogue cat({Entry("FILE0001.MOV", k10h, 60000), Entry("FILE0002.MOV", k10h + 60, 60000),
                   Entry("FILE0003.MOV", k10h + 500, 60000)});
    // Before any selection the current entry is -1, no picture size is given and the path is
    // empty.
    EXPECT_EQ(cat.catalog.GetCurrentEntry(), -1);
    int w = 0, h = 0;
    EXPECT_FALSE(cat.catalog.GetCurrentPictureSize(w, h));
    EXPECT_EQ(cat.catalog.GetCurrentPath(), "");

    // Entry 2 starts 500 s in, far past entry 1's end, so it is in group 1; its path joins root,
    // subfolder and name.
    ASSERT_TRUE(cat.catalog.SelectEntry(2));
    EXPECT_EQ(cat.catalog.GetCurrentEntry(), 2);
    EXPECT_EQ(cat.catalog.CurrentGroup(), 1);
    ASSERT_TRUE(cat.catalog.GetCurrentPictureSize(w, h));
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    EXPECT_EQ(cat.catalog.GetCurrentPath(), "/card/DCIM/FILE0003.MOV");

    ASSERT_TRUE(cat.catalog.SelectEntry(1));
    EXPECT_EQ(cat.catalog.CurrentEntry(), 1);
    EXPECT_EQ(cat.catalog.CurrentGroup(), 0);
}

TEST(CatalogueSelection, OutOfRangeChangesNothing) {
    Catalogue cat({Entry("FILE0001.MOV", k10h, 60000), Entry("FILE0002.MOV", k10h + 60, 60000)});
    ASSERT_TRUE(cat.catalog.SelectEntry(1));
    // 2 is one past the end and 1000 far past it; group 1 does not exist because both entries form
    // one group. Failed calls leave the selection on entry 1.
    for (const int i : {2, -1, 1000}) EXPECT_FALSE(cat.catalog.SelectEntry(i)) << i;
    for (const int g : {1, -1}) EXPECT_FALSE(cat.catalog.SelectGroup(g)) << g;
    EXPECT_EQ(cat.catalog.GetCurrentEntry(), 1);
    EXPECT_EQ(cat.catalog.CurrentGroup(), 0);
}

TEST(CatalogueSelection, SelectGroupGoesToItsFirstEntry) {
    // Entry 0 stands alone; entries 1 and 2 (starts +500 and +560) form group 1, whose first entry
    // is 1. A path past the last entry comes back empty.
    Catalogue cat({Entry("FILE0001.MOV", k10h, 60000), Entry("FILE0002.MOV", k10h + 500, 60000),
                   Entry("FILE0003.MOV", k10h + 560, 60000)});
    ASSERT_TRUE(cat.catalog.SelectEntry(0));
    ASSERT_TRUE(cat.catalog.SelectGroup(1));
    EXPECT_EQ(cat.catalog.GetCurrentEntry(), 1);
    EXPECT_EQ(cat.catalog.CurrentGroup(), 1);
    EXPECT_EQ(cat.catalog.GetEntryPath(2), "/card/DCIM/FILE0003.MOV");
    EXPECT_EQ(cat.catalog.GetEntryPath(3), "");
}

// The groups chosen in the group list are marked; the marks of an earlier call are cleared.
TEST(CatalogueMarking, ChosenGroups) {
    Catalogue cat({Entry("FILE0001.MOV", k10h, 60000), Entry("FILE0002.MOV", k10h + 500, 60000),
                   Entry("FILE0003.MOV", k10h + 1000, 60000), Entry("FILE0004.MOV", k10h + 1500, 60000)});
    ASSERT_EQ(cat.catalog.Groups().size(), 4u);
    struct Case {
        std::vector<int> chosen;
        std::vector<int> marked;
    };
    // The rows run one after another on the same catalog, and each call replaces the previous
    // marks. The return value tells whether any group ended up marked; indices outside 0..3 are
    // ignored.
    const Case cases[] = {{{}, {0, 0, 0, 0}},
                          {{1}, {0, 1, 0, 0}},
                          {{3}, {0, 0, 0, 1}},
                          {{0, 2, 3}, {1, 0, 1, 1}},
                          {{-1, 4}, {0, 0, 0, 0}},  // no such group
                          {{}, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        const bool any = cat.catalog.MarkGroups(c.chosen);
        std::vector<int> marked;
        for (const auto& g : cat.catalog.Groups()) marked.push_back(g.marked);
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(any, c.marked != std::vector<int>(4, 0));
    }
}

TEST(CatalogueClear, EmptiesTheModel) {
    Catalogue cat({Entry("FILE0001.MOV", k10h, 60000)});
    ASSERT_TRUE(cat.catalog.SelectEntry(0));
    // Clearing empties entries, groups and rows and resets the selection, so even index 0 can no
    // longer be selected.
    cat.catalog.ClearCatalog();
    EXPECT_TRUE(cat.catalog.IsEmpty());
    EXPECT_TRUE(cat.catalog.Groups().empty());
    EXPECT_TRUE(cat.catalog.Rows().empty());
    EXPECT_EQ(cat.catalog.GetCurrentEntry(), -1);
    EXPECT_FALSE(cat.catalog.SelectEntry(0));
}

TEST(CatalogueLoad, MissingFolder) {
    Catalogue cat({Entry("FILE0001.MOV", k10h, 60000)});
    // A failed Load also drops the catalog that was there before.
    EXPECT_FALSE(cat.catalog.Load("/nonexistent/card"));
    EXPECT_TRUE(cat.catalog.IsEmpty());
    EXPECT_TRUE(cat.catalog.Groups().empty());
    EXPECT_TRUE(cat.catalog.Rows().empty());
}

}  // namespace
