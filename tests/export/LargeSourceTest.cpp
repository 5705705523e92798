// Recordings of several GB, as a 4K camera writes them (here a small recording grown by a hole that
// costs no disk). Reading them for their fingerprints is most of an export's work: the progress counts
// it block by block, and a cancel stops it before the next block is read.
#include <gtest/gtest.h>

#include <filesystem>

#include "export/ClipExport.h"
#include "export/FileDigest.h"
#include "tests/export/ClipFixture.h"
#include "tests/safety/CardSnapshot.h"

using namespace cliptest;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMiB = uint64_t(1) << 20;
constexpr uint64_t kGiB = uint64_t(1) << 30;
constexpr uint64_t kBlock = kDigestBlockBytes;
constexpr uint64_t kOtherReads = 256 << 10;  // /proc/self/io itself, and the like

class LargeSource : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_root = TemporaryFolder("clip-large");
        const FixtureCard card = BuildFixtureCard(s_root + "card/");
        // The first two recordings of the atom drive, 3 GiB each.
        for (size_t i : {0u, 1u}) PadWithSparseFree(card.entries[i].Path(), 3 * kGiB + i);
        CRecordingCatalog catalog;
        if (!catalog.Load(card.root)) throw std::runtime_error("the grown card does not scan");
        s_entries = catalog.Entries();
        s_atomsStartMs = card.atomsStartMs;
        s_sourceBytes = fs::file_size(s_entries[0].Path()) + fs::file_size(s_entries[1].Path());
    }
    static void TearDownTestSuite() { fs::remove_all(s_root); }

    void SetUp() override { m_out = TemporaryFolder("clip-large-out"); }
    void TearDown() override { fs::remove_all(m_out); }

    // Across the two grown recordings.
    static int64_t From() { return s_atomsStartMs + 2500; }
    static int64_t To() { return s_atomsStartMs + 6500; }

    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        return names;
    }

    static inline std::string s_root;
    static inline std::vector<RecordingEntry> s_entries;
    static inline int64_t s_atomsStartMs = 0;
    static inline uint64_t s_sourceBytes = 0;
    std::string m_out;
};

TEST_F(LargeSource, DigestReportsEveryBlockAndReadsNoneAfterItIsStopped) {
    ASSERT_GE(fs::file_size(s_entries[0].Path()), 3 * kGiB);
    std::vector<uint64_t> reported;
    uint64_t readAtStop = 0;
    const uint64_t start = ProcessBytesRead();
    const auto hash = FileSha256(s_entries[0].Path(), [&](uint64_t bytes) {
        reported.push_back(bytes);
        if (reported.size() < 20) return true;
        readAtStop = ProcessBytesRead();
        return false;
    });
    const uint64_t readAfter = ProcessBytesRead();
    EXPECT_FALSE(hash.has_value());
    ASSERT_EQ(reported.size(), 20u) << "asked again after it was stopped";
    for (size_t i = 0; i < reported.size(); ++i) EXPECT_EQ(reported[i], (i + 1) * kBlock) << i;
    EXPECT_GE(readAtStop - start, 20 * kBlock);
    EXPECT_LT(readAfter - readAtStop, kOtherReads) << "read on after it was stopped";
}

// The bar moves while the sources are read for their fingerprints, and a cancel given then stops the
// reading at once: nothing more than the block under way is read, and no folder is left.
TEST_F(LargeSource, ProgressCountsTheFingerprintsAndCancelStopsThem) {
    struct Report {
        double done;
        uint64_t read;
    };
    std::vector<Report> reports;
    uint64_t readAtCancel = 0;
    const uint64_t start = ProcessBytesRead();
    const ClipExportResult r = ExportClip(s_entries, From(), To(), m_out, [&](double done) {
        const uint64_t read = ProcessBytesRead() - start;
        reports.push_back({done, read});
        if (read < 256 * kMiB) return true;
        readAtCancel = read;
        return false;
    });
    const uint64_t readAfter = ProcessBytesRead() - start;
    EXPECT_EQ(r.outcome, ClipOutcome::Cancelled) << r.error;
    EXPECT_TRUE(Names(m_out).empty()) << ::testing::PrintToString(Names(m_out));

    ASSERT_GT(readAtCancel, 0u);
    EXPECT_LT(readAtCancel, s_sourceBytes / 4) << "no progress reported while the sources were read";
    EXPECT_LE(readAfter - readAtCancel, kBlock + kOtherReads) << "read on after the cancel";

    // From 64 MiB read to the cancel: a report for every block or so, never going back, rising.
    std::vector<double> hashing;
    for (const Report& rep : reports)
        if (rep.read >= 64 * kMiB) hashing.push_back(rep.done);
    EXPECT_GE(hashing.size(), 150u);
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].done, 0.0);
        EXPECT_LT(reports[i].done, 1.0);
        if (i) {
            EXPECT_GE(reports[i].done, reports[i - 1].done) << i;
        }
    }
    ASSERT_FALSE(hashing.empty());
    EXPECT_GT(hashing.back(), hashing.front());
}

}  // namespace
