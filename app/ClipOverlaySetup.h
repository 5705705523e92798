// The instruments the player draws into an exported clip: in the speed unit and language the user chose.
#pragma once

#include <memory>

#include "export/FramePainter.h"

class CTarvoSettings;

std::shared_ptr<IFramePainter> MakeClipOverlayPainter(const CTarvoSettings& settings);

// Lowers the calling thread's scheduling priority, and so that of the encoder threads it starts, so that
// a re-encode beside the window leaves playback its cores.
void YieldToPlayback();
