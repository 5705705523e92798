// A clip re-encoded with the instruments drawn into its picture: every picture of the input decoded, the
// painter's patches blended over it at that picture's own time, H.264 (libx264) at the same size, frame
// rate and timestamps; the sound copied as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "export/FramePainter.h"
#include "export/OverlayTelemetry.h"

// The encoder's speed against size: one minute of 1080p at 30 frames/s in well under a minute on two
// cores, at a quality where the picture away from the instruments matches the input.
struct OverlayEncoding {
    std::string preset = "superfast";
    int crf = 20;
    int threads = 0;  // 0: as many as the machine has
};

// Called with the part of the clip done (0..1); false cancels.
using OverlayProgress = std::function<bool(double done)>;

struct OverlayResult {
    bool ok = false;
    bool cancelled = false;
    std::string error;
    int64_t frames = 0;  // pictures written
};

// inPath is read-only; a failed or cancelled encode may leave a partial file at outPath.
OverlayResult EncodeWithOverlay(const std::string& inPath, const std::string& outPath,
                                const IOverlayTelemetry& telemetry, IFramePainter& painter,
                                const OverlayProgress& progress = {}, const OverlayEncoding& encoding = {});
