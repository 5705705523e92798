// DEL over real recordings on disk, scanned as OPEN scans them: a recording with a padlock survives
// whatever its kind and whichever marked drive holds it; drives without one are deleted.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "catalogue/FileAttributes.h"
#include "tests/fileops/CardFixture.h"

using namespace cardtest;
using Strings = std::vector<std::string>;

namespace {

namespace fs = std::filesystem;

// One recording: its drive (drives start an hour apart, recordings a minute apart inside one), its kind,
// and whether the camera made it read-only.
struct DiskRecording {
    const char* name;
    int drive;
    fixture::Kind kind;
    bool readOnly = false;
};

struct DeleteCase {
    const char* name;
    std::vector<DiskRecording> recordings;
    std::set<int> marked;
    bool refused;
};

constexpr int64_t kFirstStart = 1406743509;  // 2014-07-30 18:05:09 UTC

void WriteRecording(const std::string& path, const DiskRecording& r, int indexInDrive) {
    const int64_t start = kFirstStart + r.drive * kHour + indexInDrive * 60;
    fixture::MovDesc d;
    d.kind = r.kind;
    d.creationTime1904 = fixture::To1904(start);
    const int64_t seconds = start % 86400;
    char idit[32];
    std::snprintf(idit, sizeof idit, "2014-07-30 %02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60),
                  int(seconds % 60));
    d.idit = std::string(idit);
    fs::create_directories(fs::path(path).parent_path());
    fixture::WriteMov(path, d);
    if (r.readOnly) {
        ASSERT_TRUE(fileattr::SetReadOnly(path, true));
    }
}

class DeleteOnDisk : public ::testing::TestWithParam<DeleteCase> {
protected:
    testfiles::TimeZone utc{"UTC0"};
};

TEST_P(DeleteOnDisk, EveryPadlockedRecordingSurvivesAndUnprotectedDrivesGo) {
    const DeleteCase& c = GetParam();
    ScratchDir card;
    std::map<int, int> perDrive;
    for (const DiskRecording& r : c.recordings)
        WriteRecording(card.Path() + "/DCIM/" + r.name, r, perDrive[r.drive]++);

    RecordingHost host;
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.AdoptScan(ScanFolder(card.Path() + "/")));
    ASSERT_EQ(catalog.Entries().size(), c.recordings.size());
    ASSERT_EQ(catalog.Groups().size(), perDrive.size());

    // What the lists show before DEL: the padlocked recordings and the drives holding one.
    std::set<std::string> padlocked;
    for (const RecordingEntry& e : catalog.Entries())
        if (e.lockFlags != 0) padlocked.insert(e.fileName);
    for (const DiskRecording& r : c.recordings) {
        const bool event = std::string(r.name).starts_with("EV");
        EXPECT_EQ(padlocked.count(r.name) == 1, r.kind == fixture::Kind::MetaTrack ? event : r.readOnly) << r.name;
    }

    host.chosen = c.marked;
    fileops::CFileOperations(catalog, host).OnDeleteFiles();

    if (c.refused) {
        EXPECT_EQ(host.calls, Strings{"msg 146/128"});
    } else {
        EXPECT_EQ(host.calls, (Strings{"stop", "hide", "msg 129/128 okcancel"}));
    }
    for (const DiskRecording& r : c.recordings) {
        const bool onDisk = fs::exists(card.Path() + "/DCIM/" + r.name);
        if (padlocked.count(r.name)) {
            EXPECT_TRUE(onDisk) << r.name << " has a padlock";
        } else {
            EXPECT_EQ(onDisk, c.refused || !c.marked.count(r.drive)) << r.name;
        }
    }
    size_t listed = 0;
    for (const DiskRecording& r : c.recordings) listed += fs::exists(card.Path() + "/DCIM/" + r.name) ? 1 : 0;
    EXPECT_EQ(catalog.Entries().size(), listed);
}

using fixture::Kind;

const DeleteCase kCases[] = {
    {"ProtectedMetaTrack",
     {{"FILE0001.MOV", 0, Kind::MetaTrack}, {"EVSW0002.MOV", 0, Kind::MetaTrack}},
     {0},
     true},
    {"ProtectedAtomKind",
     {{"FILE0001.MOV", 0, Kind::Atoms}, {"EVGS0002.MOV", 0, Kind::Atoms, true}},
     {0},
     true},
    {"BothKindsMarkedTogether",
     {{"FILE0001.MOV", 0, Kind::MetaTrack}, {"EVSW0002.MOV", 0, Kind::MetaTrack},
      {"EVGS0003.MOV", 1, Kind::Atoms, true}, {"FILE0004.MOV", 1, Kind::Atoms}},
     {0, 1},
     true},
    {"AtomDriveFirstThenMetaTrackEvent",
     {{"EVGS0001.MOV", 0, Kind::Atoms, true}, {"FILE0002.MOV", 1, Kind::MetaTrack},
      {"EVSW0003.MOV", 1, Kind::MetaTrack}},
     {0, 1},
     true},
    {"ProtectedAfterAnUnprotectedMetaTrackDrive",
     {{"FILE0001.MOV", 0, Kind::MetaTrack}, {"FILE0002.MOV", 0, Kind::MetaTrack},
      {"FILE0003.MOV", 1, Kind::Atoms}, {"EVSW0004.MOV", 1, Kind::Atoms, true}},
     {0, 1},
     true},
    {"ReadOnlyMetaTrackWithoutEventNameHasNoPadlock",
     {{"FILE0001.MOV", 0, Kind::MetaTrack, true}, {"FILE0002.MOV", 0, Kind::MetaTrack}},
     {0},
     false},
    {"NothingProtected",
     {{"FILE0001.MOV", 0, Kind::Atoms}, {"FILE0002.MOV", 1, Kind::MetaTrack}, {"FILE0003.MOV", 2, Kind::Atoms}},
     {0, 1},
     false},
    {"ProtectedDriveNotMarked",
     {{"FILE0001.MOV", 0, Kind::Atoms}, {"EVSW0002.MOV", 1, Kind::MetaTrack}, {"EVGS0003.MOV", 2, Kind::Atoms, true}},
     {0},
     false},
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Drives, DeleteOnDisk, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// LOCK frees drives for DEL in the same session, also a meta-track event that takes its padlock from
// the name; a new scan gives that one its padlock back.
TEST(DeleteOnDiskAfterUnlock, LockThenDeleteRemovesTheFormerlyProtectedDrive) {
    testfiles::TimeZone utc("UTC0");
    ScratchDir card;
    const DiskRecording recordings[] = {{"EVGS0001.MOV", 0, Kind::Atoms, true},
                                        {"EVSW0002.MOV", 1, Kind::MetaTrack},
                                        {"EVSW0003.MOV", 2, Kind::MetaTrack}};
    for (const DiskRecording& r : recordings) WriteRecording(card.Path() + "/" + r.name, r, 0);
    RecordingHost host;
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.AdoptScan(ScanFolder(card.Path() + "/")));
    ASSERT_EQ(catalog.Groups().size(), 3u);
    fileops::CFileOperations ops(catalog, host);

    host.chosen = {0, 1};
    ops.OnUnlockFiles();
    EXPECT_EQ(fileattr::Get(card.Path() + "/EVGS0001.MOV") & fileattr::kReadOnly, 0u);
    EXPECT_EQ(catalog.Groups().at(0).lockFlags, 0);
    EXPECT_EQ(catalog.Groups().at(1).lockFlags, 0);
    EXPECT_EQ(catalog.Groups().at(2).lockFlags, kLockManual);
    // The camera's marking by name stays: a new scan would show the meta-track event's padlock again.
    const ScanOutcome rescan = ScanFolder(card.Path() + "/");
    ASSERT_EQ(rescan.entries.size(), 3u);
    for (const RecordingEntry& e : rescan.entries)
        EXPECT_EQ(e.lockFlags, e.fileName == "EVGS0001.MOV" ? 0 : kLockManual) << e.fileName;

    host.chosen = {0, 1};
    ops.OnDeleteFiles();
    EXPECT_EQ(host.calls, (Strings{"stop", "hide", "msg 129/128 okcancel"}));
    EXPECT_FALSE(fs::exists(card.Path() + "/EVGS0001.MOV"));
    EXPECT_FALSE(fs::exists(card.Path() + "/EVSW0002.MOV"));
    ASSERT_EQ(catalog.Entries().size(), 1u);

    // The one left unlocked keeps its padlock, and so DEL of it is refused.
    host.calls.clear();
    host.chosen = {0};
    ops.OnDeleteFiles();
    EXPECT_EQ(host.calls, Strings{"msg 146/128"});
    EXPECT_TRUE(fs::exists(card.Path() + "/EVSW0003.MOV"));
}

}  // namespace
