// Joins the video and sound of consecutive recordings into one MP4 without re-encoding, and a GoPro
// telemetry ("gpmd") track where the first recording has one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CopySource {
    std::string path;
    int64_t fromMs = 0;  // into the recording; the copy starts at the key frame at or before it
    int64_t toMs = 0;    // into the recording; a piece that reaches the recording's end takes all of it
};

// Called after each picture written with the part of the span copied so far (0..1); false cancels.
using CopyProgress = std::function<bool(double done)>;

// Where a source's first picture went: its time in the clip and in the source.
struct CopiedPiece {
    int64_t clipUs = 0;
    int64_t sourceUs = 0;  // from the source's start
};

struct CopyResult {
    bool ok = false;
    bool cancelled = false;
    std::string error;
    int64_t firstKeyFrameMs = 0;  // where the first source's copy begins, milliseconds into it
    int64_t durationMs = 0;       // of the clip written
    std::vector<CopiedPiece> pieces;  // one per source, in order
};

// Sources are opened read-only one after another; their packets keep their bytes and get timestamps that
// run on without a gap from one source to the next. The MP4 gets its index at the front (faststart).
// A failed or cancelled copy may leave a partial file at outPath.
CopyResult CopyStreams(const std::vector<CopySource>& sources, const std::string& outPath,
                       const CopyProgress& progress = {});
