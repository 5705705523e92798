/*
 * Runs ExifTool on a recording through the shell and collects its whole output, then splits every
 * JSON key into document number, copy number and tag name. Values are grouped by document and tag,
 * ordered by copy number, and flattened into one EmbeddedDoc per document. An empty output, a
 * failed parse or a non-object first element leaves `ran` false, so callers must check it before
 * reading `docs`.
 */
#include "tests/gopro/ExifToolCopies.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace gopro_test {

namespace {

std::string Run(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    // When popen fails the empty result later fails the JSON parse, which reads as ExifTool not
    // having run.
    if (!p) return out;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// "Doc3:Copy12:GPSLatitude" -> doc 3, copy 12; the copy without a number is the last one decoded
// (ExifTool gives the plain name to the latest of a document's duplicates).
struct Key {
    int doc = 0;
    long copy = 0;
    std::string tag;
};

Key Split(const std::string& key) {
    Key k;
    std::stringstream in(key);
    std::string part;
    std::vector<std::string> parts;
    while (std::getline(in, part, ':')) parts.push_back(part);
    if (parts.empty()) return k;
    k.tag = parts.back();
    k.copy = -1;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // `rfind(prefix, 0) == 0` is a starts-with test, so "Doc3" gives 3 and "Copy12" gives 12.
        if (parts[i].rfind("Doc", 0) == 0) k.doc = std::atoi(parts[i].c_str() + 3);
        if (parts[i].rfind("Copy", 0) == 0) k.copy = std::atol(parts[i].c_str() + 4);
    }
    // An unnumbered copy gets 2^40 so that it sorts after every numbered copy in the ordered map.
    if (k.copy < 0) k.copy = 1L << 40;
    return k;
}

}  // namespace

std::vector<double> NumbersOf(const nlohmann::json& value) {
    std::vector<double> out;
    if (value.is_number()) out.push_back(value.get<double>());
    // Arrays are flattened depth first, so [[1, 2], "3 4"] gives 1, 2, 3, 4.
    if (value.is_array())
        for (const auto& v : value) {
            const auto inner = NumbersOf(v);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    if (value.is_string()) {
        std::istringstream in(value.get<std::string>());
        double d;
        while (in >> d) out.push_back(d);
    }
    return out;
}

std::vector<double> EmbeddedDoc::Numbers(const std::string& tag) const {
    std::vector<double> out;
    const auto it = tags.find(tag);
    if (it == tags.end()) return out;
    for (const auto& v : it->second) {
        const auto n = NumbersOf(v);
        out.insert(out.end(), n.begin(), n.end());
    }
    return out;
}

EveryEmbedded ReadEveryEmbedded(const std::string& path) {
    EveryEmbedded r;
    std::string quoted = "'";
    // Each quote becomes '\'' (close, escaped quote, reopen), so a'b is passed to the shell as
    // 'a'\''b'.
    for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string json =
        Run("exiftool -ee -n -a -u -b -j -G3:4 -api LargeFileSupport=1 " + quoted + " 2>/dev/null");
    // With exceptions off, malformed JSON yields a discarded value, which fails the array check
    // below.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array() || parsed.empty() || !parsed[0].is_object()) return r;
    r.ran = true;
    std::map<int, std::map<std::string, std::map<long, nlohmann::json>>> byDoc;
    for (const auto& [key, value] : parsed[0].items()) {
        const Key k = Split(key);
        // Keys with no "Doc" part keep doc 0 and are left out.
        if (k.doc > 0) byDoc[k.doc][k.tag][k.copy] = value;
    }
    for (const auto& [doc, tags] : byDoc) {
        // Doc numbers start at 1, so Doc3 goes to index 2; skipped numbers leave empty documents.
        if (size_t(doc) > r.docs.size()) r.docs.resize(size_t(doc));
        // std::map iterates copies in ascending number, so values are pushed in decoding order
        // with the unnumbered copy last.
        for (const auto& [tag, copies] : tags)
            for (const auto& [copy, value] : copies) r.docs[size_t(doc) - 1].tags[tag].push_back(value);
    }
    return r;
}

}  // namespace gopro_test
