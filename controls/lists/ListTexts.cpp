/*
 * Formats list cell texts, truncating lengths and sizes.
 */
#include "controls/lists/ListTexts.h"

#include <ctime>

#include "telemetry/LocalTime.h"
#include "telemetry/UtcOffset.h"

QString LengthText(uint64_t durationMs) {
    // Example: 179999 ms gives " 179 s ".
    return QStringLiteral(" %1 s ").arg(static_cast<long long>(durationMs / 1000));
}

QString SizeText(uint64_t bytes) {
    return QStringLiteral(" %1 MB").arg(static_cast<long long>(bytes / 1048576));
}

QString LocalTimeText(int64_t seconds, const char* format) {
    const time_t t = static_cast<time_t>(seconds);
    // Rejects seconds that do not fit in time_t.
    if (static_cast<int64_t>(t) != seconds) return {};
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char buffer[128];
    const size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    // strftime returns 0 when the text would not fit in 128 bytes.
    if (n == 0) return {};
    QString text = QString::fromLocal8Bit(buffer, static_cast<qsizetype>(n));
    if (OtherPassOfLocalTime(seconds))
        text += QLatin1Char(' ') + QString::fromStdString(UtcOffsetText(int(local.tm_gmtoff / 60)));
    return text;
}
