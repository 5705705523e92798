// manifest.json of a clip folder: what made it, the span, and the fingerprints of what went in and out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ManifestSpan {
    int64_t fromMs = 0;  // the marks, milliseconds since 1970
    int64_t toMs = 0;
    int64_t clipStartMs = 0;  // the key frame the clip starts with
    // The drive's offset from UTC where its telemetry carries UTC: the span's UTC times are the camera's
    // clock less it; without one they follow the machine's time zone.
    std::optional<int> utcOffsetMinutes;
};

struct ManifestSource {
    std::string path;  // below the opened folder
    uint64_t size = 0;
    int64_t modifiedMs = 0;
    std::string sha256;
};

// A video file is either the camera's pictures and sound copied unaltered, or the span re-encoded with
// the instruments drawn into the picture (its sound copied).
enum class ManifestVideo { Copied, ReEncodedWithInstruments };

struct ManifestFile {
    std::string name;
    uint64_t size = 0;
    std::string sha256;
    std::optional<ManifestVideo> video;
    std::string copiedFrom;  // a source's path, for a file copied whole from beside a recording
};

std::string ManifestJson(const ManifestSpan& span, const std::vector<ManifestSource>& sources,
                         const std::vector<ManifestFile>& files);
