// The overlay's telemetry of a clip, read from its recordings' telemetry tracks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "export/ClipTelemetry.h"
#include "export/OverlayTelemetry.h"
#include "export/StreamCopy.h"

// parts and pieces one per recording of the clip, in order (pieces as the stream copy reports them);
// the parts must outlive the result.
std::unique_ptr<IOverlayTelemetry> ClipOverlayTelemetry(const std::vector<SpanTelemetry>& parts,
                                                        const std::vector<CopiedPiece>& pieces,
                                                        int64_t durationUs);
