/*
 * Runs exiftool through a shell and parses its JSON output into the file's own tags and its
 * numbered sub-documents. Quote makes the path a single shell word, RunAndRead gathers standard
 * output, and SplitKey sorts each group-qualified key into main or a Doc index. Number and Text
 * read single tags from one Doc.
 */
#include "tests/exiftool/ExifToolDocs.h"

#include <cstdio>
#include <cstdlib>

namespace exiftool {
namespace {

// Inside single quotes the shell treats everything literally. An embedded quote closes the string,
// adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

std::string RunAndRead(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // A non-zero exit status still keeps any output. Only a failure that printed nothing gives an
    // empty result.
    if (pclose(p) != 0 && out.empty()) return {};
    return out;
}

// "Doc12:GPSLatitude" -> 12 and "GPSLatitude"; "Main:FileSize" or "FileSize" -> 0.
int SplitKey(const std::string& key, std::string& tag) {
    const auto colon = key.find(':');
    if (colon == std::string::npos) {
        tag = key;
        return 0;
    }
    tag = key.substr(colon + 1);
    const std::string group = key.substr(0, colon);
    // rfind at position 0 is a prefix test. atoi stops at the first non-digit, so "Doc3-1" gives
    // 3, and "Doc" with no digits gives 0, which sends the tag to main.
    if (group.rfind("Doc", 0) != 0) return 0;
    // "Doc3-1" (a document inside a document) counts as its outer one.
    return std::atoi(group.c_str() + 3);
}

}  // namespace

Result ReadEmbedded(const std::string& path) {
    Result r;
    const std::string json =
        RunAndRead("exiftool -ee -n -j -G3 -api LargeFileSupport=1 " + Quote(path) + " 2>/dev/null");
    if (json.empty()) return r;
    // With exceptions off, bad JSON yields a discarded value that is not an array, so ran stays
    // false.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array() || parsed.empty() || !parsed[0].is_object()) return r;
    r.ran = true;
    for (const auto& [key, value] : parsed[0].items()) {
        std::string tag;
        const int doc = SplitKey(key, tag);
        if (doc <= 0) {
            r.main[tag] = value;
            continue;
        }
        // Doc numbers start at 1, so DocN lives at index N-1. If Doc5 comes first, docs grows to 5
        // and the gaps are empty Docs.
        if (static_cast<size_t>(doc) > r.docs.size()) r.docs.resize(doc);
        r.docs[doc - 1][tag] = value;
    }
    return r;
}

std::optional<double> Number(const Doc& doc, const std::string& tag) {
    const auto it = doc.find(tag);
    if (it == doc.end() || !it->second.is_number()) return std::nullopt;
    return it->second.get<double>();
}

std::string Text(const Doc& doc, const std::string& tag) {
    const auto it = doc.find(tag);
    if (it == doc.end()) return {};
    // Non-strings come back as their JSON text; for example, the number 12.5 gives "12.5".
    return it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
}

}  // namespace exiftool
