// ExifTool's reading of a GoPro recording with every repeated tag kept: `exiftool -ee -n -a -u -b -j
// -G3:4`. A gpmd sample holds many fixes, so a document repeats GPSLatitude and the others; the shared
// reader (tests/exiftool) keeps one value per tag, this one keeps them all, in the order decoded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gopro_test {

struct EmbeddedDoc {
    std::map<std::string, std::vector<nlohmann::json>> tags;  // every occurrence, in decoding order
    std::vector<double> Numbers(const std::string& tag) const;  // all occurrences' numbers, one after the other
};

struct EveryEmbedded {
    bool ran = false;
    std::vector<EmbeddedDoc> docs;  // Doc1, Doc2, ...
};

EveryEmbedded ReadEveryEmbedded(const std::string& path);

// The numbers of a value: a number, a text of numbers separated by spaces, or an array of those.
std::vector<double> NumbersOf(const nlohmann::json& value);

}  // namespace gopro_test
