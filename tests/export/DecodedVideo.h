// The pictures of a video file decoded one after another (libavcodec), for comparing two files picture by
// picture, and the luma PSNR of a region.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/OverlayBlend.h"

namespace cliptest {

struct DecodedPicture {
    int64_t ptsUs = 0;  // from the stream's start
    int width = 0, height = 0;
    int chromaShiftX = 1, chromaShiftY = 1;
    bool fullRange = false, bt709 = true;
    std::vector<uint8_t> planes[3];  // Y, Cb, Cr, rows packed
    PlanarPicture Planar();           // for BlendPatch
};

class VideoReader {
public:
    explicit VideoReader(const std::string& path);  // throws std::runtime_error when it cannot decode
    ~VideoReader();
    bool Next(DecodedPicture& picture);  // false at the end

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// Every picture's time, decoded.
std::vector<int64_t> PictureTimes(const std::string& path);

// Luma PSNR in dB over the pixels where include(x, y) holds; 99 when they are equal.
double LumaPsnr(const DecodedPicture& a, const DecodedPicture& b, const std::function<bool(int, int)>& include);

}  // namespace cliptest
