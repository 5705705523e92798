// The clip overlay's painter: date and time, speed, G meter with the event marks, route and position,
// drawn with Qt Gui into images only as large as the panels (no widgets; norvik-tool runs it offscreen).
#pragma once

#include <memory>

#include "common/SpeedUnit.h"
#include "export/FramePainter.h"
#include "overlay/OverlayLayout.h"
#include "overlay/OverlayPanels.h"
#include "overlay/OverlayTexts.h"

class InstrumentPainter : public IFramePainter {
public:
    explicit InstrumentPainter(SpeedUnit unit, OverlayTexts texts = {});
    InstrumentPainter(const InstrumentPainter&) = delete;  // the panels refer to its texts
    InstrumentPainter& operator=(const InstrumentPainter&) = delete;

    void Begin(int width, int height, const OverlaySpan& span) override;
    std::vector<OverlayPatch> Paint(const OverlayMoment& moment) override;

    // Where Begin put the panels.
    const OverlayLayout& Layout() const { return m_layout; }

private:
    OverlayTexts m_texts;
    OverlayLayout m_layout;
    ClockPanel m_clock;
    SpeedPanel m_speed;
    GMeterPanel m_gMeter;
    RoutePanel m_route;
};
