// The clock of a "framecode" recording (tools/fixture/RealClip.h) as the screen shows it: the number of
// the frame in the picture, read from its stripes.
#pragma once

#include <optional>

class QWidget;

// The frame number the picture on the widget shows, found where the picture stands on the widget's black
// ground; none when no such picture is on the screen or a stripe is neither light nor dark.
std::optional<int> FrameNumberOnScreen(QWidget* surface);
