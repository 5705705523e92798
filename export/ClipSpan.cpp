#include "export/ClipSpan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "telemetry/LocalTime.h"

SpanResolution ResolveSpan(const std::vector<RecordingEntry>& entries, int64_t fromMs, int64_t toMs) {
    SpanResolution r;
    if (toMs <= fromMs) {
        r.error = "the span ends before it starts";
        return r;
    }
    for (size_t first = 0; first < entries.size();) {
        size_t end = first + 1;
        while (end < entries.size() && !entries[end].groupStart) ++end;
        const int64_t driveStart = EntryStartMs(entries[first]);
        int64_t driveEnd = driveStart;
        for (size_t i = first; i < end; ++i)
            driveEnd = std::max(driveEnd, EntryStartMs(entries[i]) + int64_t(entries[i].info.durationMs));
        if (entries[first].info.startTime != 0 && fromMs >= driveStart && toMs <= driveEnd) {
            for (size_t i = first; i < end; ++i) {
                const int64_t s = EntryStartMs(entries[i]), e = s + int64_t(entries[i].info.durationMs);
                const int64_t a = std::max(fromMs, s), b = std::min(toMs, e);
                if (a < b) r.pieces.push_back({i, a - s, b - s});
            }
            if (r.pieces.empty()) r.error = "no recording of the drive covers the span";
            return r;
        }
        first = end;
    }
    r.error = "the span does not lie within one drive";
    return r;
}

std::optional<int64_t> ParseLocalTime(const std::string& text) {
    // Exactly "YYYY-MM-DD HH:MM:SS": digits where digits belong, nothing before or after.
    static constexpr char kForm[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof kForm - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
        if (kForm[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != kForm[i])
            return std::nullopt;
    const auto number = [&](size_t at, size_t digits) {
        int n = 0;
        for (size_t i = at; i < at + digits; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    const CalendarFields f{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    const auto t = LocalTimeFromFields(f);
    if (!t) return std::nullopt;
    // A day the month does not have, or a time the clocks skip, comes back as another moment.
    const auto back = LocalFieldsFromTime(*t);
    if (!back || back->year != f.year || back->month != f.month || back->day != f.day || back->hour != f.hour ||
        back->minute != f.minute || back->second != f.second)
        return std::nullopt;
    return *t * 1000;
}

std::string LocalTimeText(int64_t ms) {
    int64_t seconds = ms / 1000, millis = ms % 1000;
    if (millis < 0) millis += 1000, --seconds;
    const auto f = LocalFieldsFromTime(seconds);
    if (!f) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", f->year, f->month, f->day, f->hour,
                  f->minute, f->second);
    std::string text = buf;
    if (millis) {
        std::snprintf(buf, sizeof buf, ".%03d", int(millis));
        text += buf;
    }
    return text;
}
