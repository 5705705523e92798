// The instruments' numbers as text.
#pragma once

#include <QString>
#include <cstdint>

#include "common/SpeedUnit.h"

// Milliseconds since 1970 as the local clock reads them ("09:12:07.4", tenths cut, not rounded) and the
// date ("2026-05-16"); utc: as UTC.
QString OverlayClockText(int64_t ms, bool utc);
QString OverlayDateText(int64_t ms, bool utc);

// "40.75123° N", "73.98000° W".
QString OverlayLatitudeText(double degrees);
QString OverlayLongitudeText(double degrees);

// The speed rounded in the unit, and the unit as written beside it.
QString OverlaySpeedText(double kmh, SpeedUnit unit);
QString OverlayUnitText(SpeedUnit unit);
