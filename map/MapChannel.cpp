/*
 * Checks both numbers a page sends for a drive click: finite numbers are emitted as the chosen
 * point, anything else as malformed.
 */
#include "map/MapChannel.h"

#include <cmath>

namespace {
bool IsFiniteNumber(const QJsonValue& v) { return v.isDouble() && std::isfinite(v.toDouble()); }
}  // namespace

void CMapChannel::driveClicked(const QJsonValue& driveId, const QJsonValue& index) {
    if (!IsFiniteNumber(driveId) || !IsFiniteNumber(index)) {
        emit malformedMessage();
        return;
    }
    emit drivePointChosen(driveId.toDouble(), index.toDouble());
}
