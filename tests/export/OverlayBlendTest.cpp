// The overlay blended over a YUV picture: the studio-swing and full-range values of known colours, half
// cover, a chroma sample shared with uncovered pixels, a patch reaching past the picture's edge, and
// every byte outside the patch left as it was.
#include <gtest/gtest.h>

#include <vector>

#include "export/OverlayBlend.h"

namespace {

constexpr int kW = 8, kH = 8;

struct Picture {
    std::vector<uint8_t> y = std::vector<uint8_t>(kW * kH, 100);
    std::vector<uint8_t> u = std::vector<uint8_t>(kW * kH / 4, 128);
    std::vector<uint8_t> v = std::vector<uint8_t>(kW * kH / 4, 128);
    PlanarPicture Planar(bool fullRange, bool bt709) {
        PlanarPicture p;
        p.plane[0] = y.data(), p.plane[1] = u.data(), p.plane[2] = v.data();
        p.stride[0] = kW, p.stride[1] = kW / 2, p.stride[2] = kW / 2;
        p.width = kW, p.height = kH;
        p.fullRange = fullRange;
        p.bt709 = bt709;
        return p;
    }
};

struct BlendCase {
    const char* name;
    bool fullRange, bt709;
    int x, y, w, h;
    uint32_t argb;  // premultiplied, the whole patch
    int probeX, probeY;  // a pixel inside
    int luma, cb, cr;    // expected there (chroma of its sample)
};

const BlendCase kCases[] = {
    {"TransparentChangesNothing", false, true, 2, 2, 4, 4, 0x00000000, 3, 3, 100, 128, 128},
    {"OpaqueWhiteStudioSwing", false, true, 2, 2, 4, 4, 0xffffffff, 3, 3, 235, 128, 128},
    {"OpaqueBlackStudioSwing", false, true, 2, 2, 4, 4, 0xff000000, 3, 3, 16, 128, 128},
    {"OpaqueRedBt709", false, true, 2, 2, 4, 4, 0xffff0000, 3, 3, 63, 102, 240},
    {"OpaqueRedBt601", false, false, 2, 2, 4, 4, 0xffff0000, 3, 3, 81, 90, 240},
    {"HalfCoverWhite", false, true, 2, 2, 4, 4, 0x80808080, 3, 3, 168, 128, 128},
    {"OpaqueWhiteFullRange", true, true, 2, 2, 4, 4, 0xffffffff, 3, 3, 255, 128, 128},
    {"OpaqueBlackFullRange", true, true, 2, 2, 4, 4, 0xff000000, 3, 3, 0, 128, 128},
    // One of the four pixels of chroma sample (1, 1): a quarter of red's chroma.
    {"ChromaSharedWithUncoveredPixels", false, true, 3, 3, 1, 1, 0xffff0000, 3, 3, 63, 122, 156},
    {"PatchPastTheCorner", false, true, -2, 6, 4, 4, 0xffffffff, 1, 7, 235, 128, 128},
};

class OverlayBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(OverlayBlend, GivesTheColourInsideAndKeepsEveryByteOutside) {
    const BlendCase& c = GetParam();
    Picture picture;
    PlanarPicture planar = picture.Planar(c.fullRange, c.bt709);
    const std::vector<uint32_t> pixels(size_t(c.w * c.h), c.argb);
    BlendPatch(planar, {c.x, c.y, c.w, c.h, pixels.data(), c.w});

    EXPECT_EQ(picture.y[size_t(c.probeY * kW + c.probeX)], c.luma);
    const size_t chroma = size_t((c.probeY / 2) * (kW / 2) + c.probeX / 2);
    EXPECT_EQ(picture.u[chroma], c.cb);
    EXPECT_EQ(picture.v[chroma], c.cr);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
            if (!inside) {
                EXPECT_EQ(picture.y[size_t(y * kW + x)], 100) << x << "," << y;
            }
            const bool sampleTouched = (x / 2 * 2 + 1 >= c.x && x / 2 * 2 < c.x + c.w) &&
                                       (y / 2 * 2 + 1 >= c.y && y / 2 * 2 < c.y + c.h);
            if (!sampleTouched && x % 2 == 0 && y % 2 == 0) {
                EXPECT_EQ(picture.u[size_t(y / 2 * (kW / 2) + x / 2)], 128) << x << "," << y;
                EXPECT_EQ(picture.v[size_t(y / 2 * (kW / 2) + x / 2)], 128) << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayBlend, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
