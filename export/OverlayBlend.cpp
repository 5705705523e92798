/*
 * Blends one premultiplied ARGB overlay patch into an 8-bit planar YUV picture in place.
 * BlendPatch clips the patch to the picture and blends luma pixel by pixel. It then blends each
 * chroma sample with the mean alpha and mean premultiplied chroma of the patch pixels that sample
 * covers. CoefficientsOf derives the BT.709 or BT.601 weights and the full or limited range
 * scaling from the picture's flags, and ToByte rounds and clamps every result to 0..255.
 */
#include "export/OverlayBlend.h"

#include <algorithm>
#include <cmath>

namespace {

struct Coefficients {
    float kr, kg, kb;
    float lumaScale, lumaOffset, chromaScale;
};

Coefficients CoefficientsOf(const PlanarPicture& p) {
    Coefficients c{};
    c.kr = p.bt709 ? 0.2126f : 0.299f;
    c.kb = p.bt709 ? 0.0722f : 0.114f;
    c.kg = 1.0f - c.kr - c.kb;
    // Limited range maps overlay luma 0..255 onto 16..235: 255 × 219/255 + 16 = 235; chroma
    // differences are squeezed the same way by 224/255.
    c.lumaScale = p.fullRange ? 1.0f : 219.0f / 255.0f;
    c.lumaOffset = p.fullRange ? 0.0f : 16.0f;
    c.chromaScale = p.fullRange ? 1.0f : 224.0f / 255.0f;
    return c;
}

uint8_t ToByte(float v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

void BlendPatch(PlanarPicture& picture, const OverlayPatch& patch) {
    // An empty or null patch leaves the picture untouched.
    if (!patch.pixels || patch.width <= 0 || patch.height <= 0) return;
    const int x0 = std::max(patch.x, 0), y0 = std::max(patch.y, 0);
    const int x1 = std::min(patch.x + patch.width, picture.width);
    const int y1 = std::min(patch.y + patch.height, picture.height);
    // A patch wholly outside the picture clips to an empty rectangle here and changes nothing.
    if (x0 >= x1 || y0 >= y1) return;
    const Coefficients c = CoefficientsOf(picture);
    const auto pixelAt = [&](int x, int y) {
        // Takes picture coordinates, so it is only called with coordinates already clipped to the
        // patch.
        return patch.pixels[size_t(y - patch.y) * size_t(patch.stride) + size_t(x - patch.x)];
    };

    // Luma: out = in × (1 − α) + α × overlay, with the overlay's colour already multiplied by α.
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = picture.plane[0] + size_t(y) * size_t(picture.stride[0]);
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = pixelAt(x, y);
            const uint32_t a = p >> 24;
            if (a == 0) continue;
            const float alpha = float(a) / 255.0f;
            const float luma = c.kr * float((p >> 16) & 0xff) + c.kg * float((p >> 8) & 0xff) + c.kb * float(p & 0xff);
            // The premultiplied colour already carries α in its luma, so only the range offset is
            // scaled by α; opaque white in limited range gives 0 + 16 + 219 = 235.
            row[x] = ToByte(float(row[x]) * (1.0f - alpha) + c.lumaOffset * alpha + c.lumaScale * luma);
        }
    }

    // Chroma: each sample takes the mean cover and colour of the pixels it stands for.
    const int sx = picture.chromaShiftX, sy = picture.chromaShiftY;
    // These divisors bring b − luma and r − luma, at most ±(1 − k) × 255, into ±127.5 around the
    // neutral 128.
    const float cbDivisor = 2.0f * (1.0f - c.kb), crDivisor = 2.0f * (1.0f - c.kr);
    // Visits every chroma row and column holding a clipped pixel: y0 = 3, y1 = 6 with sy = 1 gives
    // chroma rows 1 and 2.
    for (int cy = y0 >> sy; cy <= (y1 - 1) >> sy; ++cy) {
        uint8_t* cbRow = picture.plane[1] + size_t(cy) * size_t(picture.stride[1]);
        uint8_t* crRow = picture.plane[2] + size_t(cy) * size_t(picture.stride[2]);
        const int py0 = cy << sy, py1 = std::min((cy + 1) << sy, picture.height);
        for (int cx = x0 >> sx; cx <= (x1 - 1) >> sx; ++cx) {
            const int px0 = cx << sx, px1 = std::min((cx + 1) << sx, picture.width);
            float alphaSum = 0, cbSum = 0, crSum = 0;
            for (int y = std::max(py0, y0); y < std::min(py1, y1); ++y)
                for (int x = std::max(px0, x0); x < std::min(px1, x1); ++x) {
                    const uint32_t p = pixelAt(x, y);
                    const uint32_t a = p >> 24;
                    if (a == 0) continue;
                    const float r = float((p >> 16) & 0xff), g = float((p >> 8) & 0xff), b = float(p & 0xff);
                    const float luma = c.kr * r + c.kg * g + c.kb * b;
                    const float alpha = float(a) / 255.0f;
                    alphaSum += alpha;
                    // The 128 × α term makes a grey overlay pixel, where b equals luma, pull the
                    // sample toward neutral chroma by its cover.
                    cbSum += 128.0f * alpha + c.chromaScale * (b - luma) / cbDivisor;
                    crSum += 128.0f * alpha + c.chromaScale * (r - luma) / crDivisor;
                }
            if (alphaSum == 0) continue;
            // Counts every picture pixel the sample stands for, so pixels outside the patch weigh
            // in as transparent: a 2×2 sample with one opaque patch pixel gets cover 0.25.
            const float count = float((py1 - py0) * (px1 - px0));
            const float cover = alphaSum / count;
            cbRow[cx] = ToByte(float(cbRow[cx]) * (1.0f - cover) + cbSum / count);
            crRow[cx] = ToByte(float(crRow[cx]) * (1.0f - cover) + crSum / count);
        }
    }
}
