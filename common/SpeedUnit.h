// The unit the speed read-out shows; telemetry, KML, GPX and norvik-tool stay in km/h.
#pragma once

#include <QString>
#include <cmath>

enum class SpeedUnit { Kmh, Mph };

// mph = round(km/h × 0.621371); km/h unchanged.
inline int SpeedInUnit(int kmh, SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? int(std::lround(kmh * 0.621371)) : kmh;
}

// The unit as drawn beside the number.
inline QString SpeedUnitText(SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? QStringLiteral("mph") : QStringLiteral("Km/h");
}
