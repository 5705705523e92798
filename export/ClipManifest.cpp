/*
 * Builds the text of manifest.json from the span, the source recordings and the files written. An
 * ordered JSON object keeps keys in insertion order, so the document always reads program, span,
 * sources, files. Every moment is written twice, as local text and as UTC text. UTC is the camera
 * clock less the telemetry's offset when one is known; otherwise the millisecond value is already
 * taken as UTC.
 */
#include "export/ClipManifest.h"

#include <nlohmann/json.hpp>

#include "export/ClipSpan.h"
#include "map/core/GpxWriter.h"
#include "telemetry/UtcOffset.h"

namespace {

nlohmann::ordered_json Moment(int64_t ms, std::optional<int> offsetMinutes) {
    std::optional<int64_t> utc = ms;
    // Without an offset, ms stands as UTC unchanged; with one, a conversion that yields no value
    // leaves "utc" as an empty string.
    if (offsetMinutes) utc = UtcFromCameraClock(ms, *offsetMinutes);
    return {{"local", LocalTimeText(ms)}, {"utc", utc ? UtcTimeText(*utc) : std::string()}};
}

}  // namespace

std::string ManifestJson(const ManifestSpan& span, const std::vector<ManifestSource>& sources,
                         const std::vector<ManifestFile>& files) {
    nlohmann::ordered_json j;
    j["program"] = {{"name", "Velidor"}, {"executable", "norvik"}, {"version", NORVIK_VERSION}};
    const std::optional<int> offset = span.utcOffsetMinutes;
    j["span"] = {{"from", Moment(span.fromMs, offset)},
                 {"to", Moment(span.toMs, offset)},
                 {"clipStart", Moment(span.clipStartMs, offset)},
                 {"utcOffset", offset ? nlohmann::ordered_json(UtcOffsetText(*offset)) : nlohmann::ordered_json(nullptr)},
                 {"utcFrom", offset ? "telemetry" : "machine time zone"}};
    j["sources"] = nlohmann::ordered_json::array();
    for (const ManifestSource& s : sources)
        j["sources"].push_back({{"path", s.path},
                                {"size", s.size},
                                {"modified", UtcTimeText(s.modifiedMs)},
                                {"sha256", s.sha256}});
    j["files"] = nlohmann::ordered_json::array();
    for (const ManifestFile& f : files) {
        nlohmann::ordered_json file = {{"name", f.name}, {"size", f.size}, {"sha256", f.sha256}};
        if (f.video == ManifestVideo::Copied) {
            file["video"] = "unaltered";
            file["description"] = "the camera's pictures and sound, copied without re-encoding";
        } else if (f.video == ManifestVideo::ReEncodedWithInstruments) {
            file["video"] = "re-encoded";
            file["description"] =
                "the same span re-encoded (H.264) with time, speed, G-forces and position drawn into the "
                "picture; sound copied";
        }
        // This test runs after the video one, so a file copied from beside a recording keeps this
        // description even if it also carries a video kind.
        if (!f.copiedFrom.empty()) {
            file["copiedFrom"] = f.copiedFrom;
            file["description"] = "the camera's telemetry file beside the recording, copied whole";
        }
        j["files"].push_back(file);
    }
    // Indented by two spaces, non-ASCII characters kept as UTF-8, and invalid UTF-8 in a path
    // replaced instead of throwing; ends with a newline.
    return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
