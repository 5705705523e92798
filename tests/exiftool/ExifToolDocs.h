// ExifTool as an independent reader of a recording's embedded telemetry: `exiftool -ee -n` split into
// the sub-documents (one per sample or per block) that it decodes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace exiftool {

// One decoded sub-document: tag name (group stripped) to value, numbers as numbers (-n).
using Doc = std::map<std::string, nlohmann::json>;

struct Result {
    bool ran = false;        // exiftool ran and printed JSON
    Doc main;                // tags of the file itself
    std::vector<Doc> docs;   // Doc1, Doc2, ... in order
};

// Runs exiftool -ee -n -j -G3 on path. ran stays false when exiftool is missing or fails.
Result ReadEmbedded(const std::string& path);

// The number in doc[tag], when there is one.
std::optional<double> Number(const Doc& doc, const std::string& tag);
// The text in doc[tag] ("" when missing; numbers printed as ExifTool gives them).
std::string Text(const Doc& doc, const std::string& tag);

}  // namespace exiftool
