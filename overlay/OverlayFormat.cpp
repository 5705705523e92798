/*
 * Turns overlay values into text. Split divides a millisecond time into calendar fields, from
 * gmtime_r for UTC or LocalFieldsFromTime for local time, plus tenths of a second. The clock and
 * date texts use Split and fall back to placeholders when conversion fails. Coordinates, speeds
 * and units are formatted directly.
 */
#include "overlay/OverlayFormat.h"

#include <time.h>

#include <cmath>
#include <optional>

#include "telemetry/LocalTime.h"

namespace {

struct Moment {
    CalendarFields fields;
    int tenths = 0;
};

std::optional<Moment> Split(int64_t ms, bool utc) {
    int64_t seconds = ms / 1000, millis = ms % 1000;
    // The division is turned into a floor division. Example: -1 ms gives seconds -1 and millis
    // 999, so times before 1970 read correctly.
    if (millis < 0) millis += 1000, --seconds;
    Moment m;
    // Tenths are truncated: 999 ms shows as .9.
    m.tenths = int(millis / 100);
    if (utc) {
        const time_t t = time_t(seconds);
        struct tm tm {};
        // gmtime_r fails for a time_t it cannot convert, and the caller then shows a placeholder.
        if (!gmtime_r(&t, &tm)) return std::nullopt;
        m.fields = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    } else {
        const auto f = LocalFieldsFromTime(seconds);
        if (!f) return std::nullopt;
        m.fields = *f;
    }
    return m;
}

QString Coordinate(double degrees, char positive, char negative) {
    // Shows the absolute value to 5 decimals and takes the letter from the sign, so exactly 0 gets
    // the positive letter.
    return QStringLiteral("%1\u00b0 %2")
        .arg(std::abs(degrees), 0, 'f', 5)
        .arg(QLatin1Char(degrees < 0 ? negative : positive));
}

}  // namespace

QString OverlayClockText(int64_t ms, bool utc) {
    const auto m = Split(ms, utc);
    if (!m) return QStringLiteral("--:--:--");
    return QString::asprintf("%02d:%02d:%02d.%d", m->fields.hour, m->fields.minute, m->fields.second, m->tenths);
}

QString OverlayDateText(int64_t ms, bool utc) {
    const auto m = Split(ms, utc);
    if (!m) return {};
    return QString::asprintf("%04d-%02d-%02d", m->fields.year, m->fields.month, m->fields.day);
}

QString OverlayLatitudeText(double degrees) { return Coordinate(degrees, 'N', 'S'); }
QString OverlayLongitudeText(double degrees) { return Coordinate(degrees, 'E', 'W'); }

QString OverlaySpeedText(double kmh, SpeedUnit unit) {
    const double value = unit == SpeedUnit::Mph ? kmh * 0.621371 : kmh;
    // Negative speeds show as 0, and lround rounds halves away from zero. Example: 100 km/h in Mph
    // is 62.1371, shown as "62"; 99.5 shows as "100".
    return QString::number(std::lround(std::max(value, 0.0)));
}

QString OverlayUnitText(SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? QStringLiteral("mph") : QStringLiteral("km/h");
}
