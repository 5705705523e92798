// The words drawn into a clip's picture; the player hands in its language's, norvik-tool English.
#pragma once

#include <QString>
#include <array>

#include "telemetry/GEvents.h"

struct OverlayTexts {
    QString noFix = QStringLiteral("No GPS fix");
    // By GEventKind: braking, acceleration, cornering, harsh, knock.
    std::array<QString, 5> events = {QStringLiteral("Braking"), QStringLiteral("Acceleration"),
                                     QStringLiteral("Cornering"), QStringLiteral("Harsh G-force"),
                                     QStringLiteral("Knock")};
    const QString& Event(GEventKind kind) const { return events[size_t(kind)]; }
};
