/*
 * Decides whether a file name may be a recording: MOV and MP4 names pass on their extension alone,
 * and other names must follow the camera's pattern.
 */
#include "catalogue/NameFilter.h"

#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Length in characters of a UTF-8 name (continuation bytes do not count).
size_t CharacterCount(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so "é" (two bytes) counts once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Only the name is lowered, so suffix must be given in lower case.
bool EndsWithNoCase(const std::string& s, const char* suffix) {
    const std::string_view end(suffix);
    if (s.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        char c = s[s.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

}  // namespace

bool PassesNameFilter(const std::string& name) {
    if (name.size() > 4 && (EndsWithNoCase(name, ".mov") || EndsWithNoCase(name, ".mp4"))) return true;
    // The pattern needs four letters, digits, "_" or "-", then four digits and 12 characters in
    // all: "REC_0001.AVI" passes, and "REC_001A.AVI" fails at its eighth character.
    for (size_t i = 0; i < 4 && i < name.size(); ++i) {
        const char c = name[i];
        if (!IsDigit(c) && !IsLetter(c) && c != '_' && c != '-') return false;
    }
    if (name.size() < 8) return false;
    for (size_t i = 4; i < 8; ++i)
        if (!IsDigit(name[i])) return false;
    if (CharacterCount(name) != 12) {
        const auto endsWith = [&name](const char* tail) { return name.size() >= 4 && name.compare(name.size() - 4, 4, tail) == 0; };
        return endsWith(".MOV") || endsWith(".MP4") || endsWith(".mp4");
    }
    return true;
}
