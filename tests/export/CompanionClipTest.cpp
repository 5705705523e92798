// A clip of recordings whose telemetry lies in files beside them: each such file is copied whole into the
// clip folder, listed with its source in the manifest with the fingerprint sha256sum gives, and the card
// stays as it was; a recording without such files adds none. norvik-tool clip does the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/CRecordingCatalog.h"
#include "export/ClipExport.h"
#include "export/ClipSpan.h"
#include "tests/export/ClipFixture.h"
#include "tests/safety/CardSnapshot.h"
#include "tools/fixture/NmeaFixture.h"

using namespace cliptest;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

// Length of each ffmpeg recording and of the NMEA drive written beside it, so the telemetry covers
// the whole video.
constexpr int kClipSeconds = 4;

// Which companion files WriteRecording writes: none, binary accel records plus NMEA text, or NMEA
// text alone.
enum class Beside { None, StampedBoxes, Text };

struct CompanionCase {
    const char* name;
    const char* recording;  // in DCIM/MOVIE/
    Beside beside;
    Strings companions;  // the files written beside it, all of which the clip must hold
};

// WriteRecording takes the names in order: for StampedBoxes, index 0 gets the records and index 1
// the text.
const CompanionCase kCases[] = {
    {"NmeaBoxesBeside", "MOVI0001.MOV", Beside::StampedBoxes, {"MOVI0001.3GF", "MOVI0001.GPS"}},
    {"NmeaTextBeside", "MOVI0002.mp4", Beside::Text, {"MOVI0002.nmea"}},
    {"VideoOnly", "MOVI0003.mp4", Beside::None, {}},
};

std::string ReadAll(const std::string& path) {
    // Binary, so a comparison of two files is byte for byte.
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A real H.264 recording without telemetry of its own, and the files beside it.
void WriteRecording(const std::string& folder, const CompanionCase& c) {
    fs::create_directories(folder);
    const std::string path = folder + c.recording;
    int status = -1;
    // Synthesises a test picture at the fixture's size and rate, with a GOP of kFps (one key frame
    // per second) and a fixed creation time, always in a MOV container whatever the extension.
    // ffmpeg's messages go to standard output, which Run captures.
    Run("ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=" + std::to_string(kWidth) + "x" +
            std::to_string(kHeight) + ":rate=" + std::to_string(kFps) + " -t " + std::to_string(kClipSeconds) +
            " -c:v libx264 -g " + std::to_string(kFps) +
            " -pix_fmt yuv420p -metadata creation_time=2024-01-02T15:30:12Z -f mov " + Quoted(path) + " 2>&1",
        &status);
    // A fatal assertion in a void helper only leaves the helper; callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so the test stops too.
    ASSERT_EQ(status, 0) << "ffmpeg could not write " << path;
    fixture::NmeaDrive d;
    d.seconds = kClipSeconds;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + name, std::ios::binary) << bytes;
    };
    if (c.beside == Beside::StampedBoxes) {
        const std::vector<uint8_t> records = fixture::NmeaDriveAccelRecords(d);
        write(c.companions[0], std::string(records.begin(), records.end()));
        write(c.companions[1], fixture::NmeaDriveText(d, true));
    } else if (c.beside == Beside::Text) {
        write(c.companions[0], fixture::NmeaDriveText(d, false));
    }
}

// parse throws when the manifest is missing or not JSON.
nlohmann::json Manifest(const std::string& folder) { return nlohmann::json::parse(ReadAll(folder + "/manifest.json")); }

// The manifest's entry of that name in the list; null when none.
nlohmann::json Listed(const nlohmann::json& list, const char* key, const std::string& value) {
    for (const nlohmann::json& item : list)
        if (item.value(key, std::string()) == value) return item;
    return nullptr;
}

class CompanionClip : public ::testing::TestWithParam<CompanionCase> {};

// Builds a card with one recording, checks that the catalogue attached exactly the expected
// companions, snapshots the card, then exports the span from 1 s to 3 s of that recording.
TEST_P(CompanionClip, HoldsEachCompanionWholeListedAndFingerprinted) {
    const CompanionCase& c = GetParam();
    const std::string root = TemporaryFolder("companion-card");
    const std::string card = root + "card/";
    ASSERT_NO_FATAL_FAILURE(WriteRecording(card + "DCIM/MOVIE/", c));
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(card));
    ASSERT_EQ(catalog.Entries().size(), 1u);
    const RecordingEntry& entry = catalog.Entries()[0];
    ASSERT_EQ(entry.companions.size(), c.companions.size());
    const CardSnapshot before = TakeCardSnapshot(card);

    const std::string out = root + "out/";
    const int64_t start = EntryStartMs(entry);
    const ClipExportResult r = ExportClip(catalog.Entries(), start + 1000, start + 3000, out);
    ASSERT_EQ(r.outcome, ClipOutcome::Written) << r.error;

    // Both lists are sorted, so the order of directory iteration does not matter.
    Strings expected = {"clip.mp4", "manifest.json", "telemetry.csv", "track.gpx", "track.kml"};
    for (const std::string& companion : c.companions) expected.push_back(companion);
    std::sort(expected.begin(), expected.end());
    Strings written;
    for (const auto& e : fs::directory_iterator(r.folder)) written.push_back(e.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected);

    const nlohmann::json manifest = Manifest(r.folder);
    // Sources are the recording plus each companion. Files number one fewer than the five fixed
    // outputs, plus each companion.
    EXPECT_EQ(manifest["sources"].size(), 1 + c.companions.size());
    EXPECT_EQ(manifest["files"].size(), 4 + c.companions.size());
    for (const std::string& companion : c.companions) {
        // Each copy must match its source byte for byte. Its files entry gives the copy's hash and
        // size and the card-relative path it came from. Its sources entry gives the original's
        // hash and size.
        const std::string source = card + "DCIM/MOVIE/" + companion, copy = r.folder + "/" + companion;
        EXPECT_EQ(ReadAll(copy), ReadAll(source)) << companion;
        const nlohmann::json file = Listed(manifest["files"], "name", companion);
        ASSERT_FALSE(file.is_null()) << companion;
        EXPECT_EQ(file["sha256"], Sha256sum(copy)) << companion;
        EXPECT_EQ(file["size"], fs::file_size(copy)) << companion;
        EXPECT_EQ(file["copiedFrom"], "DCIM/MOVIE/" + companion);
        const nlohmann::json from = Listed(manifest["sources"], "path", "DCIM/MOVIE/" + companion);
        ASSERT_FALSE(from.is_null()) << companion;
        EXPECT_EQ(from["sha256"], Sha256sum(source)) << companion;
        EXPECT_EQ(from["size"], fs::file_size(source)) << companion;
    }
    // Compared with an empty list so that a failure prints the differences found.
    EXPECT_EQ(CardDifferences(before, TakeCardSnapshot(card)), Strings{});
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Families, CompanionClip, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CompanionClipTool, CopiesTheCompanionsToo) {
    // The first case: a recording with two companions.
    const CompanionCase& c = kCases[0];
    const std::string root = TemporaryFolder("companion-tool");
    const std::string card = root + "card/";
    ASSERT_NO_FATAL_FAILURE(WriteRecording(card + "DCIM/MOVIE/", c));
    CRecordingCatalog catalog;
    ASSERT_TRUE(catalog.Load(card));
    ASSERT_EQ(catalog.Entries().size(), 1u);
    // Times are formatted with LocalTimeText under the UTC environment, the same span as the
    // library test.
    const int64_t start = EntryStartMs(catalog.Entries()[0]);
    int status = -1;
    const std::string printed = cliptest::Run(Quoted(NORVIK_TOOL_PATH) + " clip " + Quoted(card) + " --from " +
                                        Quoted(LocalTimeText(start + 1000)) + " --to " +
                                        Quoted(LocalTimeText(start + 3000)) + " --out " + Quoted(root + "out"),
                                    &status);
    ASSERT_EQ(status, 0) << printed;
    ASSERT_FALSE(printed.empty());
    // The folder is the first printed line.
    const std::string folder = printed.substr(0, printed.find('\n'));
    for (const std::string& companion : c.companions) {
        EXPECT_EQ(ReadAll(folder + "/" + companion), ReadAll(card + "DCIM/MOVIE/" + companion)) << companion;
        EXPECT_FALSE(Listed(Manifest(folder)["files"], "name", companion).is_null()) << companion;
    }
    fs::remove_all(root);
}

}  // namespace
