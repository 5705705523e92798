/*
 * Drives the fileops delete over a Card fixture that writes the recordings to disk and builds a
 * catalogue from them. host.chosen holds the marked group indices. OnDeleteFiles runs the whole
 * dialog flow and records it in host.calls, while DeleteMarked deletes directly and returns true
 * in every case shown. Each test checks the files on disk, the catalogue's entries, groups and
 * rows, and host.listings, which counts list refreshes. A FaultyFileSystem passed to Operations
 * supplies fake attributes and makes chosen removals fail.
 */
#include <gtest/gtest.h>

#include "catalogue/FileAttributes.h"
#include "tests/fileops/CardFixture.h"

using namespace cardtest;
using fileops::Answer;
using Strings = std::vector<std::string>;

namespace {

// Three groups of two recordings each.
std::vector<Recording> ThreeGroups() {
    // Start times 60 s apart share a group and kHour apart start the next, so the six recordings
    // form groups 0, 1 and 2 in this order.
    return {{"DCIM/", "G0A.MOV", 0},         {"DCIM/", "G0B.MOV", 60},
            {"DCIM/", "G1A.MOV", kHour},     {"DCIM/", "G1B.MOV", kHour + 60},
            {"DCIM/", "G2A.MOV", 2 * kHour}, {"DCIM/", "G2B.MOV", 2 * kHour + 60}};
}

}  // namespace

// Deleting group 1 renumbers the survivors: the former group 2 becomes groupIndex 1, its first
// entry (G2A, starting at 2 * kHour) moves to entry 2, and the lists are rebuilt exactly once.
TEST(Delete, TheMiddleOfThreeGroupsLeavesG0AndG1) {
    Card card(ThreeGroups());
    card.host.chosen = {1};
    card.Operations().OnDeleteFiles();
    EXPECT_EQ(card.FileNames(), (Strings{"G0A.MOV", "G0B.MOV", "G2A.MOV", "G2B.MOV"}));
    ASSERT_EQ(card.catalog.Groups().size(), 2u);
    EXPECT_EQ(card.host.listings, 1);
    const RecordingGroup& last = card.catalog.Groups()[1];
    EXPECT_EQ(last.groupIndex, 1);
    EXPECT_EQ(card.catalog.Entries()[size_t(last.firstEntry)].info.startTime, 2 * kHour);
    ASSERT_EQ(card.catalog.Rows().size(), 4u);
    EXPECT_EQ(card.catalog.Entries()[2].fileName, "G2A.MOV");
    EXPECT_EQ(card.catalog.Rows()[2].groupIndex, 1);
    // recordings keeps the fixture's original order, so indices 2 and 3 are G1A and G1B, and 4 is
    // G2A.
    EXPECT_FALSE(FileExists(card.PathOf(card.recordings[2])));
    EXPECT_FALSE(FileExists(card.PathOf(card.recordings[3])));
    EXPECT_TRUE(FileExists(card.PathOf(card.recordings[4])));
}

TEST(Delete, EveryRecordingGoneEmptiesTheCatalogueAndTheLists) {
    Card card({{"", "A.MOV", 0}, {"", "B.MOV", kHour}});
    card.host.chosen = {0, 1};
    ASSERT_TRUE(card.Operations().DeleteMarked());
    EXPECT_TRUE(card.catalog.IsEmpty());
    EXPECT_TRUE(card.catalog.Groups().empty());
    EXPECT_TRUE(card.catalog.Rows().empty());
    EXPECT_EQ(card.host.listings, 1);
}

// Read-only without a padlock: the meta-track kind takes its padlock from the name alone.
TEST(Delete, AReadOnlyRecordingWithoutPadlockIsUnprotectedAndDeleted) {
    // The read-only and archive bits live only in the fake attributes and the lock flags are 0;
    // removal still reaches the real file, which is gone afterwards.
    Card card({{"", "FILE0001.MOV", 0, 60000, 0, kLayoutMetaTrack}});
    FaultyFileSystem fs;
    const std::string path = card.PathOf(card.recordings[0]);
    fs.attributes[path] = fileattr::kReadOnly | fileattr::kArchive;
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations(&fs).DeleteMarked());
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(card.catalog.IsEmpty());
}

// A and B start 60 s apart, so marking group 0 marks both. Removal of A is made to fail, yet B is
// still deleted, DeleteMarked still returns true, and A's attributes end as they began.
TEST(Delete, AFailedDeleteKeepsTheRecordingItsRowAndItsProtection) {
    Card card({{"", "A.MOV", 0, 60000, 0, kLayoutMetaTrack}, {"", "B.MOV", 60}});
    FaultyFileSystem fs;
    const std::string kept = card.PathOf(card.recordings[0]);
    fs.attributes[kept] = fileattr::kReadOnly | fileattr::kArchive;
    fs.failRemove = {kept};
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations(&fs).DeleteMarked());
    EXPECT_EQ(fs.GetAttributes(kept), fileattr::kReadOnly | fileattr::kArchive);
    EXPECT_EQ(card.FileNames(), Strings{"A.MOV"});
    ASSERT_EQ(card.catalog.Entries().size(), 1u);
    EXPECT_EQ(card.catalog.Entries()[0].fileName, "A.MOV");
    // One recording went, so the lists are refreshed once even though the other removal failed.
    EXPECT_EQ(card.host.listings, 1);
    EXPECT_FALSE(FileExists(card.PathOf(card.recordings[1])));
}

// Even asked directly, the delete passes over every recording with a padlock, of either kind.
TEST(Delete, APadlockedRecordingIsNeverDeleted) {
    // All four start within a few minutes, so group 0 holds them all; only FILE0002, the one
    // without lock flags, may go.
    Card card({{"", "EVGS0001.MOV", 0, 60000, kLockGSensor, kLayoutMetaTrack},
               {"", "FILE0002.MOV", 60},
               {"", "EVSW0003.MOV", 120, 60000, kLockManual, kLayoutBlocks},
               {"", "EVSW0004.MOV", 180, 60000, kLockGSensor | kLockManual, kLayoutBlocks}});
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations().DeleteMarked());
    EXPECT_EQ(card.FileNames(), (Strings{"EVGS0001.MOV", "EVSW0003.MOV", "EVSW0004.MOV"}));
    // The survivors are compared byte for byte with Card::Contents(i), so any change to a
    // protected file would show.
    for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(ReadAll(card.PathOf(card.recordings[i])), Card::Contents(i)) << i;
    EXPECT_FALSE(FileExists(card.PathOf(card.recordings[1])));
    ASSERT_EQ(card.catalog.Entries().size(), 3u);
    // After the removal, entry 1 is EVSW0003, whose kLockManual flag is kept as it was.
    EXPECT_EQ(card.catalog.Entries()[1].lockFlags, kLockManual);
}

// When no removal succeeds, the lists are not refreshed and the row stays.
TEST(Delete, NothingDeletedLeavesTheListsAlone) {
    Card card({{"", "A.MOV", 0}});
    FaultyFileSystem fs;
    fs.failRemove = {card.PathOf(card.recordings[0])};
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations(&fs).DeleteMarked());
    EXPECT_EQ(card.host.listings, 0);
    EXPECT_EQ(card.catalog.Rows().size(), 1u);
}

// marked holds group indices for host.chosen; refused says whether HasProtectedInMarked must
// report a padlock and OnDeleteFiles must stop at its single message.
struct ProtectCase {
    const char* name;
    std::vector<Recording> recordings;
    std::set<int> marked;
    bool refused;
};

class ProtectedEvents : public ::testing::TestWithParam<ProtectCase> {};

TEST_P(ProtectedEvents, RefuseWhenAnyMarkedRecordingHasAPadlock) {
    const ProtectCase& c = GetParam();
    Card card(c.recordings);
    card.host.chosen = c.marked;
    EXPECT_EQ(card.Operations().HasProtectedInMarked(), c.refused);
    // Cancel is queued, so the cases that are not refused end at the confirmation, and no case
    // deletes anything, as the entry count checks.
    card.host.answers = {Answer::Cancel};
    card.Operations().OnDeleteFiles();
    if (c.refused)
        EXPECT_EQ(card.host.calls, Strings{"msg 146/128"});
    else
        EXPECT_EQ(card.host.calls, (Strings{"stop", "hide", "msg 129/128 okcancel"}));
    EXPECT_EQ(card.catalog.Entries().size(), c.recordings.size());
}

// Kinds and lock flags come in each order, so a padlock on a later marked recording still counts.
// In LockedAtomNotMarked the locked recording starts kHour later, in group 1, which is not marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedEvents,
    ::testing::Values(ProtectCase{"MetaTrackFirstThenLockedAtom",
                                  {{"", "EVGS0001.MOV", 0, 60000, kLockGSensor, kLayoutMetaTrack},
                                   {"", "EVSW0002.MOV", kHour, 60000, kLockManual, kLayoutBlocks}},
                                  {0, 1},
                                  true},
                      ProtectCase{"UnlockedMetaTrackFirstThenLockedAtom",
                                  {{"", "FILE0001.MOV", 0, 60000, 0, kLayoutMetaTrack},
                                   {"", "EVGS0002.MOV", kHour, 60000, kLockGSensor, kLayoutBlocks}},
                                  {0, 1},
                                  true},
                      ProtectCase{"LockedMetaTrackOnly",
                                  {{"", "EVSW0001.MOV", 0, 60000, kLockManual, kLayoutMetaTrack}},
                                  {0},
                                  true},
                      ProtectCase{"LockedAtomFirst",
                                  {{"", "EVSW0002.MOV", 0, 60000, kLockManual, kLayoutBlocks},
                                   {"", "EVGS0001.MOV", kHour, 60000, kLockGSensor, kLayoutMetaTrack}},
                                  {0, 1},
                                  true},
                      ProtectCase{"LockedAtomNotMarked",
                                  {{"", "FILE0001.MOV", 0}, {"", "EVSW0002.MOV", kHour, 60000, kLockManual}},
                                  {0},
                                  false},
                      ProtectCase{
                          "UnlockedAtoms", {{"", "FILE0001.MOV", 0}, {"", "FILE0002.MOV", 60}}, {0}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// calls is the exact sequence of host calls expected from OnDeleteFiles for the given catalogue,
// marking and answer; entriesAfter is the catalogue size at the end.
struct DeleteFlowCase {
    const char* name;
    bool catalogueEmpty;
    bool marked;
    Answer answer;
    Strings calls;
    size_t entriesAfter;
};

class DeleteFlow : public ::testing::TestWithParam<DeleteFlowCase> {};

TEST_P(DeleteFlow, ShowsItsMessagesInOrder) {
    const DeleteFlowCase& c = GetParam();
    Card card(c.catalogueEmpty ? std::vector<Recording>{} : std::vector<Recording>{{"", "A.MOV", 0}});
    if (c.marked) card.host.chosen = {0};
    card.host.answers = {c.answer};
    card.Operations().OnDeleteFiles();
    EXPECT_EQ(card.host.calls, c.calls);
    EXPECT_EQ(card.catalog.Entries().size(), c.entriesAfter);
}

// An empty catalogue ends with one message before any stop or hide, even with a group marked. With
// nothing marked, the confirmation comes first and a second message follows. Cancel keeps the
// entry and Ok deletes it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteFlow,
    ::testing::Values(
        DeleteFlowCase{"EmptyCatalogue", true, true, Answer::Ok, {"msg 136/145"}, 0},
        DeleteFlowCase{"NothingMarked",
                       false,
                       false,
                       Answer::Ok,
                       {"stop", "hide", "msg 129/128 okcancel", "msg 135/144"},
                       1},
        DeleteFlowCase{"Cancelled", false, true, Answer::Cancel, {"stop", "hide", "msg 129/128 okcancel"}, 1},
        DeleteFlowCase{"Deleted", false, true, Answer::Ok, {"stop", "hide", "msg 129/128 okcancel"}, 0}),
    [](const auto& p) { return std::string(p.param.name); });
