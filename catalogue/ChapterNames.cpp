/*
 * Upper-cases the name, requires an eight-character stem, and turns GOPR and GP/GX/GH names into a
 * video key and a chapter number. The key is made of the kind letter, the four-digit number and
 * the extension, and GOPR shares the "P" key with GP names.
 */
#include "catalogue/ChapterNames.h"

#include <cctype>

namespace {

bool Digits(const std::string& s, size_t from, size_t count) {
    if (s.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

}  // namespace

std::optional<ChapterName> ChapterOf(const std::string& fileName) {
    std::string name;
    for (char c : fileName) name += char(std::toupper(static_cast<unsigned char>(c)));
    const size_t dot = name.rfind('.');
    if (dot != 8) return std::nullopt;
    const std::string extension = name.substr(dot);
    if (name.rfind("GOPR", 0) == 0 && Digits(name, 4, 4)) return ChapterName{"P" + name.substr(4, 4) + extension, 0};
    if (name[0] != 'G' || !Digits(name, 2, 6)) return std::nullopt;
    const char kind = name[1];
    if (kind != 'P' && kind != 'X' && kind != 'H') return std::nullopt;
    // For example, "GX030042.MP4" gives chapter 3 of "X0042.MP4", and "GOPR0042.MP4" gives chapter
    // 0 of "P0042.MP4".
    const int chapter = (name[2] - '0') * 10 + (name[3] - '0');
    if (chapter == 0 && kind == 'P') return std::nullopt;  // GP00 is no chapter; GOPR is the first
    return ChapterName{std::string(1, kind) + name.substr(4, 4) + extension, chapter};
}
