/*
 * Places the four panel rectangles in a picture, scaled by the smaller of the width and height
 * ratios to 1920×1080. Every edge is snapped to an even pixel.
 */
#include "overlay/OverlayLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest even integer: 27 gives lround(13.5) = 14, so 28; 25 gives 13, so 26.
int Even(double v) { return int(std::lround(v / 2)) * 2; }

QRect EvenRect(double x, double y, double w, double h) {
    const int left = Even(x), top = Even(y);
    // Both edges are snapped and then subtracted, so width and height are even too, and never
    // below 2.
    return QRect(left, top, std::max(2, Even(x + w) - left), std::max(2, Even(y + h) - top));
}

}  // namespace

OverlayLayout OverlayLayoutFor(QSize picture, bool utcLine) {
    OverlayLayout l;
    // The smaller ratio keeps every panel inside both dimensions. Example: 1280×720 gives 0.667;
    // 1920×1200 gives 1.
    const double u = std::min(picture.width() / 1920.0, picture.height() / 1080.0);
    l.unit = u;
    const double margin = 28 * u, gap = 16 * u;
    // The bottom band is left to the camera's own date stamp.
    const double right = picture.width() - margin;
    // Normally 80 units above the bottom margin, but never lower than 90% of the height.
    const double bottom = std::min(picture.height() - margin - 80 * u, picture.height() * 0.9);
    l.time = EvenRect(margin, margin, 440 * u, (utcLine ? 116 : 86) * u);
    l.position = EvenRect(right - 340 * u, margin, 340 * u, 330 * u);
    l.gMeter = EvenRect(right - 330 * u, bottom - 270 * u, 330 * u, 270 * u);
    l.speed = EvenRect(right - 330 * u - gap - 250 * u, bottom - 170 * u, 250 * u, 170 * u);
    return l;
}
