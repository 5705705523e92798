// Blends an overlay patch over a planar 8-bit YUV picture in place, touching only the patch's pixels.
#pragma once

#include <cstdint>

#include "export/FramePainter.h"

struct PlanarPicture {
    uint8_t* plane[3] = {};  // Y, Cb, Cr
    int stride[3] = {};
    int width = 0, height = 0;
    int chromaShiftX = 1, chromaShiftY = 1;  // log2 of the chroma subsampling (4:2:0: 1, 1)
    bool fullRange = false;                  // 0..255 rather than 16..235 (chroma 16..240)
    bool bt709 = true;                       // BT.709 rather than BT.601 coefficients
};

// Where the patch is transparent the picture keeps its bytes; a chroma sample shared with pixels outside
// the patch takes the patch's mean cover over its pixels.
void BlendPatch(PlanarPicture& picture, const OverlayPatch& patch);
