// A clip export that cannot finish: the target cannot be written, the disk fills up, a recording goes
// away in the middle, the user cancels. Each is reported, nothing is left in the target and the card's
// recordings are as they were.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "export/ClipExport.h"
#include "tests/export/ClipFixture.h"
#include "tests/safety/CardSnapshot.h"

using namespace cliptest;
namespace fs = std::filesystem;

namespace {

class ClipFault : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_root = TemporaryFolder("clip-fault");
        s_card = BuildFixtureCard(s_root + "card/");
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }

    void SetUp() override {
        m_before = TakeCardSnapshot(s_card.root);
        m_out = TemporaryFolder("clip-fault-out");
    }
    void TearDown() override { fs::remove_all(m_out); }

    // The span 2.5 s .. 6.5 s of the atom drive: across its first two recordings.
    int64_t From() const { return s_card.atomsStartMs + 2500; }
    int64_t To() const { return s_card.atomsStartMs + 6500; }

    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        return names;
    }
    void ExpectCardAsItWas() const {
        EXPECT_TRUE(CardDifferences(m_before, TakeCardSnapshot(s_card.root)).empty());
    }

    static inline std::string s_root;
    static inline FixtureCard s_card;
    CardSnapshot m_before;
    std::string m_out;
};

TEST_F(ClipFault, TargetThatCannotBeMadeIsReported) {
    std::ofstream(m_out + "file") << "in the way";
    const ClipExportResult r = ExportClip(s_card.entries, From(), To(), m_out + "file/clips");
    EXPECT_EQ(r.outcome, ClipOutcome::Failed);
    EXPECT_NE(r.error.find(m_out + "file/clips"), std::string::npos) << r.error;
    EXPECT_EQ(Names(m_out), std::vector<std::string>{"file"});
    ExpectCardAsItWas();
}

TEST_F(ClipFault, ReadOnlyFileSystemIsReported) {
    const std::string mount = m_out + "ro";
    fs::create_directory(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", MS_RDONLY, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs";
    const ClipExportResult r = ExportClip(s_card.entries, From(), To(), mount);
    ::umount2(mount.c_str(), MNT_DETACH);
    EXPECT_EQ(r.outcome, ClipOutcome::Failed);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(Names(mount).empty());
    ExpectCardAsItWas();
}

TEST_F(ClipFault, FullDiskLeavesNothingBehind) {
    const std::string mount = m_out + "small";
    fs::create_directory(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=96k") != 0) GTEST_SKIP() << "cannot mount a tmpfs";
    const ClipExportResult r = ExportClip(s_card.entries, From(), To(), mount);
    const std::vector<std::string> left = Names(mount);
    ::umount2(mount.c_str(), MNT_DETACH);
    EXPECT_EQ(r.outcome, ClipOutcome::Failed);
    EXPECT_NE(r.error.find("clip.mp4"), std::string::npos) << r.error;
    EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
    ExpectCardAsItWas();
}

// The card is pulled while the first recording is being copied: the second cannot be opened.
TEST_F(ClipFault, RecordingRemovedInTheMiddleIsReported) {
    const std::string copy = m_out + "card/";
    fs::copy(s_card.root, copy, fs::copy_options::recursive);
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(copy));
    const std::string second = catalog.Entries()[1].Path();
    const std::string out = m_out + "clips";
    bool removed = false;
    const ClipExportResult r = ExportClip(catalog.Entries(), From(), To(), out, [&](double) {
        if (!removed) removed = fs::remove(second);
        return true;
    });
    EXPECT_TRUE(removed);
    EXPECT_EQ(r.outcome, ClipOutcome::Failed);
    EXPECT_NE(r.error.find(second), std::string::npos) << r.error;
    EXPECT_TRUE(Names(out).empty());
    EXPECT_EQ(Sha256sum(catalog.Entries()[0].Path()), Sha256sum(s_card.entries[0].Path()));
    ExpectCardAsItWas();
}

// Cancel during the copy and during the fingerprints: each leaves no folder.
TEST_F(ClipFault, CancelLeavesNothingBehind) {
    for (const double at : {0.0, 0.3, 0.8}) {
        double last = 0;
        const ClipExportResult r = ExportClip(s_card.entries, From(), To(), m_out, [&](double done) {
            last = done;
            return done <= at;
        });
        EXPECT_EQ(r.outcome, ClipOutcome::Cancelled) << at;
        EXPECT_GT(last, at);
        EXPECT_TRUE(Names(m_out).empty()) << at << ::testing::PrintToString(Names(m_out));
    }
    // Carried on to the end, the same export is written.
    const ClipExportResult done = ExportClip(s_card.entries, From(), To(), m_out);
    ASSERT_EQ(done.outcome, ClipOutcome::Written) << done.error;
    EXPECT_EQ(Names(m_out), std::vector<std::string>{fs::path(done.folder).filename()});
    ExpectCardAsItWas();
}

// A clip whose start falls in the same second as an earlier one never takes the earlier one's place:
// it gets the first free name with " (2)", " (3)", ... A file of that name is not replaced either.
TEST_F(ClipFault, EarlierClipOfTheSameSecondIsKept) {
    const ClipExportResult first = ExportClip(s_card.entries, From(), To(), m_out);
    ASSERT_EQ(first.outcome, ClipOutcome::Written) << first.error;
    EXPECT_EQ(fs::path(first.folder).filename(), "NORM0001_2026_05_16_09-12-06");
    const std::string firstManifest = Sha256sum(first.folder + "/manifest.json");

    // Later in the same second, with another end.
    const ClipExportResult second = ExportClip(s_card.entries, From() + 300, To() + 1000, m_out);
    ASSERT_EQ(second.outcome, ClipOutcome::Written) << second.error;
    EXPECT_EQ(second.folder, first.folder + " (2)");
    std::ofstream(first.folder + " (3)") << "in the way";
    const ClipExportResult third = ExportClip(s_card.entries, From(), To(), m_out);
    ASSERT_EQ(third.outcome, ClipOutcome::Written) << third.error;
    EXPECT_EQ(third.folder, first.folder + " (4)");

    EXPECT_EQ(Sha256sum(first.folder + "/manifest.json"), firstManifest);
    EXPECT_NE(Sha256sum(second.folder + "/manifest.json"), firstManifest);
    EXPECT_TRUE(fs::is_regular_file(first.folder + " (3)"));
    std::vector<std::string> names = Names(m_out);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"NORM0001_2026_05_16_09-12-06", "NORM0001_2026_05_16_09-12-06 (2)",
                                               "NORM0001_2026_05_16_09-12-06 (3)",
                                               "NORM0001_2026_05_16_09-12-06 (4)"}));
    ExpectCardAsItWas();
}

TEST_F(ClipFault, SpanAcrossDrivesIsRefused) {
    const ClipExportResult r =
        ExportClip(s_card.entries, s_card.atomsStartMs + 11000, s_card.metaStartMs + 1000, m_out);
    EXPECT_EQ(r.outcome, ClipOutcome::OutsideDrive);
    EXPECT_TRUE(Names(m_out).empty());
}

}  // namespace
