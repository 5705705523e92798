/*
 * Keeps a folder listing sorted ignoring case, then exactly, so a name is found by binary search,
 * an exact match winning over names that differ only in case.
 */
#include "telemetry/FolderNames.h"

#include <algorithm>

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Negative, zero or positive as a sorts before, with or after b ignoring case.
int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = Lower(a[i]), y = Lower(b[i]);
        // Lowercased bytes are compared unsigned, so bytes above 0x7F sort after all ASCII.
        if (x != y) return (unsigned char)x < (unsigned char)y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool Before(std::string_view a, std::string_view b) {
    const int c = CompareNoCase(a, b);
    // Equal names ignoring case are ordered by exact bytes, which keeps every case variant of a
    // name next to the others.
    return c != 0 ? c < 0 : a < b;
}

}  // namespace

FolderNames::FolderNames(std::vector<std::string> fileNames) : m_names(std::move(fileNames)) {
    std::sort(m_names.begin(), m_names.end(), [](const std::string& a, const std::string& b) { return Before(a, b); });
}

std::optional<std::string> FolderNames::Find(std::string_view name) const {
    // Searches by the case-blind order alone, landing on the first name of the run equal to name
    // ignoring case.
    auto it = std::lower_bound(m_names.begin(), m_names.end(), name,
                               [](const std::string& listed, std::string_view n) { return CompareNoCase(listed, n) < 0; });
    std::optional<std::string> found;
    // With "A.mp4" and "a.MP4" listed, asking "a.mp4" finds no exact match and gives "A.mp4", the
    // first of the run because 'A' sorts before 'a'.
    for (; it != m_names.end() && CompareNoCase(*it, name) == 0; ++it) {
        if (*it == name) return *it;
        if (!found) found = *it;
    }
    return found;
}
