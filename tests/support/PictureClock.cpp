#include "tests/support/PictureClock.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include "tools/fixture/RealClip.h"

namespace {

constexpr int kGround = 24;  // at most this grey level: the black ground around the picture
constexpr int kDarkAtMost = (fixture::kFrameCodeDark + fixture::kFrameCodeLight) / 2 - 24;
constexpr int kLightAtLeast = (fixture::kFrameCodeDark + fixture::kFrameCodeLight) / 2 + 24;

// The mean grey level of the 3 x 3 pixels around (x, y).
int GreyAround(const QImage& image, int x, int y) {
    int sum = 0, count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy)) {
                sum += qGray(image.pixel(x + dx, y + dy));
                ++count;
            }
    return count ? sum / count : 0;
}

}  // namespace

std::optional<int> FrameNumberOnScreen(QWidget* surface) {
    const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, origin.x(), origin.y(), surface->width(), surface->height())
                            .toImage();
    if (shot.isNull()) return std::nullopt;
    // Every stripe runs from the picture's top to its bottom: the middle column finds them, a row above
    // the caption at the bottom crosses them all.
    const int middle = shot.width() / 2;
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        if (qGray(shot.pixel(middle, y)) > kGround) {
            if (top < 0) top = y;
            bottom = y;
        }
    if (top < 0 || bottom - top < 8) return std::nullopt;
    const int row = top + (bottom - top) / 3;
    int left = -1, right = -1;
    for (int x = 0; x < shot.width(); ++x)
        if (qGray(shot.pixel(x, row)) > kGround) {
            if (left < 0) left = x;
            right = x;
        }
    const int width = right - left + 1;
    if (width < 2 * fixture::kFrameCodeBits) return std::nullopt;
    int number = 0;
    for (int bit = 0; bit < fixture::kFrameCodeBits; ++bit) {
        const int grey = GreyAround(shot, left + (2 * bit + 1) * width / (2 * fixture::kFrameCodeBits), row);
        if (grey >= kLightAtLeast)
            number |= 1 << bit;
        else if (grey > kDarkAtMost || grey <= kGround)
            return std::nullopt;
    }
    return number;
}
