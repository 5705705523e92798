/*
 * Tests copying marked groups with CopyMarked and the whole save flow of OnSaveAs, run against a
 * Card whose host records every call. Each test sets the chosen groups and any queued answers,
 * optionally passes a FaultyFileSystem to make chosen copies fail, and then checks the copied
 * bytes, the progress percentages, the questions asked with their arguments, and the absence of
 * leftover hidden temporaries. Further cases check that the mode and times are kept and how
 * temporary names and joined paths are formed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "catalogue/FileAttributes.h"
#include "tests/fileops/CardFixture.h"

using namespace cardtest;
using fileops::Answer;
using Strings = std::vector<std::string>;

namespace {

// One group of four continuous recordings in DCIM/100MEDIA/.
std::vector<Recording> FourInOneGroup() {
    // Each recording lasts 60 s and starts 60 s after the one before, so the four run on
    // continuously and form the single group 0.
    std::vector<Recording> r;
    for (int i = 0; i < 4; ++i)
        r.push_back({"DCIM/100MEDIA/", "FILE000" + std::to_string(i) + ".MOV", 1000 + i * 60, 60000});
    return r;
}

}  // namespace

TEST(Copy, IntoANewTargetCreatesEveryLevelAndCopiesTheBytes) {
    Card card(FourInOneGroup());
    ScratchDir elsewhere;
    const std::string target = elsewhere.Path() + "/Backup";
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations().CopyMarked(target));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ReadAll(target + "/DCIM/100MEDIA/" + card.recordings[i].fileName), Card::Contents(i)) << i;
    // Progress starts at 0 and rises by 100 / 4 = 25 for each recording, and the progress board is
    // put away last.
    EXPECT_EQ(card.host.progress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(card.host.calls.back(), "board off");
    EXPECT_TRUE(card.host.messages.empty());
    EXPECT_TRUE(HiddenNames(target).empty());
}

// The one Cancel answers the overwrite question for FILE0002, which is skipped but still counted,
// so progress reaches 100.
TEST(Copy, RefusingOneOverwriteOfFourStillEndsAtOneHundredPercent) {
    Card card(FourInOneGroup());
    ScratchDir elsewhere;
    const std::string existing = elsewhere.Path() + "/DCIM/100MEDIA/FILE0002.MOV";
    WriteAll(existing, "older copy");
    card.host.answers = {Answer::Cancel};
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations().CopyMarked(elsewhere.Path()));
    ASSERT_EQ(card.host.messages.size(), 1u);
    // 141/140 with OkCancel is the overwrite question; its argument is the destination path, not
    // the source.
    EXPECT_EQ(Describe(card.host.messages[0]), "msg 141/140 okcancel");
    EXPECT_EQ(card.host.messages[0].argument, existing);
    EXPECT_EQ(ReadAll(existing), "older copy");
    EXPECT_EQ(ReadAll(elsewhere.Path() + "/DCIM/100MEDIA/FILE0003.MOV"), Card::Contents(3));
    EXPECT_EQ(card.host.progress.back(), 100);
}

TEST(Copy, AnAgreedOverwriteReplacesTheDestination) {
    Card card(FourInOneGroup());
    ScratchDir elsewhere;
    const std::string existing = elsewhere.Path() + "/DCIM/100MEDIA/FILE0001.MOV";
    WriteAll(existing, "older copy");
    card.host.answers = {Answer::Ok};
    card.host.chosen = {0};
    card.Operations().CopyMarked(elsewhere.Path());
    EXPECT_EQ(ReadAll(existing), Card::Contents(1));
    EXPECT_TRUE(HiddenNames(elsewhere.Path()).empty());
}

TEST(Copy, OnlyMarkedGroupsAreCopied) {
    Card card({{"", "A.MOV", 0}, {"", "B.MOV", kHour}, {"", "C.MOV", 2 * kHour}});
    ScratchDir elsewhere;
    // The three recordings are an hour apart, so each forms its own group; two of the three are
    // marked, which gives progress steps of 50.
    card.host.chosen = {0, 2};  // one selected, one checked
    card.Operations().CopyMarked(elsewhere.Path());
    EXPECT_TRUE(FileExists(elsewhere.Path() + "/A.MOV"));
    EXPECT_FALSE(FileExists(elsewhere.Path() + "/B.MOV"));
    EXPECT_TRUE(FileExists(elsewhere.Path() + "/C.MOV"));
    EXPECT_EQ(card.host.progress, (std::vector<int>{0, 50, 100}));
}

// Source and destination are the same paths here, so the copy must not truncate the files it
// reads.
TEST(Copy, IntoTheRecordingsOwnFolderLeavesThemWholeAndCountsThemDone) {
    Card card(FourInOneGroup());
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations().CopyMarked(card.dir.Path()));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ReadAll(card.PathOf(card.recordings[i])), Card::Contents(i)) << i;
    EXPECT_TRUE(card.host.messages.empty());
    EXPECT_EQ(card.host.progress.back(), 100);
    EXPECT_TRUE(HiddenNames(card.dir.Path()).empty());
}

TEST(Copy, AFailedWriteIsReportedAndTheCopyGoesOn) {
    Card card(FourInOneGroup());
    ScratchDir elsewhere;
    FaultyFileSystem fs;
    const std::string failing = card.PathOf(card.recordings[1]);
    // The copy of FILE0001 writes half and then fails; the empty answer queue answers Ok to the
    // go-on question.
    fs.failCopyOf = {failing};
    card.host.chosen = {0};
    card.Operations(&fs).CopyMarked(elsewhere.Path());
    ASSERT_EQ(card.host.messages.size(), 1u);
    // 300/131 OkCancel with a warning icon is the question of whether to go on after a failed
    // copy; its argument is the source path.
    EXPECT_EQ(Describe(card.host.messages[0]), "msg 300/131 okcancel warning");
    EXPECT_EQ(card.host.messages[0].argument, failing);
    // No half file under the recording's name, no leftover temporary, and the next ones copied.
    EXPECT_FALSE(FileExists(elsewhere.Path() + "/DCIM/100MEDIA/FILE0001.MOV"));
    EXPECT_TRUE(HiddenNames(elsewhere.Path()).empty());
    EXPECT_EQ(ReadAll(elsewhere.Path() + "/DCIM/100MEDIA/FILE0002.MOV"), Card::Contents(2));
    EXPECT_EQ(card.host.progress.back(), 100);
}

TEST(Copy, AFailedOverwriteLeavesTheOldDestinationWhole) {
    Card card(FourInOneGroup());
    ScratchDir elsewhere;
    const std::string existing = elsewhere.Path() + "/DCIM/100MEDIA/FILE0000.MOV";
    WriteAll(existing, "older copy");
    FaultyFileSystem fs;
    fs.failCopyOf = {card.PathOf(card.recordings[0])};
    card.host.chosen = {0};
    card.Operations(&fs).CopyMarked(elsewhere.Path());
    EXPECT_EQ(ReadAll(existing), "older copy");
    // Message 0 is the overwrite question for the existing FILE0000, which gets Ok by default; the
    // failure question comes after it.
    EXPECT_EQ(Describe(card.host.messages.at(1)), "msg 300/131 okcancel warning");
}

// Stop after a failure: nothing more is copied, the board went no further and is put away.
TEST(Copy, StoppingAfterAFailureEndsSaveWhereItGot) {
    Card card(FourInOneGroup());
    ScratchDir elsewhere;
    FaultyFileSystem fs;
    fs.failCopyOf = {card.PathOf(card.recordings[1]), card.PathOf(card.recordings[2])};
    // Cancel to the first failure stops the copy, so FILE0002's failure is never reached and
    // progress stays at 25.
    card.host.answers = {Answer::Cancel};
    card.host.chosen = {0};
    ASSERT_TRUE(card.Operations(&fs).CopyMarked(elsewhere.Path()));
    EXPECT_EQ(card.host.calls, (Strings{"progress 0", "progress 25", "msg 300/131 okcancel warning", "board off"}));
    EXPECT_EQ(card.host.messages.at(0).argument, card.PathOf(card.recordings[1]));
    const std::string folder = elsewhere.Path() + "/DCIM/100MEDIA/";
    EXPECT_EQ(ReadAll(folder + "FILE0000.MOV"), Card::Contents(0));
    for (const char* name : {"FILE0001.MOV", "FILE0002.MOV", "FILE0003.MOV"}) EXPECT_FALSE(FileExists(folder + name));
    EXPECT_TRUE(HiddenNames(elsewhere.Path()).empty());
}

// Going on asks no more, however many of the rest fail; a failure of the last recording has nothing
// left to go on with and only says so.
TEST(Copy, OneQuestionForManyFailuresAndNoneForTheLast) {
    Card card(FourInOneGroup());
    ScratchDir elsewhere;
    FaultyFileSystem fs;
    for (const Recording& r : card.recordings) fs.failCopyOf.insert(card.PathOf(r));
    card.host.chosen = {0};
    // All four fail; the first Ok to the go-on question covers the rest, so progress still steps
    // through to 100.
    card.Operations(&fs).CopyMarked(elsewhere.Path());
    EXPECT_EQ(card.host.calls, (Strings{"progress 0", "msg 300/131 okcancel warning", "progress 25", "progress 50",
                                        "progress 75", "progress 100", "board off"}));

    Card last(FourInOneGroup());
    FaultyFileSystem lastFails;
    lastFails.failCopyOf = {last.PathOf(last.recordings[3])};
    last.host.chosen = {0};
    last.Operations(&lastFails).CopyMarked(elsewhere.Path());
    ASSERT_EQ(last.host.messages.size(), 1u);
    // A failure of the last recording gets 147/131 with only a warning and no OkCancel, since
    // nothing is left to go on with.
    EXPECT_EQ(Describe(last.host.messages[0]), "msg 147/131 warning");
}

// The copy keeps what the camera set: permission bits and file times, a read-only source included.
TEST(Copy, ModeAndTimesOfTheSourceAreKept) {
    struct Case {
        mode_t mode;
        time_t mtime;
    };
    // Read-only for everyone, owner read-write with group read, and owner read only, each with its
    // own modification time.
    for (const Case c : {Case{0444, 1406743509}, Case{0640, 1262304000}, Case{0400, 946684800}}) {
        SCOPED_TRACE(c.mode);
        Card card({{"DCIM/", "EVGS0001.MOV", 0}});
        ScratchDir elsewhere;
        const std::string source = card.PathOf(card.recordings[0]);
        // Access time first, then the modification time with 250000000 ns, so the check below
        // shows that sub-second precision survives the copy.
        const struct timespec times[2] = {{c.mtime - 100, 0}, {c.mtime, 250000000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
        ASSERT_EQ(::chmod(source.c_str(), c.mode), 0);
        card.host.chosen = {0};
        ASSERT_TRUE(card.Operations().CopyMarked(elsewhere.Path()));
        EXPECT_TRUE(card.host.messages.empty());
        struct stat from {}, to{};
        ASSERT_EQ(::stat(source.c_str(), &from), 0);
        ASSERT_EQ(::stat((elsewhere.Path() + "/DCIM/EVGS0001.MOV").c_str(), &to), 0);
        // Masking with 07777 compares the permission and special bits only, not the file-type
        // bits.
        EXPECT_EQ(to.st_mode & 07777, c.mode);
        EXPECT_EQ(to.st_mtim.tv_sec, c.mtime);
        EXPECT_EQ(to.st_mtim.tv_nsec, 250000000);
        EXPECT_EQ(to.st_mtim.tv_sec, from.st_mtim.tv_sec);
        EXPECT_EQ(ReadAll(elsewhere.Path() + "/DCIM/EVGS0001.MOV"), Card::Contents(0));
        // The read-only attribute follows the owner-write bit: 0444 and 0400 read as read-only,
        // 0640 does not.
        const bool readOnly = fileattr::Get(elsewhere.Path() + "/DCIM/EVGS0001.MOV") & fileattr::kReadOnly;
        EXPECT_EQ(readOnly, !(c.mode & S_IWUSR));
    }
}

TEST(Copy, TheTemporaryNameIsHiddenNextToTheDestination) {
    // The temporary sits in the destination's own folder under a dot-prefixed name ending in
    // .copying, which is what HiddenNames finds when one is left over.
    EXPECT_EQ(fileops::TemporaryCopyName("/mnt/b/DCIM/X.MOV"), "/mnt/b/DCIM/.X.MOV.copying");
    // JoinPath puts exactly one slash between the parts, and an empty second part still leaves a
    // trailing slash.
    EXPECT_EQ(fileops::JoinPath("/mnt/b/", "DCIM/"), "/mnt/b/DCIM/");
    EXPECT_EQ(fileops::JoinPath("/mnt/b", "X.MOV"), "/mnt/b/X.MOV");
    EXPECT_EQ(fileops::JoinPath("/mnt/b", ""), "/mnt/b/");
}

struct SaveCase {
    const char* name;
    bool catalogueEmpty;
    bool marked;
    std::optional<std::string> folder;  // "@" stands for an existing folder
    Strings calls;
};

class SaveFlow : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveFlow, ShowsItsMessagesInOrder) {
    const SaveCase& c = GetParam();
    Card card(c.catalogueEmpty ? std::vector<Recording>{} : std::vector<Recording>{{"", "A.MOV", 0}});
    ScratchDir elsewhere;
    // "@" becomes the scratch folder; with no folder given, BrowseForFolder returns nothing, which
    // the flow treats as a cancelled dialog.
    if (c.folder) card.host.folder = *c.folder == "@" ? elsewhere.Path() : *c.folder;
    if (c.marked) card.host.chosen = {0};
    card.Operations().OnSaveAs();
    EXPECT_EQ(card.host.calls, c.calls);
}

// An empty catalogue gets only message 136/145, with no stop or browse; every other case stops
// playback, browses with title 130 and hides the video last, whatever happened in between.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFlow,
    ::testing::Values(SaveCase{"EmptyCatalogue", true, true, "@", {"msg 136/145"}},
                      SaveCase{
                          "NothingMarked", false, false, "@", {"stop", "browse 130", "msg 135/144", "hide"}},
                      SaveCase{"Cancelled", false, true, std::nullopt, {"stop", "browse 130", "hide"}},
                      SaveCase{"MissingFolder",
                               false,
                               true,
                               "/nonexistent/folder",
                               {"stop", "browse 130", "msg 132/131 warning", "hide"}},
                      SaveCase{"Copied",
                               false,
                               true,
                               "@",
                               {"stop", "browse 130", "progress 0", "progress 100", "board off", "hide"}}),
    [](const auto& p) { return std::string(p.param.name); });
