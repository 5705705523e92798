// The instruments drawn into a re-encoded clip: a painter gives, for each picture's moment, patches of
// premultiplied colour that are blended over the picture; the picture elsewhere stays as decoded.
#pragma once

#include <cstdint>
#include <vector>

#include "export/OverlayTelemetry.h"

// A rectangle of the picture with its overlay: rows of premultiplied 0xAARRGGBB words.
struct OverlayPatch {
    int x = 0, y = 0, width = 0, height = 0;
    const uint32_t* pixels = nullptr;
    int stride = 0;  // words from one row to the next
};

class IFramePainter {
public:
    virtual ~IFramePainter() = default;
    // Once before the first picture: its size and what the span holds.
    virtual void Begin(int width, int height, const OverlaySpan& span) = 0;
    // The overlay of one picture; the patches stay valid until the next call and lie inside the picture.
    virtual std::vector<OverlayPatch> Paint(const OverlayMoment& moment) = 0;
};
