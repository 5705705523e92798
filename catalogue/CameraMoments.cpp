/*
 * Sorts recordings into camera moments, so the front, rear and cabin files of one instant are
 * listed together. CameraMarkOf takes the camera from the name, or else from a camera folder, and
 * replaces that folder by "*" so sibling folders share a key. PairCameras walks the entries once.
 * It joins each marked entry to an open moment of the same key that lacks its camera, looking
 * first by the time in its name and then by a start within the window. Each moment is then put in
 * camera order, and the moments are ordered by their main entry.
 */
#include "catalogue/CameraMoments.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/NameTime.h"

namespace {

constexpr std::string_view kCameraOrder = "FRIT";
// Compared with differences of startTime: starts of 100 and 102 pair, but 100 and 103 do not.
constexpr int64_t kPairWindowSeconds = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (IsUpper(c)) c = char(c - 'A' + 'a');
    return out;
}

// 'A' and 'B' stand for front and rear; any letter outside kCameraOrder, lower-case ones included,
// gives 0.
char CameraOfLetter(char c) {
    if (c == 'A') return kCameraFront;
    if (c == 'B') return kCameraRear;
    return kCameraOrder.find(c) != std::string_view::npos ? c : 0;
}

// The kind-then-camera rule goes first because there the camera follows a letter: "CLIP_NR.MP4"
// gives 'R', while "CLIP_0001F.MP4" reaches the second rule because '1' precedes 'F'.
char NameCamera(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    const std::string_view stem = std::string_view(fileName).substr(0, dot);
    const size_t n = stem.size();
    if (n < 2) return 0;
    const char last = stem[n - 1];
    // "_NF", "_ER", "_PI": a recording kind, then the camera.
    if (n >= 3 && stem[n - 3] == '_' && IsUpper(stem[n - 2]) && kCameraOrder.find(last) != std::string_view::npos)
        return last;
    const char before = stem[n - 2];
    if (IsDigit(before) || before == '_' || before == '-') return CameraOfLetter(last);
    return 0;
}

struct CameraFolder {
    const char* name;
    char camera;
};
constexpr std::array<CameraFolder, 6> kCameraFolders{{{"front", kCameraFront},
                                                      {"rear", kCameraRear},
                                                      {"back", kCameraRear},
                                                      {"cabin", kCameraCabin},
                                                      {"interior", kCameraCabin},
                                                      {"inside", kCameraCabin}}};

// The camera the last folder names, and the sub-folder with that folder replaced by "*".
char FolderCamera(const std::string& subFolder, std::string& folderKey) {
    folderKey = subFolder;
    if (subFolder.empty()) return 0;
    const size_t end = subFolder.size() - 1;  // the final "/"
    const size_t slash = subFolder.rfind('/', end - 1);
    const size_t begin = slash == std::string::npos ? 0 : slash + 1;
    const std::string last = Lower(std::string_view(subFolder).substr(begin, end - begin));
    for (const auto& f : kCameraFolders)
        if (last == f.name) {
            folderKey = subFolder.substr(0, begin) + "*/";
            return f.camera;
        }
    return 0;
}

// The key has a fixed width, so equal times give equal keys; it is empty when the name holds no
// time, which turns off pairing by name.
std::string NameTimeKey(const std::string& fileName) {
    const auto t = TimeFromName(fileName);
    if (!t) return {};
    char key[32];
    std::snprintf(key, sizeof key, "%04d%02d%02d%02d%02d%02d", t->year, t->month, t->day, t->hour,
                  t->minute, t->second);
    return key;
}

struct OpenMoment {
    int moment = 0;
    int64_t start = 0;
    std::string folderKey;
    std::string nameTime;
};

}  // namespace

std::optional<CameraMark> CameraMarkOf(const std::string& subFolder, const std::string& fileName) {
    CameraMark mark;
    const char byFolder = FolderCamera(subFolder, mark.folderKey);
    const char byName = NameCamera(fileName);
    mark.camera = byName ? byName : byFolder;
    if (!mark.camera) return std::nullopt;
    return mark;
}

std::vector<CameraMoment> PairCameras(const std::vector<RecordingEntry>& entries) {
    std::vector<CameraMoment> moments;
    std::vector<OpenMoment> open;  // marked moments, in the order they were opened
    std::map<std::string, std::vector<size_t>> byNameTime;  // folder key + name time -> open moments
    for (int i = 0; i < int(entries.size()); ++i) {
        const RecordingEntry& e = entries[size_t(i)];
        const auto mark = CameraMarkOf(e.subFolder, e.fileName);
        if (!mark) {
            // An unmarked entry gets a moment of its own and never enters open, so nothing joins
            // it.
            moments.push_back({{i}, {}});
            continue;
        }
        const std::string nameTime = NameTimeKey(e.fileName);
        const int64_t start = e.info.startTime;
        // Needs the same folder key and a camera not yet present, so each camera appears at most
        // once per moment.
        auto fits = [&](const OpenMoment& m) {
            return m.folderKey == mark->folderKey &&
                   moments[size_t(m.moment)].cameras.find(mark->camera) == std::string::npos;
        };
        int chosen = -1;
        if (!nameTime.empty()) {
            const auto found = byNameTime.find(mark->folderKey + nameTime);
            if (found != byNameTime.end())
                for (const size_t k : found->second)
                    if (fits(open[k])) {
                        chosen = open[k].moment;
                        break;
                    }
        }
        // Entries come in start order, so the moments to look at are the last ones opened.
        for (size_t k = open.size(); chosen < 0 && start != 0 && k-- > 0;) {
            // Stops at an unknown start or at one beyond the window, measured from each moment's
            // first entry: a start of 105 against moments opened at 100, 103 and 104 checks 104
            // and 103 only.
            if (open[k].start == 0 || start - open[k].start > kPairWindowSeconds) break;
            if (fits(open[k])) chosen = open[k].moment;
        }
        // The new moment is registered under its name time so the other cameras of the same
        // instant can find it.
        if (chosen < 0) {
            chosen = int(moments.size());
            moments.push_back({});
            open.push_back({chosen, start, mark->folderKey, nameTime});
            if (!nameTime.empty()) byNameTime[mark->folderKey + nameTime].push_back(open.size() - 1);
        }
        moments[size_t(chosen)].entries.push_back(i);
        moments[size_t(chosen)].cameras.push_back(mark->camera);
    }
    // Indices are sorted by kCameraOrder position and both vectors are rebuilt from them, which
    // keeps entries[k] and cameras[k] aligned; the cameras in a moment all differ, so the sort has
    // no ties.
    for (CameraMoment& m : moments) {
        if (m.cameras.size() < 2) continue;
        std::vector<size_t> order(m.entries.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return kCameraOrder.find(m.cameras[a]) < kCameraOrder.find(m.cameras[b]);
        });
        CameraMoment sorted;
        for (const size_t k : order) {
            sorted.entries.push_back(m.entries[k]);
            sorted.cameras.push_back(m.cameras[k]);
        }
        m = std::move(sorted);
    }
    // Every moment has at least one entry, so entries[0] exists; it is now the main picture, which
    // need not be the entry that opened the moment.
    std::stable_sort(moments.begin(), moments.end(),
                     [](const CameraMoment& a, const CameraMoment& b) { return a.entries[0] < b.entries[0]; });
    return moments;
}
