/*
 * Builds the instrument painter for clip exports from the stored speed unit and the texts of the
 * current language, and lowers the export thread's priority.
 */
#include "app/ClipOverlaySetup.h"

#include <sys/resource.h>
#include <unistd.h>

#include "app/CTarvoSettings.h"
#include "app/TextIds.h"
#include "overlay/InstrumentPainter.h"

std::shared_ptr<IFramePainter> MakeClipOverlayPainter(const CTarvoSettings& settings) {
    OverlayTexts texts;
    texts.noFix = settings.LoadText(TextId::kOverlayNoFix);
    const int events[] = {TextId::kOverlayBraking, TextId::kOverlayAcceleration, TextId::kOverlayCornering,
                          TextId::kOverlayHarsh, TextId::kOverlayKnock};
    for (size_t i = 0; i < texts.events.size(); ++i) texts.events[i] = settings.LoadText(events[i]);
    return std::make_shared<InstrumentPainter>(settings.ReadSpeedUnit(), std::move(texts));
}

// Sets nice value 10 for the calling thread's id; the result of setpriority is ignored.
void YieldToPlayback() { ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10); }
