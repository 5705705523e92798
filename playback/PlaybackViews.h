// Small views the playback controller reaches through the main window; the instruments implement them.
#pragma once

#include <vector>

#include "telemetry/GEvents.h"

// The GPS indicator: colour while the current time has a fix, greyed otherwise.
class IGpsIndicatorView {
public:
    virtual ~IGpsIndicatorView() = default;
    virtual void SetColour(bool colour) = 0;
};

// The G-sensor curve's stopped look (no cursor) after STOP.
class ICurveStoppedView {
public:
    virtual ~ICurveStoppedView() = default;
    virtual void SetStopped(bool stopped) = 0;
};

// The G-sensor curve's event marks: the events of the recording shown.
class IEventMarksView {
public:
    virtual ~IEventMarksView() = default;
    virtual void SetEventMarks(const std::vector<GEvent>& events) = 0;
};

// The file list's mark of a recording that holds a G-force event, by row.
class IFileEventMarksView {
public:
    virtual ~IFileEventMarksView() = default;
    virtual void SetEventMark(int row, bool on) = 0;
};
