// Protection of other cameras' recordings: event and manual marks in names, protected folders and
// read-only files give a padlock, and DEL refuses what has one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "catalogue/CRecordingCatalog.h"
#include "catalogue/ProtectionMarks.h"
#include "tests/core/TestFiles.h"
#include "tests/fileops/CardFixture.h"
#include "tools/fixture/PlainVideo.h"

using namespace testfiles;

TEST(LockFlagsFromMarks, NamesAndFolders) {
    struct Case {
        const char* subFolder;
        const char* name;
        int flags;
    };
    const int gm = kLockGSensor | kLockManual;
    const Case cases[] = {
        {"", "20240102_153012_NF.mp4", 0},
        {"", "20240102_153012_PF.mp4", 0},
        {"", "20240102_153012_EF.mp4", kLockGSensor},
        {"", "20240102_153012_ER.mp4", kLockGSensor},
        {"", "20240102_153012_E.mp4", kLockGSensor},
        {"", "20240102_153012_MF.mp4", kLockManual},
        {"", "20240102_153012_MFR.mp4", kLockManual},
        {"", "20240102_153012_EX.mp4", 0},     // not a camera letter
        {"", "CLIP_E.mp4", 0},                 // no time in the name: not the camera's mark
        {"", "2024_0102_153012_005.MOV", 0},  // a counter, not a mark
        {"DCIM/Event/", "20240102_153012.mp4", kLockGSensor},
        {"EVENT/", "FILE0001.MP4", kLockGSensor},
        {"DCIM/EMER/", "FILE0001.MP4", kLockGSensor},
        {"Emergency/", "FILE0001.MP4", kLockGSensor},
        {"Protected/", "FILE0001.MP4", gm},
        {"DCIM/RO/", "FILE0001.MP4", gm},
        {"Locked/sub/", "FILE0001.MP4", gm},
        {"DCIM/Movie/", "FILE0001.MP4", 0},
        {"ROAD/", "FILE0001.MP4", 0},
        {"Normal/", "20240102_153012_MF.mp4", kLockManual},
        {"Event/", "20240102_153012_MF.mp4", gm},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockFlagsFromMarks(c.subFolder, c.name), c.flags) << c.subFolder << c.name;
}

namespace {

struct CardFile {
    std::string path;
    int lockFlags;
    bool readOnly = false;
};

}  // namespace

// Scanned as the player scans: the marks, a read-only file, and DEL that deletes only the rest.
TEST(ProtectionOnACard, PadlocksFromTheScanAndDeleteRefusesThem) {
    ScratchDir dir;
    const std::vector<CardFile> files = {
        {"Normal/20240102_153012_NF.mp4", 0},
        {"Normal/20240102_153112_EF.mp4", kLockGSensor},
        {"Normal/20240102_153212_MF.mp4", kLockManual},
        {"Event/20240102_153312_NF.mp4", kLockGSensor},
        {"RO/20240102_153412_NF.mp4", kLockGSensor | kLockManual},
        {"Normal/20240102_153512_NF.mp4", kLockManual, true},  // read-only, archive kept: "M"
    };
    fixture::PlainVideoDesc d;
    d.duration = 60000;
    for (const CardFile& f : files) {
        const std::string path = dir.Write(f.path, fixture::PlainVideoFile(d));
        if (f.readOnly) ::chmod(path.c_str(), 0444);
    }
    cardtest::RecordingHost host;
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(dir.Path()));
    ASSERT_EQ(catalog.Entries().size(), files.size());
    ASSERT_EQ(catalog.Groups().size(), 1u);  // one minute apart by their names: one drive
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(catalog.Entries()[i].lockFlags, files[i].lockFlags) << files[i].path;
    EXPECT_EQ(catalog.Groups()[0].lockFlags, kLockGSensor | kLockManual);

    host.chosen = {0};
    fileops::CFileOperations ops(catalog, host);
    EXPECT_TRUE(ops.HasProtectedInMarked());
    ops.OnDeleteFiles();
    EXPECT_EQ(host.calls, std::vector<std::string>{"msg 146/128"});
    for (const CardFile& f : files) EXPECT_TRUE(std::filesystem::exists(dir.File(f.path))) << f.path;
    ::chmod(dir.File(files.back().path).c_str(), 0644);
}
