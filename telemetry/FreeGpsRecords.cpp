/*
 * Decodes the camera record in one "freeGPS " box into fixes, using bounds-checked little- and
 * big-endian reads from the Bytes view. The indexed and walked entry points each test marks at
 * fixed offsets in a fixed order, and the first layout that matches decides the decoding. Some
 * matches return an Unknown block with no fix. The text layout looks for "$xxRMC" and "$xxGGA"
 * sentences, and RMC's position wins over GGA's. Dates are turned into UTC milliseconds by UtcMs,
 * which gives none for any field out of range.
 */
#include "telemetry/FreeGpsRecords.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "telemetry/ByteOrder.h"
#include "telemetry/LocalTime.h"
#include "telemetry/TelemetrySamples.h"

namespace {

constexpr double kKnotsToKmh = 1.852;
constexpr double kMpsToKmh = 3.6;

// The box's bytes; reads past its end give zeros.
class Bytes {
public:
    Bytes(const uint8_t* p, size_t n) : m_p(p), m_n(n) {}
    size_t size() const { return m_n; }
    uint8_t At(size_t i) const { return i < m_n ? m_p[i] : 0; }
    // True when n bytes starting at at lie inside the box. For a 92-byte box, Has(88, 4) holds and
    // Has(89, 4) fails.
    bool Has(size_t at, size_t n) const { return at + n <= m_n; }
    // A read that would run past the end gives 0 as a whole, never a partial value.
    uint32_t U32(size_t at) const { return Has(at, 4) ? LoadLe32(m_p + at) : 0; }
    int32_t I32(size_t at) const { return int32_t(U32(at)); }
    // The bits are copied with memcpy rather than cast, so the little-endian word is read as an
    // IEEE float.
    float F32(size_t at) const {
        const uint32_t u = U32(at);
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double F64(size_t at) const {
        const uint64_t u = Has(at, 8) ? LoadLe64(m_p + at) : 0;
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
    uint32_t Be16(size_t at) const { return Has(at, 2) ? LoadBe16(m_p + at) : 0; }
    uint32_t Be32(size_t at) const { return Has(at, 4) ? LoadBe32(m_p + at) : 0; }
    bool Text(size_t at, std::string_view s) const {
        return Has(at, s.size()) && std::memcmp(m_p + at, s.data(), s.size()) == 0;
    }
    // A byte past the end counts as not zero, so a short box fails the test.
    bool Zeros(size_t at, size_t n) const {
        for (size_t i = 0; i < n; ++i)
            if (!Has(at + i, 1) || m_p[at + i] != 0) return false;
        return true;
    }
    bool Is(size_t at, char c) const { return Has(at, 1) && m_p[at] == uint8_t(c); }
    bool IsNs(size_t at) const { return Is(at, 'N') || Is(at, 'S'); }
    bool IsEw(size_t at) const { return Is(at, 'E') || Is(at, 'W'); }
    const uint8_t* Data() const { return m_p; }

private:
    const uint8_t* m_p;
    size_t m_n;
};

// A UTC date and time; none for fields out of range. Years below 2000 count from 2000.
std::optional<int64_t> UtcMs(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                             double seconds) {
    // Two-digit years gain 2000, so 24 becomes 2024.
    if (year < 2000) year += 2000;
    if (year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || !(seconds >= 0) || seconds >= 61)
        return std::nullopt;
    // Whole days, hours and minutes are built up to milliseconds, then the rounded seconds are
    // added, so 12.3456 s adds 12346 ms.
    return ((DaysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60000 + std::llround(seconds * 1000);
}

double Signed(double v, bool negative) { return negative ? -v : v; }

// ddmm.mmmm values with their hemispheres as decimal degrees.
void SetPosition(FreeGpsFix& f, double latDdmm, double lonDdmm, bool south, bool west) {
    // The sign comes only from the hemisphere flag, so 4807.038 with south set becomes about
    // -48.1173.
    f.latitude = Signed(NmeaToDegrees(latDdmm), south);
    f.longitude = Signed(NmeaToDegrees(lonDdmm), west);
}

// Reads three consecutive little-endian int32 values at at, at+4 and at+8 and divides each by
// divisor, so 981 over 1000 gives 0.981.
std::array<double, 3> Accel(const Bytes& b, size_t at, double divisor) {
    return {b.I32(at) / divisor, b.I32(at + 4) / divisor, b.I32(at + 8) / divisor};
}

// --- sentences of the text layout --------------------------------------------------------------

// The characters of one sentence after its type, split at commas.
struct Sentence {
    // Views into the box's bytes; they stay valid only while the box does.
    std::vector<std::string_view> fields;
};

bool AllDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// digits, then optionally "." and digits
bool Decimal(std::string_view s, bool needPoint) {
    // With needPoint, digits are needed on both sides of the point ("4807.038"). Without it,
    // either side may be empty, so "12.", ".5" and even "." pass, while "" fails.
    const size_t dot = s.find('.');
    if (dot == std::string_view::npos) return !needPoint && AllDigits(s);
    const std::string_view whole = s.substr(0, dot), fraction = s.substr(dot + 1);
    if (needPoint) return AllDigits(whole) && AllDigits(fraction);
    return (whole.empty() || AllDigits(whole)) && (fraction.empty() || AllDigits(fraction));
}

// strtod needs a null-terminated copy because a string_view has no terminator; an empty field
// reads as 0.
double Number(std::string_view s) { return s.empty() ? 0 : std::strtod(std::string(s).c_str(), nullptr); }

// The first "$xxTYPE," sentence (two capital letters before the type) in the box, its fields split.
std::optional<Sentence> FindSentence(const Bytes& b, std::string_view type) {
    const std::string_view all(reinterpret_cast<const char*>(b.Data()), b.size());
    // The search restarts one byte after each hit, so a type that fails the checks doesn't hide a
    // later good one.
    for (size_t at = all.find(type); at != std::string_view::npos; at = all.find(type, at + 1)) {
        // The type needs "$" and two capital letters before it and a comma after it inside the
        // box. "GPRMC," in "$GPRMC,123519,..." passes; "xRMC," does not.
        if (at < 3 || all[at - 3] != '$' || all[at - 2] < 'A' || all[at - 2] > 'Z' || all[at - 1] < 'A' ||
            all[at - 1] > 'Z' || at + type.size() >= all.size() || all[at + type.size()] != ',')
            continue;
        Sentence s;
        size_t from = at + type.size() + 1;
        // Takes at most 16 fields. from <= size lets a trailing comma give a final empty field.
        // The last field runs to the next comma or the box end, so it can hold whatever bytes
        // follow the sentence.
        for (int i = 0; i < 16 && from <= all.size(); ++i) {
            size_t comma = all.find(',', from);
            if (comma == std::string_view::npos) comma = all.size();
            s.fields.push_back(all.substr(from, comma - from));
            from = comma + 1;
        }
        return s;
    }
    return std::nullopt;
}

// hhmmss[.sss] as hours, minutes and seconds.
bool TimeField(std::string_view t, int& h, int& m, double& s) {
    // "123519.50" gives 12 h, 35 min and 19.5 s. Fewer than five characters, or a point straight
    // after the minutes, is rejected.
    if (t.size() < 5 || !AllDigits(t.substr(0, 4)) || !Decimal(t.substr(4), false) || t[4] == '.') return false;
    h = (t[0] - '0') * 10 + (t[1] - '0');
    m = (t[2] - '0') * 10 + (t[3] - '0');
    s = Number(t.substr(4));
    return true;
}

// Leading digits of a field (the date's year may run on into other characters).
std::string_view LeadingDigits(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    return s.substr(0, n);
}

void DecodeNmeaText(const Bytes& b, FreeGpsBlock& out) {
    FreeGpsFix f;
    bool have = false;
    if (auto rmc = FindSentence(b, "RMC"); rmc && rmc->fields.size() >= 9) {
        const auto& v = rmc->fields;
        int h, m;
        double s;
        // ddmmyy: "150324" gives day 15, month 3 and yy 24, which becomes 2024. Five digits are
        // enough, leaving a one-digit year.
        const std::string_view date = LeadingDigits(v[8]);
        // Status must be empty or "A", and both coordinates must have a decimal point. Speed and
        // heading may be empty, and then stay unset.
        if (TimeField(v[0], h, m, s) && (v[1].empty() || v[1] == "A") && Decimal(v[2], true) &&
            (v[3] == "N" || v[3] == "S") && Decimal(v[4], true) && (v[5] == "E" || v[5] == "W") &&
            Decimal(v[6], false) && Decimal(v[7], false) && date.size() >= 5) {
            SetPosition(f, Number(v[2]), Number(v[4]), v[3] == "S", v[5] == "W");
            const int yy = std::atoi(std::string(date.substr(4)).c_str());
            const int year = yy + (yy >= 70 ? 1900 : 2000);
            f.utcMs = UtcMs(year, (date[2] - '0') * 10 + (date[3] - '0'), (date[0] - '0') * 10 + (date[1] - '0'),
                            h, m, s);
            // Knots to km/h: 10 knots becomes 18.52 km/h.
            if (!v[6].empty()) f.speedKmh = Number(v[6]) * kKnotsToKmh;
            if (!v[7].empty()) f.headingDeg = Number(v[7]);
            have = true;
        }
    }
    if (auto gga = FindSentence(b, "GGA"); gga && gga->fields.size() >= 10) {
        const auto& v = gga->fields;
        int h, m;
        double s;
        // Fix quality may be empty or one digit from 1 to 6; "0" or "7" rejects the sentence.
        const bool quality = v[5].empty() || (v[5].size() == 1 && v[5][0] >= '1' && v[5][0] <= '6');
        if (TimeField(v[0], h, m, s) && Decimal(v[1], true) && (v[2] == "N" || v[2] == "S") &&
            Decimal(v[3], true) && (v[4] == "E" || v[4] == "W") && quality) {
            // RMC's position is kept when RMC was accepted; GGA then only adds altitude.
            if (!have) SetPosition(f, Number(v[1]), Number(v[3]), v[2] == "S", v[4] == "W");
            std::string_view alt = v[8];
            // The minus sign is removed only to check the digits; Number(v[8]) still reads "-12.5"
            // as -12.5. The alt[0] check turns away "." and ".5", which Decimal would accept.
            if (!alt.empty() && alt[0] == '-') alt.remove_prefix(1);
            if (!alt.empty() && Decimal(alt, false) && alt[0] != '.')
                f.altitudeM = Number(v[8]);
            have = true;
        }
    }
    if (!have) return;
    f.valid = true;
    // Each value at 68, 72 and 76 is divided by 256, so 512 gives 2.0.
    f.accelG = std::array<double, 3>{b.I32(68) / 256.0, b.I32(72) / 256.0, b.I32(76) / 256.0};
    out.fixes.push_back(f);
}

bool DigitsAt(const Bytes& b, size_t at, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (b.At(at + i) < '0' || b.At(at + i) > '9' || !b.Has(at + i, 1)) return false;
    return true;
}

// --- the layouts of indexed boxes ----------------------------------------------------------------

FreeGpsBlock DecodeIndexed(const Bytes& b) {
    FreeGpsBlock out;
    FreeGpsFix f;
    // A box under 92 bytes yields layout Unknown and no fixes.
    if (b.size() < 92) return out;
    if (b.Text(18, "\xaa\xaa\xf2\xe1\xf0\xee\x54\x54")) return out;  // enciphered text
    // Fourteen digits at 52 pick the text layout ahead of every binary test.
    if (DigitsAt(b, 52, 14)) {
        out.layout = FreeGpsLayout::NmeaText;
        DecodeNmeaText(b, out);
        return out;
    }
    // Every branch returns, so a box that matches an earlier mark never reaches a later test;
    // reordering them changes which layout a box is read as.
    if (b.Zeros(37, 3) && b.Is(40, 'A') && b.IsNs(41) && b.IsEw(42)) {
        out.layout = FreeGpsLayout::BinaryAt16;
        const uint32_t year = b.U32(28);
        // A year under 2000 is taken as UTC with two digits. A full year is camera local time,
        // clamped to fit CalendarFields, and LocalTimeFromFields's result is multiplied by 1000.
        if (year < 2000) {
            f.utcMs = UtcMs(year, b.U32(32), b.U32(36), b.U32(16), b.U32(20), b.U32(24));
        } else {
            // A full year comes with the camera's local time.
            const CalendarFields local{int(std::min<uint32_t>(year, 9999)), int(std::min<uint32_t>(b.U32(32), 99)),
                                       int(std::min<uint32_t>(b.U32(36), 99)), int(std::min<uint32_t>(b.U32(16), 99)),
                                       int(std::min<uint32_t>(b.U32(20), 99)), int(std::min<uint32_t>(b.U32(24), 99))};
            if (const auto t = LocalTimeFromFields(local)) f.utcMs = *t * 1000;
        }
        SetPosition(f, b.F32(44), b.F32(48), b.Is(41, 'S'), b.Is(42, 'W'));
        f.speedKmh = b.F32(52) * kKnotsToKmh;
        f.headingDeg = b.F32(56);
        static const uint8_t kCounting[12] = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0};
        // All zeros or the fixed 1,0,2,0,...,6,0 pattern leaves accelG unset.
        if (!b.Zeros(60, 12) && !(b.Has(60, 12) && std::memcmp(b.Data() + 60, kCounting, 12) == 0))
            f.accelG = Accel(b, 60, 256.0);
        f.valid = true;
        out.fixes.push_back(f);
        return out;
    }
    if (b.Zeros(21, 3) && b.Is(24, 'A') && b.IsNs(25) && b.IsEw(26)) return out;  // enciphered positions
    if (b.Is(60, 'A') && b.Zeros(61, 3) && b.IsNs(68) && b.Zeros(69, 3) && b.IsEw(76) && b.Zeros(77, 3)) {
        out.layout = FreeGpsLayout::BinaryAt60Akaso;
        // The date sits at 88 to 96 and the time at 48 to 56; the speed at 80 is stored as km/h
        // with no conversion.
        f.utcMs = UtcMs(b.U32(88), b.U32(92), b.U32(96), b.U32(48), b.U32(52), b.U32(56));
        SetPosition(f, b.F32(64), b.F32(72), b.Is(68, 'S'), b.Is(76, 'W'));
        f.speedKmh = b.F32(80);
        // The stored heading is turned by 180 degrees and wrapped, so 270 becomes 450 and then 90.
        double heading = double(b.F32(84)) + 180;
        if (heading >= 360) heading -= 360;
        f.headingDeg = heading;
        f.valid = true;
        out.fixes.push_back(f);
        return out;
    }
    if (b.Text(60, "4W`b]S<") && b.size() >= 140) return out;  // enciphered sentence
    if (b.At(64) >= 1 && b.At(64) <= 12 && b.Zeros(65, 3) && b.At(68) >= 1 && b.At(68) <= 0x1f &&
        b.Zeros(69, 3) && b.Is(72, 'A') && b.IsNs(73) && b.IsEw(74) && b.Zeros(75, 5))
        return out;  // enciphered positions
    if (b.At(12) == 0xac && b.Zeros(13, 3) && b.size() >= 132) return out;  // enciphered
    if (b.Is(64, 'A') && b.IsNs(65) && b.IsEw(66) && b.Zeros(67, 1)) {
        out.layout = FreeGpsLayout::BinaryAt64;
        const uint32_t month = b.U32(72), day = b.U32(76);
        // A bad month or day returns the layout with no fix, before any position is read.
        if (month < 1 || month > 12 || day < 1 || day > 31) return out;
        f.utcMs = UtcMs(b.U32(68), month, day, b.U32(80), b.U32(84), b.U32(88));
        f.accelG = Accel(b, 112, 1000.0);
        // Latitude is read at 96 and longitude at 92, the reverse of their order in the box.
        SetPosition(f, b.F32(96), b.F32(92), b.Is(65, 'S'), b.Is(66, 'W'));
        f.speedKmh = b.F32(100) * kKnotsToKmh;
        f.headingDeg = b.F32(104);
        f.altitudeM = b.F32(108);
        f.valid = true;
        out.fixes.push_back(f);
        return out;
    }
    // The layout is set before the check, so a failing box still reports this layout with an empty
    // fixes list.
    out.layout = FreeGpsLayout::BinaryNovatek;
    // Only an active fix with both hemispheres is a fix.
    if (!b.Is(72, 'A') || !b.IsNs(73) || !b.IsEw(74)) return out;
    f.utcMs = UtcMs(b.U32(60), b.U32(64), b.U32(68), b.U32(48), b.U32(52), b.U32(56));
    double lat = b.F32(76), lon = b.F32(80);
    // Some cameras also store the position as doubles, with the altitude.
    if (b.Has(168, 0)) {
        const double lat2 = b.F64(0x70), lon2 = b.F64(0x80);
        if (std::abs(lat2 - lat) < 0.001 && std::abs(lon2 - lon) < 0.001) {
            lat = lat2;
            lon = lon2;
            f.altitudeM = b.F64(0xa0);
        }
    }
    SetPosition(f, lat, lon, b.Is(73, 'S'), b.Is(74, 'W'));
    f.speedKmh = b.F32(84) * kKnotsToKmh;
    f.headingDeg = b.F32(88);
    f.valid = true;
    out.fixes.push_back(f);
    return out;
}

// --- the layouts of walked boxes -----------------------------------------------------------------

// 32-byte records "A", hemispheres, 0, then floats and the accelerometer, without time; a record holds
// no line feed after its first four bytes.
void DecodeRecords32(const Bytes& b, size_t end, FreeGpsBlock& out) {
    // The scan moves one byte at a time until a record matches, then jumps a whole 32 bytes.
    for (size_t at = 0; at + 32 <= end;) {
        bool record = b.Is(at, 'A') && b.IsNs(at + 1) && b.IsEw(at + 2) && b.Zeros(at + 3, 1);
        for (size_t i = 4; record && i < 32; ++i) record = b.At(at + i) != '\n';
        if (!record) {
            ++at;
            continue;
        }
        FreeGpsFix f;
        // Absolute values are taken because the sign comes only from the hemisphere letters.
        SetPosition(f, std::abs(b.F32(at + 4)), std::abs(b.F32(at + 8)), b.Is(at + 1, 'S'), b.Is(at + 2, 'W'));
        f.speedKmh = b.F32(at + 12) * kKnotsToKmh;
        f.headingDeg = b.F32(at + 16);
        // A divisor of 1 keeps the raw integers.
        f.accelG = Accel(b, at + 20, 1.0);
        f.valid = true;
        out.fixes.push_back(f);
        at += 32;
    }
}

// Big-endian 32-byte records from 0x32 on, each with its date and time; they end at the first record
// whose date or time is out of range.
void DecodeBigEndian32(const Bytes& b, size_t end, FreeGpsBlock& out) {
    // Records start at 0x32 and step 0x20. at + 21 bytes are enough to reach the longitude at
    // at+17..at+20.
    for (size_t at = 0x32; at + 21 <= end; at += 0x20) {
        const uint32_t year = b.Be16(at + 4), month = b.At(at + 6), day = b.At(at + 7), hour = b.At(at + 8),
                       minute = b.At(at + 9), tenths = b.Be16(at + 10);
        // The first record out of range ends the walk. An hour from 24 to 59 passes here; UtcMs
        // then leaves utcMs empty while the fix is still kept.
        if (year < 2000 || year > 2200 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 59 ||
            minute > 59 || tenths > 600)
            break;
        FreeGpsFix f;
        // Tenths of a second: 305 gives 30.5 s.
        f.utcMs = UtcMs(year, month, day, hour, minute, tenths / 10.0);
        // Signed integers in 1e-7 degrees: 523456789 gives 52.3456789.
        f.latitude = int32_t(b.Be32(at + 13)) / 1e7;
        f.longitude = int32_t(b.Be32(at + 17)) / 1e7;
        // Hundredths of m/s: 1000 is 10 m/s, which is 36 km/h.
        f.speedKmh = b.Be16(at) / 100.0 * kMpsToKmh;
        // Signed hundredths of a degree: -9000 gives -90, which wraps to 270.
        double heading = int16_t(b.Be16(at + 2)) / 100.0;
        if (heading < 0) heading += 360;
        f.headingDeg = heading;
        f.valid = true;
        out.fixes.push_back(f);
    }
}

FreeGpsBlock DecodeWalked(const Bytes& b, size_t boxSize) {
    FreeGpsBlock out;
    FreeGpsFix f;
    // Walked boxes under 82 bytes yield Unknown with no fixes.
    if (boxSize < 82) return out;
    if (b.Text(0x45, "ATC")) return out;  // enciphered ring buffer
    // Set by each branch that builds a single fix and checked once at the end. The Records32 and
    // BigEndian32 branches return before that check.
    uint32_t month = 0;
    if (b.Is(60, 'A') && b.Zeros(61, 1) && b.IsNs(72) && b.Zeros(73, 1) && b.IsEw(88) && b.Zeros(89, 1)) {
        out.layout = FreeGpsLayout::DoublesAt64;
        month = b.U32(116);
        f.utcMs = UtcMs(b.U32(112), month, b.U32(120), b.U32(48), b.U32(52), b.U32(56));
        f.accelG = Accel(b, 124, 1000.0);
        SetPosition(f, b.F64(64), b.F64(80), b.Is(72, 'S'), b.Is(88, 'W'));
        f.speedKmh = b.F64(96) * kKnotsToKmh;
        f.headingDeg = b.F64(104);
    } else if (b.Is(72, 'A') && b.IsNs(73) && b.IsEw(74)) {
        month = b.U32(64);
        f.utcMs = UtcMs(b.U32(60), month, b.U32(68), b.U32(48), b.U32(52), b.U32(56));
        const bool south = b.Is(73, 'S'), west = b.Is(74, 'W');
        if (b.Text(16, "IQS")) {
            out.layout = FreeGpsLayout::IntegersIqs;
            // Magnitudes in 1e-7 degrees take their sign from the hemisphere letters; speed is
            // hundredths of m/s, and altitude is divided by 1000.
            f.latitude = Signed(std::abs(double(b.I32(0x4c))) / 1e7, south);
            f.longitude = Signed(std::abs(double(b.I32(0x50))) / 1e7, west);
            f.speedKmh = b.I32(0x54) / 100.0 * kMpsToKmh;
            f.altitudeM = b.F32(0x58) / 1000.0;
        } else {
            out.layout = FreeGpsLayout::FloatsAt76;
            SetPosition(f, b.F32(0x4c), b.F32(0x50), south, west);
            f.speedKmh = b.F32(0x54) * kKnotsToKmh;
            f.headingDeg = b.F32(0x58);
        }
    } else if (b.Is(60, 'A') && b.Zeros(61, 1) && b.IsNs(68) && b.Zeros(69, 1) && b.IsEw(76) && b.Zeros(77, 1) &&
               boxSize >= 112) {
        out.layout = FreeGpsLayout::FloatsAt64;
        month = b.U32(92);
        f.utcMs = UtcMs(b.U32(88), month, b.U32(96), b.U32(48), b.U32(52), b.U32(56));
        f.accelG = Accel(b, 100, 1000.0);
        SetPosition(f, b.F32(64), b.F32(72), b.Is(68, 'S'), b.Is(76, 'W'));
        // Speed is used as stored, with no knot conversion.
        f.speedKmh = b.F32(80);
        f.headingDeg = b.F32(84);
    } else if (b.Is(16, 'A') && b.IsNs(17) && b.IsEw(18) && b.Zeros(19, 1)) {
        out.layout = FreeGpsLayout::Records32;
        DecodeRecords32(b, boxSize, out);
        return out;
    } else if (b.Is(28, 'A') && b.IsNs(40) && b.IsEw(56)) {
        out.layout = FreeGpsLayout::DoublesAt32;
        month = b.U32(84);
        f.utcMs = UtcMs(b.U32(80), month, b.U32(88), b.U32(16), b.U32(20), b.U32(24));
        f.accelG = Accel(b, 92, 1000.0);
        SetPosition(f, std::abs(b.F64(32)), std::abs(b.F64(48)), b.Is(40, 'S'), b.Is(56, 'W'));
        f.speedKmh = b.F64(64) * kKnotsToKmh;
        f.headingDeg = b.F64(72);
    } else {
        out.layout = FreeGpsLayout::BigEndian32;
        DecodeBigEndian32(b, boxSize, out);
        // BigEndian32 is the fallback for every unmatched box, so it is reported only when at
        // least one record decoded.
        if (out.fixes.empty()) out.layout = FreeGpsLayout::Unknown;
        return out;
    }
    // An out-of-range month drops the single fix but keeps the layout.
    if (month < 1 || month > 12) return out;
    f.valid = true;
    out.fixes.push_back(f);
    return out;
}

}  // namespace

// The twelve-byte minimum covers the size field and the eight compared characters.
bool IsFreeGpsBox(const uint8_t* p, size_t n) { return n >= 12 && std::memcmp(p + 4, "freeGPS ", 8) == 0; }

FreeGpsBlock DecodeIndexedFreeGps(const uint8_t* box, size_t boxSize) {
    return DecodeIndexed(Bytes(box, boxSize));
}

FreeGpsBlock DecodeWalkedFreeGps(const uint8_t* box, size_t boxSize) {
    // boxSize also bounds the record walks of Records32 and BigEndian32.
    return DecodeWalked(Bytes(box, boxSize), boxSize);
}
