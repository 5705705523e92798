/*
 * Maps a span of milliseconds onto the pieces of one drive's recordings, and converts between
 * "YYYY-MM-DD HH:MM:SS" text and milliseconds since 1970. ResolveSpan walks the catalogue's
 * entries drive by drive, using groupStart to find where each drive ends. ParseLocalTime first
 * checks the text's shape. It then either applies an explicit UTC offset by calendar arithmetic
 * alone, or goes through the machine's time zone and converts back to catch days and times that do
 * not exist. LocalTimeText is the reverse and adds milliseconds only when they are not whole.
 */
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
    // Each pass covers one drive, the entries [first, end) up to the next one marked groupStart.
    for (size_t first = 0; first < entries.size();) {
        size_t end = first + 1;
        while (end < entries.size() && !entries[end].groupStart) ++end;
        const int64_t driveStart = EntryStartMs(entries[first]);
        int64_t driveEnd = driveStart;
        for (size_t i = first; i < end; ++i)
            driveEnd = std::max(driveEnd, EntryStartMs(entries[i]) + int64_t(entries[i].info.durationMs));
        // A drive whose first recording has no start time is skipped. The first drive holding the
        // whole span decides the result, even when gaps leave it no piece.
        if (entries[first].info.startTime != 0 && fromMs >= driveStart && toMs <= driveEnd) {
            for (size_t i = first; i < end; ++i) {
                const int64_t s = EntryStartMs(entries[i]), e = s + int64_t(entries[i].info.durationMs);
                const int64_t a = std::max(fromMs, s), b = std::min(toMs, e);
                // Pieces are relative to the recording: a span from 30 s to 120 s after a 60 s
                // recording's start gives fromMs 30000, toMs 60000.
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

namespace {

// The offset from UTC in minutes of "+HH:MM", "-HH:MM" or "Z"; empty for anything else.
std::optional<int> ParseUtcOffset(const std::string& text) {
    if (text == "Z") return 0;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    for (size_t i : {1, 2, 4, 5})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const int hours = (text[1] - '0') * 10 + (text[2] - '0');
    const int minutes = (text[4] - '0') * 10 + (text[5] - '0');
    // Up to 14 hours is accepted, so "+14:00" passes and "+15:00" does not.
    if (hours > 14 || minutes > 59) return std::nullopt;
    return (text[0] == '-' ? -1 : 1) * (hours * 60 + minutes);
}

bool SameFields(const CalendarFields& a, const CalendarFields& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

}  // namespace

std::optional<int64_t> ParseLocalTime(const std::string& text) {
    // Exactly "YYYY-MM-DD HH:MM:SS": digits where digits belong, nothing before; an offset or nothing after.
    static constexpr char kForm[] = "dddd-dd-dd dd:dd:dd";
    constexpr size_t kFormLength = sizeof kForm - 1;
    if (text.size() < kFormLength) return std::nullopt;
    for (size_t i = 0; i < kFormLength; ++i)
        if (kForm[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != kForm[i])
            return std::nullopt;
    std::optional<int> offsetMinutes;
    // Anything after the 19 characters must be a whole offset, so a trailing space or a fraction
    // of a second makes the text fail.
    if (text.size() > kFormLength) {
        offsetMinutes = ParseUtcOffset(text.substr(kFormLength));
        if (!offsetMinutes) return std::nullopt;
    }
    const auto number = [&](size_t at, size_t digits) {
        int n = 0;
        for (size_t i = at; i < at + digits; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    const CalendarFields f{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
    if (!CalendarFieldsValid(f)) return std::nullopt;
    if (offsetMinutes) {
        // The calendar alone decides: the day must lie before the next month's first.
        const int64_t days = DaysFromCivil(f.year, f.month, f.day);
        // DaysFromCivil counts 31 April as 1 May, so that day reaches the next month's first and
        // is refused.
        if (days >= DaysFromCivil(f.month == 12 ? f.year + 1 : f.year, f.month == 12 ? 1 : f.month + 1, 1))
            return std::nullopt;
        const int64_t wall = days * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
        // wall reads the written time as if it were UTC; subtracting the offset gives the moment,
        // so 12:00:00+02:00 becomes 10:00:00 UTC.
        return (wall - int64_t(*offsetMinutes) * 60) * 1000;
    }
    auto t = LocalTimeFromFields(f);
    if (!t) return std::nullopt;
    // A day the month does not have, or a time the clocks skip, comes back as another moment.
    const auto back = LocalFieldsFromTime(*t);
    if (!back || !SameFields(*back, f)) return std::nullopt;
    // In the hour the clocks go back, the earlier of the two passes is kept.
    if (const auto other = OtherPassOfLocalTime(*t)) t = std::min(*t, *other);
    return *t * 1000;
}

std::string LocalTimeText(int64_t ms) {
    int64_t seconds = ms / 1000, millis = ms % 1000;
    // Division truncates toward zero, so -1500 ms first gives -1 s and -500 ms; this step makes it
    // -2 s and 500 ms.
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
