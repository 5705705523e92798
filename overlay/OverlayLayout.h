// Where the instruments go in a picture: date and time top left, the route and position top right,
// speed and the G meter bottom right above the band where cameras put their own date stamp; sized for a
// 1080-line picture and scaled to the one at hand.
#pragma once

#include <QRect>
#include <QSize>

struct OverlayLayout {
    double unit = 1;  // pixels of this picture per pixel of a 1920×1080 one
    QRect time, position, speed, gMeter;
};

// utcLine: the time panel has a second line for UTC. Rectangles start and end on even pixels.
OverlayLayout OverlayLayoutFor(QSize picture, bool utcLine);
