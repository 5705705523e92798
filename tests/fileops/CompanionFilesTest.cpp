// Recordings of every kind of telemetry source, scanned from a card folder: SAVE copies the files beside a
// recording that hold its telemetry next to its copy, DEL deletes them with it (and leaves them when the
// recording is protected), and a file beside it that its reader does not take stays where it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "tests/fileops/CardFixture.h"
#include "tools/fixture/MovFixture.h"
#include "tools/fixture/NmeaFixture.h"

using namespace cardtest;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

struct FamilyCase {
    const char* name;
    const char* recording;  // file name in DCIM/100MEDIA/
    // An NMEA recording of this variant, or (null) one of the first camera's atom kind.
    std::optional<fixture::NmeaVariant> nmea;
    const char* besideExtension;  // the text file's, for the text beside the video
    Strings companions;           // what the scan must find beside it
    const char* stray;            // a file of the same base name beside it that is none of its telemetry
};

const FamilyCase kFamilies[] = {
    {"FirstCameraAtoms", "FILE0001.MOV", std::nullopt, "", {}, "FILE0001.gps"},
    {"NmeaInBoxes", "MOVI0001.MOV", fixture::NmeaVariant::Boxes, "", {}, "MOVI0001.GPS"},
    {"NmeaBoxesBeside", "MOVI0002.MOV", fixture::NmeaVariant::BoxesBeside, "", {"MOVI0002.3GF", "MOVI0002.GPS"}, "MOVI0002.TXT"},
    {"NmeaTextTrack", "20240102_153012.mp4", fixture::NmeaVariant::TextTrack, "", {}, "20240102_153012.nmea"},
    {"NmeaTextBesideNmea", "20240102_153013.mp4", fixture::NmeaVariant::TextBeside, "nmea", {"20240102_153013.nmea"}, "20240102_153013.thm"},
    {"NmeaTextBesideGps", "20240102_153014.mp4", fixture::NmeaVariant::TextBeside, "gps", {"20240102_153014.gps"}, "20240102_153014.srt"},
    {"NmeaTextBesideTxt", "20240102_153015.mp4", fixture::NmeaVariant::TextBeside, "txt", {"20240102_153015.txt"}, "20240102_153015.jpg"},
};

class CompanionCard : public ::testing::TestWithParam<FamilyCase> {
protected:
    void SetUp() override {
        const FamilyCase& c = GetParam();
        folder = dir.Path() + "/DCIM/100MEDIA/";
        fs::create_directories(folder);
        recording = folder + c.recording;
        if (c.nmea) {
            fixture::NmeaDrive d;
            d.variant = *c.nmea;
            d.besideExtension = c.besideExtension;
            fixture::WriteNmeaRecording(recording, d);
        } else {
            fixture::MovDesc desc;
            desc.kind = fixture::Kind::Atoms;
            desc.gps.resize(3);
            fixture::WriteMov(recording, desc);
        }
        WriteAll(folder + c.stray, "not this recording's telemetry");
        ASSERT_TRUE(catalog.Load(dir.Path()));
        ASSERT_EQ(catalog.Entries().size(), 1u) << "the recording is not listed";
    }

    // Every file below root, relative to it, sorted.
    static Strings FilesBelow(const std::string& root) {
        Strings out;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).string());
        std::sort(out.begin(), out.end());
        return out;
    }

    ScratchDir dir;
    std::string folder, recording;
    CRecordingCatalog catalog;
    RecordingHost host;
};

TEST_P(CompanionCard, TheScanFindsTheFilesItsReaderTakes) {
    Strings found = catalog.Entries()[0].companions;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, GetParam().companions);
}

TEST_P(CompanionCard, SaveCopiesThemBesideTheCopiedRecording) {
    const FamilyCase& c = GetParam();
    ScratchDir target;
    host.chosen = {0};
    fileops::CFileOperations ops(catalog, host);
    ASSERT_TRUE(ops.CopyMarked(target.Path()));
    Strings expected = {std::string("DCIM/100MEDIA/") + c.recording};
    for (const std::string& companion : c.companions) expected.push_back("DCIM/100MEDIA/" + companion);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesBelow(target.Path()), expected);
    for (const std::string& relative : expected)
        EXPECT_EQ(ReadAll(target.Path() + "/" + relative), ReadAll(dir.Path() + "/" + relative)) << relative;
    EXPECT_EQ(host.progress, (std::vector<int>{0, 100}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_P(CompanionCard, DelDeletesThemWithTheRecordingAndLeavesTheStray) {
    const FamilyCase& c = GetParam();
    host.chosen = {0};
    fileops::CFileOperations ops(catalog, host);
    ops.OnDeleteFiles();
    EXPECT_TRUE(catalog.IsEmpty());
    EXPECT_EQ(FilesBelow(dir.Path()), (Strings{std::string("DCIM/100MEDIA/") + c.stray}));
}

TEST_P(CompanionCard, AProtectedRecordingKeepsThemToo) {
    const FamilyCase& c = GetParam();
    ASSERT_EQ(::chmod(recording.c_str(), 0444), 0);
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_NE(catalog.Entries()[0].lockFlags, 0);
    const Strings before = FilesBelow(dir.Path());
    host.chosen = {0};
    fileops::CFileOperations ops(catalog, host);
    ops.OnDeleteFiles();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].textId, fileops::kTextEventNotDeletable);
    EXPECT_EQ(FilesBelow(dir.Path()), before);
    EXPECT_EQ(before.size(), 2 + c.companions.size());
}

INSTANTIATE_TEST_SUITE_P(Families, CompanionCard, ::testing::ValuesIn(kFamilies),
                         [](const auto& p) { return std::string(p.param.name); });

// A card that names the files beside a recording in another case (as a FAT card may show them) still has
// them found, copied and deleted under their own names.
TEST(CompanionNames, FoundWhateverTheirCase) {
    ScratchDir dir;
    fixture::NmeaDrive d;
    d.variant = fixture::NmeaVariant::BoxesBeside;
    const auto written = fixture::WriteNmeaRecording(dir.Path() + "/MOVI0001.MOV", d);
    ASSERT_EQ(written.beside.size(), 2u);
    fs::rename(written.beside[0], dir.Path() + "/movi0001.gps");
    fs::rename(written.beside[1], dir.Path() + "/Movi0001.3gf");
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_EQ(catalog.Entries().size(), 1u);
    Strings found = catalog.Entries()[0].companions;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Strings{"Movi0001.3gf", "movi0001.gps"}));
    RecordingHost host;
    host.chosen = {0};
    fileops::CFileOperations ops(catalog, host);
    ScratchDir target;
    ASSERT_TRUE(ops.CopyMarked(target.Path()));
    EXPECT_EQ(ReadAll(target.Path() + "/movi0001.gps"), ReadAll(dir.Path() + "/movi0001.gps"));
    EXPECT_EQ(ReadAll(target.Path() + "/Movi0001.3gf"), ReadAll(dir.Path() + "/Movi0001.3gf"));
    ops.OnDeleteFiles();
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// A companion whose copy fails is named in the question, and the other recordings are still copied.
TEST(CompanionCopy, AFailedCompanionIsReportedByItsPath) {
    ScratchDir dir;
    const std::string folder = dir.Path() + "/";
    fixture::NmeaDrive d;
    d.variant = fixture::NmeaVariant::BoxesBeside;
    fixture::WriteNmeaRecording(folder + "MOVI0001.MOV", d);
    d.start.hour += 2;
    fixture::WriteNmeaRecording(folder + "MOVI0002.MOV", d);
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_EQ(catalog.Groups().size(), 2u);
    RecordingHost host;
    host.chosen = {0, 1};
    FaultyFileSystem fsCalls;
    fsCalls.failCopyOf = {folder + "MOVI0001.3GF"};
    fileops::CFileOperations ops(catalog, host, &fsCalls);
    ScratchDir target;
    ASSERT_TRUE(ops.CopyMarked(target.Path()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].textId, fileops::kTextCopyFailedGoOn);
    EXPECT_EQ(host.messages[0].argument, folder + "MOVI0001.3GF");
    EXPECT_FALSE(FileExists(target.Path() + "/MOVI0001.3GF"));
    EXPECT_TRUE(FileExists(target.Path() + "/MOVI0001.MOV"));
    EXPECT_TRUE(FileExists(target.Path() + "/MOVI0002.3GF"));
    EXPECT_TRUE(FileExists(target.Path() + "/MOVI0002.GPS"));
    EXPECT_TRUE(HiddenNames(target.Path()).empty());
}

// Keeping a copy already at the target keeps its companions there as they were, too.
TEST(CompanionCopy, KeepingTheExistingRecordingKeepsItsCompanions) {
    ScratchDir dir;
    fixture::NmeaDrive d;
    d.variant = fixture::NmeaVariant::BoxesBeside;
    fixture::WriteNmeaRecording(dir.Path() + "/MOVI0001.MOV", d);
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ScratchDir target;
    WriteAll(target.Path() + "/MOVI0001.MOV", "older copy");
    WriteAll(target.Path() + "/MOVI0001.GPS", "older text");
    RecordingHost host;
    host.chosen = {0};
    host.answers = {fileops::Answer::Cancel};
    fileops::CFileOperations ops(catalog, host);
    ASSERT_TRUE(ops.CopyMarked(target.Path()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].argument, target.Path() + "/MOVI0001.MOV");
    EXPECT_EQ(ReadAll(target.Path() + "/MOVI0001.GPS"), "older text");
    EXPECT_FALSE(FileExists(target.Path() + "/MOVI0001.3GF"));
}

}  // namespace
