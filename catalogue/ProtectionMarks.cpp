/*
 * Turns the protection marks in a recording's name, and in each folder above it, into padlock
 * flags and ORs them together.
 */
#include "catalogue/ProtectionMarks.h"

#include <string_view>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/NameTime.h"

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The letters after the name's last "_" (extension left out): the mark, then at most two letters of
// the camera ("F" front, "R" rear, "I" inside).
int NameMark(const std::string& fileName) {
    // Only names from which TimeFromName reads a time can carry a mark.
    if (!TimeFromName(fileName)) return 0;
    const size_t dot = fileName.rfind('.');
    // Without a dot, npos keeps the whole name as the stem.
    const std::string_view stem = std::string_view(fileName).substr(0, dot);
    const size_t underscore = stem.rfind('_');
    if (underscore == std::string_view::npos) return 0;
    const std::string_view mark = stem.substr(underscore + 1);
    if (mark.empty() || mark.size() > 3) return 0;
    // For example, "..._EF" passes on F and gives kLockGSensor, while "..._MX" fails on X and
    // gives 0.
    for (const char c : mark.substr(1))
        if (c != 'F' && c != 'R' && c != 'I') return 0;
    if (mark[0] == 'E') return kLockGSensor;
    if (mark[0] == 'M') return kLockManual;
    return 0;
}

int FolderMark(std::string_view folder) {
    const std::string name = Lower(folder);
    // The comparison is in lower case, so "EMERGENCY" and "Event_2" give kLockGSensor; "ro" must
    // be the whole name, not a prefix.
    if (name.starts_with("event") || name.starts_with("emer")) return kLockGSensor;
    if (name == "ro" || name.starts_with("protect") || name.starts_with("lock"))
        return kLockGSensor | kLockManual;
    return 0;
}

}  // namespace

int LockFlagsFromMarks(const std::string& subFolder, const std::string& fileName) {
    int flags = NameMark(fileName);
    size_t start = 0;
    // Each segment must end in "/": "Event/Locked/" gives kLockGSensor | kLockManual, and a last
    // segment without "/" is not read.
    for (size_t slash = subFolder.find('/'); slash != std::string::npos; slash = subFolder.find('/', start)) {
        flags |= FolderMark(std::string_view(subFolder).substr(start, slash - start));
        start = slash + 1;
    }
    return flags;
}
