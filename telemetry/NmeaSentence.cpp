/*
 * Parses NMEA RMC and GGA sentences, checking the checksum and the form of each field.
 * NmeaLogParser turns a stream of text with optional "[ms]" stamps into fixes. Feed splits the
 * bytes into sentences and stamps even across calls, EndSentence parses each sentence, Take merges
 * sentences of one time of day into a fix, and EndFix stores it. Finish must follow the last Feed;
 * otherwise the last sentence and fix are never stored. CivilFromDays turns a day count back into
 * a date, the inverse of DaysFromCivil.
 */
#include "telemetry/NmeaSentence.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "telemetry/TelemetrySamples.h"
#include "telemetry/LocalTime.h"

namespace {

constexpr double kKnotsToKmh = 1.852;

// The fields of a sentence, one at a time, without copying.
class Fields {
public:
    explicit Fields(std::string_view s) : m_rest(s) {}
    // A trailing comma yields one last empty field, so "a,b," gives "a", "b" and "". After the
    // last field Next returns false, and the sentence parsers treat missing fields as malformed.
    bool Next(std::string_view& field) {
        if (m_done) return false;
        const size_t comma = m_rest.find(',');
        field = m_rest.substr(0, comma);
        if (comma == std::string_view::npos) m_done = true;
        else m_rest.remove_prefix(comma + 1);
        return true;
    }

private:
    std::string_view m_rest;
    bool m_done = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A plain decimal number: digits, at most one '.', no sign, exponent or spaces.
std::optional<double> Decimal(std::string_view f) {
    // No sign is accepted, so callers such as the GGA altitude handle a minus themselves.
    if (f.empty()) return std::nullopt;
    int dots = 0;
    for (char c : f) {
        if (c == '.') ++dots;
        else if (!IsDigit(c)) return std::nullopt;
    }
    // A lone "." has no digits and is refused. from_chars must then consume the whole field.
    if (dots > 1 || f == ".") return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != f.data() + f.size()) return std::nullopt;
    return v;
}

// Callers check that both characters are digits before calling.
int TwoDigits(std::string_view f, size_t at) { return (f[at] - '0') * 10 + (f[at + 1] - '0'); }

// hhmmss[.sss]
std::optional<int32_t> TimeOfDay(std::string_view f) {
    // For example, "123519.25" gives (12 × 60 + 35) × 60000 + 19250 = 45,319,250 ms.
    if (f.size() < 6) return std::nullopt;
    for (size_t i = 0; i < 6; ++i)
        if (!IsDigit(f[i])) return std::nullopt;
    const int h = TwoDigits(f, 0), m = TwoDigits(f, 2);
    const auto seconds = Decimal(f.substr(4));
    if (h > 23 || m > 59 || !seconds || *seconds >= 61) return std::nullopt;
    // A leap second (60.x) is held at the minute's last millisecond, so a time of day stays within its day.
    return int32_t((h * 60 + m) * 60000 + std::min<int64_t>(std::llround(*seconds * 1000), 59999));
}

// ddmmyy
bool Date(std::string_view f, NmeaSentence& s) {
    if (f.size() != 6) return false;
    for (char c : f)
        if (!IsDigit(c)) return false;
    s.day = TwoDigits(f, 0);
    s.month = TwoDigits(f, 2);
    const int yy = TwoDigits(f, 4);
    // Two-digit years 70–99 fall in the 1900s and 00–69 in the 2000s, so "150324" is 15 March
    // 2024.
    s.year = yy + (yy >= 70 ? 1900 : 2000);
    if (s.day < 1 || s.day > 31 || s.month < 1 || s.month > 12) return false;
    s.hasDate = true;
    return true;
}

// (d)ddmm.mmmm and its hemisphere; an empty pair is no position, anything else malformed is an error.
enum class Coordinate { Empty, Read, Bad };
Coordinate Angle(std::string_view value, std::string_view hemisphere, char positive, char negative,
                 double limit, double& out) {
    if (value.empty() && hemisphere.empty()) return Coordinate::Empty;
    const auto v = Decimal(value);
    // A value with no '.' and a hemisphere that is not exactly one character are both malformed.
    if (!v || value.find('.') == std::string_view::npos || hemisphere.size() != 1) return Coordinate::Bad;
    if (hemisphere[0] != positive && hemisphere[0] != negative) return Coordinate::Bad;
    const double degrees = NmeaToDegrees(*v);
    // The value modulo 100 is the minutes, so "4860.0" is refused.
    if (degrees > limit || std::fmod(*v, 100.0) >= 60.0) return Coordinate::Bad;
    out = hemisphere[0] == negative ? -degrees : degrees;
    return Coordinate::Read;
}

bool Position(std::string_view lat, std::string_view ns, std::string_view lon, std::string_view ew,
              NmeaSentence& s) {
    const Coordinate a = Angle(lat, ns, 'N', 'S', 90, s.latitude);
    const Coordinate b = Angle(lon, ew, 'E', 'W', 180, s.longitude);
    // Latitude and longitude must both be empty (no position) or both be read; one of each is
    // malformed.
    if (a == Coordinate::Bad || b == Coordinate::Bad || a != b) return false;
    s.hasPosition = a == Coordinate::Read;
    return true;
}

// An optional number: empty is none, anything else must be a number.
bool Optional(std::string_view f, std::optional<double>& out) {
    if (f.empty()) return true;
    out = Decimal(f);
    return out.has_value();
}

bool ParseRmc(Fields& in, NmeaSentence& s) {
    std::string_view time, status, lat, ns, lon, ew, speed, course, date;
    if (!in.Next(time) || !in.Next(status) || !in.Next(lat) || !in.Next(ns) || !in.Next(lon) || !in.Next(ew) ||
        !in.Next(speed) || !in.Next(course) || !in.Next(date))
        return false;
    const auto t = TimeOfDay(time);
    // Status may be one character or empty. An RMC without a valid date is refused.
    if (!t || status.size() > 1 || !Position(lat, ns, lon, ew, s) || !Date(date, s)) return false;
    s.timeOfDayMs = *t;
    s.valid = status == "A";
    return Optional(speed, s.speedKnots) && Optional(course, s.courseDeg);
}

bool ParseGga(Fields& in, NmeaSentence& s) {
    std::string_view time, lat, ns, lon, ew, quality, satellites, hdop, altitude;
    if (!in.Next(time) || !in.Next(lat) || !in.Next(ns) || !in.Next(lon) || !in.Next(ew) || !in.Next(quality) ||
        !in.Next(satellites) || !in.Next(hdop) || !in.Next(altitude))
        return false;
    const auto t = TimeOfDay(time);
    // Quality must be one digit or empty. An empty quality or '0' marks the sentence not valid.
    if (!t || !Position(lat, ns, lon, ew, s) || quality.size() > 1 || (quality.size() == 1 && !IsDigit(quality[0])))
        return false;
    s.timeOfDayMs = *t;
    s.valid = quality.size() == 1 && quality[0] != '0';
    // Decimal takes no sign, so the minus is stripped and put back: "-12.5" gives -12.5. A lone
    // "-" fails as a number.
    if (altitude.size() > 1 && altitude[0] == '-') {
        if (!Optional(altitude.substr(1), s.altitudeM)) return false;
        s.altitudeM = -*s.altitudeM;
        return true;
    }
    return Optional(altitude, s.altitudeM);
}

}  // namespace

std::optional<NmeaSentence> ParseNmeaSentence(std::string_view text) {
    // Seven characters is the shortest form that can hold '$', two letters, a three-letter kind
    // and a comma.
    if (text.size() < 7 || text[0] != '$') return std::nullopt;
    text.remove_prefix(1);
    // The checksum: XOR of every character between '$' and '*'.
    const size_t star = text.find('*');
    if (star != std::string_view::npos) {
        std::string_view tail = text.substr(star + 1);
        while (!tail.empty() && (tail.back() == ' ' || tail.back() == '\0')) tail.remove_suffix(1);
        // Trailing spaces and zero bytes are trimmed first. A sentence without '*' is taken
        // without any checksum test.
        if (tail.size() != 2 || HexValue(tail[0]) < 0 || HexValue(tail[1]) < 0) return std::nullopt;
        uint8_t sum = 0;
        for (size_t i = 0; i < star; ++i) sum ^= uint8_t(text[i]);
        if (sum != HexValue(tail[0]) * 16 + HexValue(tail[1])) return std::nullopt;
        text = text.substr(0, star);
    }
    for (size_t i = 0; i < 2; ++i)
        if (text[i] < 'A' || text[i] > 'Z') return std::nullopt;
    // The kind includes the comma, so "RMC" must be followed by fields.
    const std::string_view kind = text.substr(2, 4);
    NmeaSentence s;
    if (kind == "RMC,") s.type = NmeaSentence::Type::Rmc;
    else if (kind == "GGA,") s.type = NmeaSentence::Type::Gga;
    else return std::nullopt;
    Fields fields(text.substr(6));
    const bool ok = s.type == NmeaSentence::Type::Rmc ? ParseRmc(fields, s) : ParseGga(fields, s);
    if (!ok) return std::nullopt;
    return s;
}

void NmeaLogParser::Feed(const char* data, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        const char c = data[i];
        if (m_inStamp) {
            // Capping the stamp at 18 digits keeps the value below 2^64. A non-digit other than
            // ']' ends the stamp and is handled as ordinary text below.
            if (IsDigit(c) && m_stampDigits < 18) {
                m_stampValue = m_stampValue * 10 + uint64_t(c - '0');
                ++m_stampDigits;
                continue;
            }
            m_inStamp = false;
            if (c == ']' && m_stampDigits > 0) {
                // The stamp stays in force for every later fix until the next stamp.
                m_stamp = int64_t(m_stampValue);
                m_sawStamps = true;
                continue;
            }
        }
        // Any of these characters ends a sentence in progress, so a sentence followed directly by
        // a stamp or another '$' still closes.
        if (c == '$' || c == '[' || c == '\n' || c == '\r' || c == '\0') {
            if (m_inSentence) EndSentence();
            if (c == '$') {
                m_inSentence = true;
                m_overlong = false;
                m_sentence[0] = c;
                m_length = 1;
            } else if (c == '[') {
                m_inStamp = true;
                m_stampDigits = 0;
                m_stampValue = 0;
            }
            continue;
        }
        if (!m_inSentence) continue;
        // A sentence longer than kMaxSentence is marked and thrown away whole when it ends.
        if (m_length < kMaxSentence) m_sentence[m_length++] = c;
        else m_overlong = true;
    }
}

void NmeaLogParser::Finish() {
    if (m_inSentence) EndSentence();
    m_inStamp = false;
    EndFix();
}

void NmeaLogParser::EndSentence() {
    m_inSentence = false;
    if (m_overlong) return;
    if (const auto s = ParseNmeaSentence(std::string_view(m_sentence, m_length))) Take(*s);
}

void NmeaLogParser::Take(const NmeaSentence& s) {
    ++m_sentences;
    // A sentence with another time of day closes the current fix, so RMC and GGA of the same
    // second merge into one fix.
    if (m_fix && m_fix->timeOfDayMs != s.timeOfDayMs) EndFix();
    if (!m_fix) {
        m_fix = NmeaFix{};
        m_fix->timeOfDayMs = s.timeOfDayMs;
        m_fix->stampMs = m_stamp;
        m_fixHasRmc = false;
    }
    NmeaFix& f = *m_fix;
    const bool rmc = s.type == NmeaSentence::Type::Rmc;
    if (rmc) {
        if (m_fixHasRmc) return;  // a repeated RMC of the same second adds nothing
        m_fixHasRmc = true;
        f.stampMs = m_stamp;
        // For example, 2024-03-15 is day 19797, so 12:35:19.250 gives 19797 × 86,400,000 +
        // 45,319,250 = 1,710,506,119,250.
        f.utcMs = (DaysFromCivil(s.year, s.month, s.day) * 86400000) + s.timeOfDayMs;
        f.valid = s.valid;
        // A missing speed or course reads as 0.
        f.speedKmh = s.speedKnots.value_or(0) * kKnotsToKmh;
        f.headingDeg = s.courseDeg.value_or(0);
    } else {
        // The first GGA altitude of a fix is kept. A GGA sets validity only while the fix has no
        // RMC.
        if (s.altitudeM && !f.altitudeM) f.altitudeM = s.altitudeM;
        if (!m_fixHasRmc) f.valid = s.valid;
    }
    // The RMC's position is the fix's; a GGA gives one only to a fix without it.
    if (s.hasPosition && (rmc || !f.hasPosition)) {
        f.hasPosition = true;
        f.latitude = s.latitude;
        f.longitude = s.longitude;
    }
}

void NmeaLogParser::EndFix() {
    if (!m_fix) return;
    // Fixes past kMaxFixes are dropped, while sentences are still counted.
    if (m_fixes.size() < kMaxFixes) m_fixes.push_back(*m_fix);
    m_fix.reset();
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    // The years run from March, so January and February belong to the next calendar year. Day 0
    // gives 1970-01-01, and day 19797 gives 2024-03-15.
    year = int(yoe + era * 400 + (month <= 2));
}
