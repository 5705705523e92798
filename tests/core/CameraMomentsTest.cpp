// Which files are the cameras of one moment: camera marks in names and folders, and pairing by time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "catalogue/CameraMoments.h"

namespace {

// Each row gives a subfolder and a file name and the mark CameraMarkOf must return: the camera
// letter and the folder key. The rows show a camera letter read from the end of the name or from a
// two-letter suffix such as _NF or _ER, with B mapped to R and A to F. A camera folder (Front,
// Back, rear, Cabin) supplies the letter only when the name has none, and its folder key holds "*"
// in that folder's place, so sibling camera folders share one key.
TEST(CameraMarks, NamesAndFolders) {
    struct Case {
        const char* subFolder;
        const char* fileName;
        char camera;  // 0: no mark
        // For a name-marked file outside a camera folder this is the subfolder exactly as given;
        // it is not compared for rows without a mark.
        const char* folderKey;
    };
    // The rows after "No camera mark" are near misses: a suffix with no camera letter (_N) or an
    // unknown one (_NX), a folder that only starts with a camera word (Frontier), and a name that
    // is nothing but a letter.
    const Case cases[] = {
        {"DCIM/Movie/", "2024_0102_153012_0001F.MP4", 'F', "DCIM/Movie/"},
        {"DCIM/Movie/", "2024_0102_153012_0001R.MP4", 'R', "DCIM/Movie/"},
        {"", "2024_0102_153012_0001I.MP4", 'I', ""},
        {"", "2024_0102_153012_0001T.MP4", 'T', ""},
        {"Record/", "20240102_153012_NF.mp4", 'F', "Record/"},
        {"Record/", "20240102_153012_ER.mp4", 'R', "Record/"},
        {"Record/", "20240102_153012_PI.mp4", 'I', "Record/"},
        {"cont_rec/", "REC_2024_01_02_15_30_12_F.MP4", 'F', "cont_rec/"},
        {"cont_rec/", "REC_2024_01_02_15_30_12_R.MP4", 'R', "cont_rec/"},
        {"", "FILE240102-153012F.MP4", 'F', ""},
        {"", "FILE240102-153012B.MP4", 'R', ""},
        {"", "20240102153012A.MP4", 'F', ""},
        {"Normal/Front/", "NO20240102-153012-000100.mp4", 'F', "Normal/*/"},
        {"Normal/Back/", "NO20240102-153012-000100.mp4", 'R', "Normal/*/"},
        {"rear/", "clip.mp4", 'R', "*/"},
        {"Cabin/", "x.mp4", 'I', "*/"},
        {"Front/", "20240102_153012_NR.mp4", 'R', "*/"},  // the name's mark wins
        // No camera mark.
        {"DCIM/MOVIE/", "NORM0001.MOV", 0, ""},
        {"", "GOPR0001.MP4", 0, ""},
        {"", "NVTK0001.MP4", 0, ""},
        {"", "20240102_153012.MP4", 0, ""},
        {"", "20240102_153012_N.MP4", 0, ""},
        {"", "ROAD_TRIP.MP4", 0, ""},
        {"", "20240102_153012_NX.MP4", 0, ""},
        {"Frontier/", "a.mp4", 0, ""},
        {"", "F.MP4", 0, ""},
    };
    for (const Case& c : cases) {
        // Tags any failure with the row's path, so a failing row can be found in the table.
        SCOPED_TRACE(std::string(c.subFolder) + c.fileName);
        const auto mark = CameraMarkOf(c.subFolder, c.fileName);
        // For unmarked rows only the absence of a mark is checked.
        if (!c.camera) {
            EXPECT_FALSE(mark.has_value());
            continue;
        }
        // ASSERT leaves the whole test on failure, so the dereferences below never touch an empty
        // optional.
        ASSERT_TRUE(mark.has_value());
        EXPECT_EQ(mark->camera, c.camera);
        EXPECT_EQ(mark->folderKey, c.folderKey);
    }
}

// One input file for Pair: a path relative to the opened folder, split into subfolder and name,
// and the start time stored in the entry's info.
struct File {
    const char* path;  // below the opened folder
    int64_t start;     // seconds; 0 when the file gives none
};

// The moments as text: each moment's cameras and file names, main picture first; moments split by "|".
std::string Pair(const std::vector<File>& files) {
    // Splits each path at its last slash: "Normal/Front/a.mp4" gives subFolder "Normal/Front/" and
    // fileName "a.mp4", while "x.mp4" gives an empty subFolder.
    std::vector<RecordingEntry> entries;
    for (const File& f : files) {
        RecordingEntry e;
        const std::string path = f.path;
        const size_t slash = path.rfind('/');
        e.subFolder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
        e.fileName = slash == std::string::npos ? path : path.substr(slash + 1);
        e.info.startTime = f.start;
        entries.push_back(e);
    }
    std::string out;
    // How many moments list each entry; the check after the loop requires exactly one, so a file
    // that pairing drops or lists twice fails the test.
    std::vector<int> seen(entries.size(), 0);
    for (const CameraMoment& m : PairCameras(entries)) {
        if (!out.empty()) out += " | ";
        EXPECT_FALSE(m.entries.empty());
        // cameras is either empty (an unmarked moment, printed as "-") or holds one letter per
        // entry, parallel to entries; the m.cameras[k] lookup below relies on that.
        EXPECT_TRUE(m.cameras.empty() || m.cameras.size() == m.entries.size());
        for (size_t k = 0; k < m.entries.size(); ++k) {
            if (k) out += " ";
            // Moments hold indices into the vector given to PairCameras, so the names are looked
            // up there.
            ++seen[size_t(m.entries[k])];
            const RecordingEntry& e = entries[size_t(m.entries[k])];
            out += (m.cameras.empty() ? std::string("-") : std::string(1, m.cameras[k])) + ":" +
                   e.subFolder + e.fileName;
        }
    }
    for (const int n : seen) EXPECT_EQ(n, 1) << "every file is in exactly one moment";
    return out;
}

constexpr int64_t T0 = 1704209412;  // 2024-01-02 15:30:12 UTC

// Each row lists files in start order with the moments PairCameras must form. The rows show the
// rules: different cameras with the same folder key pair when their starts are 2 s apart or their
// names carry the same time. The front camera comes first however the files are listed. Files stay
// apart when their times differ by 3 s, when they share a camera, when they are unmarked or lie in
// unrelated folders, or when neither a start nor a name time is known.
TEST(CameraPairing, RealWorldLayoutsAndNearMisses) {
    struct Case {
        const char* what;
        std::vector<File> files;  // in start order, as the catalogue sorts them
        const char* moments;
    };
    const Case cases[] = {
        {"front and rear, final letter",
         {{"2024_0102_153012_0001F.MP4", T0}, {"2024_0102_153012_0001R.MP4", T0}},
         "F:2024_0102_153012_0001F.MP4 R:2024_0102_153012_0001R.MP4"},
        {"rear listed first, front is still the main picture",
         {{"20240102_153012_NR.mp4", T0}, {"20240102_153013_NF.mp4", T0 + 1}},
         "F:20240102_153013_NF.mp4 R:20240102_153012_NR.mp4"},
        {"three cameras, kind letters",
         {{"20240102_153012_EF.mp4", T0}, {"20240102_153012_ER.mp4", T0}, {"20240102_153012_EI.mp4", T0}},
         "F:20240102_153012_EF.mp4 R:20240102_153012_ER.mp4 I:20240102_153012_EI.mp4"},
        {"A/B suffixes",
         {{"20240102153012A.MP4", T0}, {"20240102153012B.MP4", T0}},
         "F:20240102153012A.MP4 R:20240102153012B.MP4"},
        {"sibling folders, same names",
         {{"Normal/Front/NO20240102-153012-000100.mp4", T0}, {"Normal/Back/NO20240102-153012-000100.mp4", T0}},
         "F:Normal/Front/NO20240102-153012-000100.mp4 R:Normal/Back/NO20240102-153012-000100.mp4"},
        {"names without time, starts 2 s apart",
         {{"DCIM/F/MOVI0001_F.MOV", T0}, {"DCIM/F/MOVI0001_R.MOV", T0 + 2}},
         "F:DCIM/F/MOVI0001_F.MOV R:DCIM/F/MOVI0001_R.MOV"},
        {"same time in the names, the rear's start read 5 s late",
         {{"20240102_153012_NF.mp4", T0}, {"20240102_153012_NR.mp4", T0 + 5}},
         "F:20240102_153012_NF.mp4 R:20240102_153012_NR.mp4"},
        {"two moments one after the other",
         {{"20240102_153012_NF.mp4", T0}, {"20240102_153012_NR.mp4", T0},
          {"20240102_153112_NF.mp4", T0 + 60}, {"20240102_153112_NR.mp4", T0 + 60}},
         "F:20240102_153012_NF.mp4 R:20240102_153012_NR.mp4 | "
         "F:20240102_153112_NF.mp4 R:20240102_153112_NR.mp4"},
        // Near misses.
        {"a different time",
         {{"20240102_153012_NF.mp4", T0}, {"20240102_153015_NR.mp4", T0 + 3}},
         "F:20240102_153012_NF.mp4 | R:20240102_153015_NR.mp4"},
        {"a lone file", {{"20240102_153012_NF.mp4", T0}}, "F:20240102_153012_NF.mp4"},
        {"two front files",
         {{"A/20240102_153012_NF.mp4", T0}, {"A/20240102_153012_EF.mp4", T0}},
         "F:A/20240102_153012_NF.mp4 | F:A/20240102_153012_EF.mp4"},
        {"two front files and a rear: the rear joins the first",
         {{"20240102_153012_NF.mp4", T0}, {"20240102_153012_EF.mp4", T0}, {"20240102_153012_NR.mp4", T0}},
         "F:20240102_153012_NF.mp4 R:20240102_153012_NR.mp4 | F:20240102_153012_EF.mp4"},
        {"unmarked files at the same start",
         {{"NORM0001.MOV", T0}, {"NORM0002.MOV", T0}},
         "-:NORM0001.MOV | -:NORM0002.MOV"},
        {"marked files in unrelated folders",
         {{"Trip1/20240102_153012_NF.mp4", T0}, {"Trip2/20240102_153012_NR.mp4", T0}},
         "F:Trip1/20240102_153012_NF.mp4 | R:Trip2/20240102_153012_NR.mp4"},
        {"camera folders of different parents",
         {{"Normal/Front/a.mp4", T0}, {"Event/Rear/b.mp4", T0}},
         "F:Normal/Front/a.mp4 | R:Event/Rear/b.mp4"},
        {"no start time and no time in the name",
         {{"MOVI0001_F.MOV", 0}, {"MOVI0001_R.MOV", 0}},
         "F:MOVI0001_F.MOV | R:MOVI0001_R.MOV"},
        {"an unmarked recording between paired ones keeps its place",
         {{"20240102_153012_NR.mp4", T0}, {"NORM0001.MOV", T0}, {"20240102_153012_NF.mp4", T0 + 1}},
         "-:NORM0001.MOV | F:20240102_153012_NF.mp4 R:20240102_153012_NR.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pair also checks, for every row, that each file lands in exactly one moment.
        EXPECT_EQ(Pair(c.files), c.moments);
    }
}

}  // namespace
