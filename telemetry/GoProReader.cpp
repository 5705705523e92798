/*
 * Reads GoPro recordings. The facts come from the movie box, where the first timed-metadata track
 * with a gpmd sample entry marks where the telemetry lies. GoProFacts walks the boxes once to fill
 * in duration, start, picture size and that track's offset and size. ReadTrack reopens the track
 * from those two numbers, reads its sample table and hands each sample's payload to
 * DecodeGpmfPayload with the sample's span in milliseconds. Each payload's STRM streams are
 * gathered into a Stream and decoded into GPS points and accelerometer samples spread evenly over
 * the span. Afterwards headings come from positions, and the camera clock's offset from UTC comes
 * from the first fix that has a UTC time.
 */
#include "telemetry/GoProReader.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "telemetry/ByteOrder.h"
#include "telemetry/GpmfKlv.h"
#include "telemetry/LocalTime.h"
#include "telemetry/MovFacts.h"
#include "telemetry/TrackSampleTable.h"

namespace {

constexpr int64_t kSeconds1904To1970 = 2082844800;
constexpr int64_t kMs1970To2000 = 946684800000;
constexpr double kStandardGravity = 9.80665;
constexpr size_t kMaxFound = 64;
constexpr uint32_t kMaxPayload = 16u << 20;  // a gpmd sample larger than this is not read
constexpr double kHeadingStepM = 5;          // the course is taken over at least this distance

// Civil date of days since 1970 (proleptic Gregorian).
CalendarFields CivilFromSeconds(int64_t seconds) {
    // The division is floored so a negative rest borrows a day: -1 s gives day -1 at 23:59:59.
    int64_t days = seconds / 86400, rest = seconds % 86400;
    if (rest < 0) rest += 86400, --days;
    // Moves the epoch to 1 March of year 0 so each leap day falls at the end of a counted year; an
    // era is 146097 days, or 400 Gregorian years. Day 0 becomes 719468, era 4, and comes out as
    // 1970-01-01.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    // The counted year starts in March, so January and February belong to the next calendar year,
    // hence the added (m <= 2).
    return {int(yoe + era * 400 + (m <= 2)), m, d, int(rest / 3600), int(rest / 60 % 60), int(rest % 60)};
}

class GoProFacts {
public:
    GoProFacts(const RecordingFile& file, RecordingFacts& facts) : m_file(file), m_facts(facts) {}
    bool Read();

private:
    void Found(const std::string& name) {
        if (m_facts.listFound && m_facts.found.size() < kMaxFound) m_facts.found.push_back(name);
    }
    void ReadMoov(const AtomHeader& moov);
    void ReadMovieHeader(const AtomHeader& moov);

    const RecordingFile& m_file;
    RecordingFacts& m_facts;
    VideoInfo& m_info = m_facts.info;
    bool m_gpmd = false;
};

bool GoProFacts::Read() {
    const uint64_t length = m_file.GetLength();
    uint64_t position = 0;
    bool sawMoov = false;
    for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
        const auto h = ReadAtomHeader(m_file, position, length);
        // The walk stops at once unless the first box is ftyp, and at the first box that cannot be
        // read; only the first moov is examined.
        if (!h || (visited == 0 && !h->Is("ftyp"))) break;
        position = h->End();
        Found(FourCCText(h->type));
        if (h->Is("moov") && !sawMoov) {
            sawMoov = true;
            ReadMoov(*h);
        }
    }
    // A file with no gpmd track or no duration is not taken as a GoPro recording.
    if (!m_gpmd || m_info.durationMs == 0) return false;
    m_info.fileSize = length;
    m_info.layout = kLayoutGoPro;
    return true;
}

void GoProFacts::ReadMoov(const AtomHeader& moov) {
    ReadMovieHeader(moov);
    uint64_t position = moov.payloadStart;
    for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
        const auto trak = ReadAtomHeader(m_file, position, moov.End());
        if (!trak) break;
        position = trak->End();
        if (!trak->Is("trak")) continue;
        const auto handler = ReadHandler(m_file, *trak);
        if (!handler) continue;
        Found("trak:" + FourCCText(handler->type));
        // Each track with a handler is listed; once a gpmd track has been found, later tracks are
        // only listed.
        if (m_gpmd || !handler->Is("meta")) continue;
        const auto stsd = FindPath(m_file, {"mdia", "minf", "stbl", "stsd"}, *trak);
        // stsd's payload begins with version, flags and an entry count, eight bytes in all, so the
        // sample entries are searched from there.
        if (!stsd || !FindChild(m_file, {"gpmd"}, stsd->payloadStart + 8, stsd->End())) continue;
        Found("gpmd");
        m_gpmd = true;
        // The whole trak box is recorded so ReadTrack can parse its sample table again without
        // walking the file; the size is clamped to 32 bits.
        m_info.gpsOffset = trak->offset;
        m_info.gpsSize = uint32_t(std::min<uint64_t>(trak->End() - trak->offset, UINT32_MAX));
    }
    // The picture size comes from an avc1 or hvc1 sample entry; without one, width and height keep
    // their values.
    if (const auto size = ReadPictureSize(m_file, moov, {"avc1", "hvc1"})) {
        m_info.width = size->width;
        m_info.height = size->height;
    }
}

// Duration and start: the camera writes its own clock's reading as the creation time, so its calendar
// fields are the start as the camera shows it.
void GoProFacts::ReadMovieHeader(const AtomHeader& moov) {
    const auto mvhd = FindChild(m_file, {"mvhd"}, moov);
    uint8_t f[32] = {};
    if (!mvhd || m_file.ReadAt(mvhd->payloadStart, f, sizeof f) < 20) return;
    const bool wide = f[0] == 1;
    // Version 1 holds 64-bit creation time and duration, with the time scale at offset 20 after
    // the 64-bit modification time; version 0 holds 32-bit fields.
    const uint64_t created = wide ? LoadBe64(f + 4) : LoadBe32(f + 4);
    const uint32_t timeScale = wide ? LoadBe32(f + 20) : LoadBe32(f + 12);
    const uint64_t duration = wide ? LoadBe64(f + 24) : LoadBe32(f + 16);
    // Whole seconds and the remainder are converted apart so duration * 1000 cannot overflow; the
    // result is clamped to 32 bits and a zero time scale leaves it unset.
    if (timeScale != 0) m_info.durationMs = uint32_t(std::min<uint64_t>(duration / timeScale * 1000 +
                                                                         duration % timeScale * 1000 / timeScale,
                                                                         UINT32_MAX));
    if (created == 0 || created > uint64_t(INT64_MAX / 2)) return;
    // Seconds since 1904, shifted to 1970, are broken into calendar fields and read back as local
    // time, so the start is the wall-clock time the camera showed.
    const auto start = LocalTimeFromFields(CivilFromSeconds(int64_t(created) - kSeconds1904To1970));
    if (start) m_info.startTime = *start;
}

// What one STRM holds: the scale and structure of its data, the GPS status items and the data items.
struct Stream {
    // Divisors for the data fields: one value for all fields, or one per field (see Scaled).
    std::vector<double> scale;
    // type is the TYPE layout used by items of type '?'; orientation is the ORIN text.
    std::string type, orientation;
    std::optional<int64_t> utcMs;  // GPSU
    std::optional<double> fixKind;  // GPSF: 0 none, 2 2D, 3 3D
    std::vector<KlvItem> data;      // GPS5, GPS9, ACCL
};

// The values of every structure of a numeric item, one after the other.
std::vector<double> AllValues(const KlvItem& item) {
    std::vector<double> out;
    // An empty type text suffices here: numeric items take their layout from their own type, and a
    // '?' item yields no values.
    const std::string layout = KlvLayout(item, {});
    for (size_t i = 0; i < item.repeat; ++i) {
        const auto v = KlvStructValues(item, i, layout);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

// "yymmddhhmmss.sss" as ms since 1970 (UTC); none when it is not such a time.
std::optional<int64_t> GpsuTime(const std::string& t) {
    if (t.size() < 12) return std::nullopt;
    for (size_t i = 0; i < 12; ++i)
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
    const auto two = [&](size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
    const CalendarFields f{2000 + two(0), two(2), two(4), two(6), two(8), two(10)};
    if (!CalendarFieldsValid(f)) return std::nullopt;
    int64_t ms = 0;
    if (t.size() > 12 && t[12] == '.') {
        int64_t unit = 100;
        // Up to three fraction digits count as hundreds, tens and units of milliseconds: ".25"
        // gives 200 + 50 = 250 ms; the first non-digit ends them.
        for (size_t i = 13; i < t.size() && unit > 0 && t[i] >= '0' && t[i] <= '9'; ++i, unit /= 10)
            ms += (t[i] - '0') * unit;
    }
    // Days since 1970 from DaysFromCivil, then hours, minutes and seconds, with no time zone
    // applied.
    return ((DaysFromCivil(f.year, f.month, f.day) * 24 + f.hour) * 60 + f.minute) * 60000 +
           int64_t(f.second) * 1000 + ms;
}

double Scaled(const std::vector<double>& values, const std::vector<double>& scale, size_t i) {
    if (i >= values.size()) return NAN;
    // Field i is divided by scale[i % size]: a single value scales every field, several scale
    // field by field and repeat when there are fewer than fields. A missing field gives NaN, and a
    // zero divisor leaves the stored value unchanged.
    const double s = scale.empty() ? 1 : scale[i % scale.size()];
    return s != 0 ? values[i] / s : values[i];
}

// Camera axis of each stored accelerometer field from ORIN ("ZXY": field 0 is z, ...; a lower-case
// letter a negative axis); the stored order when ORIN does not say.
void AccelAxes(const std::string& orientation, int axis[3], double sign[3]) {
    for (int k = 0; k < 3; ++k) axis[k] = k, sign[k] = 1;
    if (orientation.size() < 3) return;
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
        const char c = orientation[size_t(k)];
        // OR with 0x20 lower-cases the letter, so both cases map x, y and z to 0, 1 and 2.
        const int a = (c | 0x20) - 'x';
        // A letter other than x, y or z, or a repeated axis, makes the whole ORIN unusable, and
        // the stored order is restored.
        if (a < 0 || a > 2 || (seen & (1 << a))) {
            for (int j = 0; j < 3; ++j) axis[j] = j, sign[j] = 1;
            return;
        }
        seen |= 1 << a;
        axis[k] = a;
        // With "ZxY", field 1 is the camera's x axis with its sign reversed.
        sign[k] = c >= 'a' ? -1 : 1;
    }
}

void DecodeStream(const Stream& s, double startMs, double durationMs, TelemetryTrack& track) {
    for (const KlvItem& item : s.data) {
        if (item.repeat == 0) continue;
        const std::string layout = KlvLayout(item, s.type);
        // Each item's structures are spread evenly over the payload's span: 200 ACCL structures
        // over 1000 ms lie 5 ms apart, the i-th at startMs + 5 i.
        const double step = durationMs / item.repeat;
        for (size_t i = 0; i < item.repeat; ++i) {
            const std::vector<double> raw = KlvStructValues(item, i, layout);
            const auto v = [&](size_t k) { return Scaled(raw, s.scale, k); };
            const double timeMs = startMs + double(i) * step;
            if (item.Is("ACCL")) {
                if (raw.size() < 3) continue;
                int axis[3];
                double sign[3];
                AccelAxes(s.orientation, axis, sign);
                double g[3];
                // Each stored field is scaled, turned into g by standard gravity and placed at its
                // camera axis with its sign, so g[] is in camera order whatever order was stored.
                for (int k = 0; k < 3; ++k) g[axis[k]] = sign[k] * v(size_t(k)) / kStandardGravity;
                track.accel.push_back({timeMs, g[0], g[1], g[2]});
                continue;
            }
            if (raw.size() < 2) continue;
            GpsPoint p;
            p.timeMs = timeMs;
            p.latitude = v(0);
            p.longitude = v(1);
            if (std::isfinite(v(2))) p.altitudeM = v(2);
            // The fourth field is taken as metres per second and converted to km/h; without it the
            // speed is 0.
            p.speedKmh = std::isfinite(v(3)) ? v(3) * 3.6 : 0;
            if (item.Is("GPS9")) {
                // GPS9 carries its own fix kind in field 8, and its time as days since 2000 in
                // field 5 plus seconds of the day in field 6; a structure with fewer than nine
                // fields counts as a fix.
                p.fix = raw.size() < 9 || v(8) >= 2;
                if (std::isfinite(v(5)) && std::isfinite(v(6)) && std::abs(v(5)) < 1e6 && std::abs(v(6)) < 1e6)
                    p.utcMs = kMs1970To2000 + int64_t(std::llround((v(5) * 86400 + v(6)) * 1000));
            } else {
                // GPS5 relies on the stream's GPSF and GPSU: without GPSF a point counts as a fix,
                // and each point's UTC time is GPSU plus its offset into the span.
                p.fix = !s.fixKind || *s.fixKind >= 2;
                if (s.utcMs) p.utcMs = *s.utcMs + int64_t(std::llround(double(i) * step));
            }
            track.gps.push_back(p);
        }
    }
}

void ReadStream(const KlvItem& strm, double startMs, double durationMs, TelemetryTrack& track) {
    Stream s;
    // Items are read in order, so a later SCAL, TYPE or ORIN replaces an earlier one, and every
    // data item is decoded with the last ones seen.
    for (const KlvItem& item : KlvItems(strm.data, strm.dataLength)) {
        if (item.Is("SCAL")) s.scale = AllValues(item);
        else if (item.Is("TYPE")) s.type = KlvText(item);
        else if (item.Is("ORIN")) s.orientation = KlvText(item);
        else if (item.Is("GPSU")) s.utcMs = GpsuTime(KlvText(item));
        else if (item.Is("GPSF") && !AllValues(item).empty()) s.fixKind = AllValues(item)[0];
        else if (item.Is("GPS5") || item.Is("GPS9") || item.Is("ACCL")) s.data.push_back(item);
    }
    // Set only once, from the first stream with 16-bit signed ACCL data and a positive scale. Full
    // scale 32768 over the divisor is in m/s²: a scale of 418 gives 78.4 m/s², and round(7.99)
    // gives 8 g.
    if (track.accelRangeG == 0)
        for (const KlvItem& item : s.data)
            if (item.Is("ACCL") && item.type == 's' && !s.scale.empty() && s.scale[0] > 0)
                track.accelRangeG = std::round(32768 / s.scale[0] / kStandardGravity);
    DecodeStream(s, startMs, durationMs, track);
}

double BearingDegrees(const GpsPoint& a, const GpsPoint& b, double& distanceM) {
    // Initial bearing from atan2, distance by the haversine formula on a sphere of mean Earth
    // radius; the asin argument is clamped to 1 so rounding cannot push it out of range.
    constexpr double kRad = M_PI / 180, kEarthM = 6371008.8;
    const double la1 = a.latitude * kRad, la2 = b.latitude * kRad, dl = (b.longitude - a.longitude) * kRad;
    const double y = std::sin(dl) * std::cos(la2);
    const double x = std::cos(la1) * std::sin(la2) - std::sin(la1) * std::cos(la2) * std::cos(dl);
    const double h = std::sin((la2 - la1) / 2), k = std::sin(dl / 2);
    distanceM = 2 * kEarthM * std::asin(std::min(1.0, std::sqrt(h * h + std::cos(la1) * std::cos(la2) * k * k)));
    const double deg = std::atan2(y, x) / kRad;
    // atan2 gives -180 to 180 degrees; negative bearings are moved into 0 to 360.
    return deg < 0 ? deg + 360 : deg;
}

// The fixes carry no course: it is the bearing from the last position at least kHeadingStepM away,
// held while the camera moves less.
void SetHeadings(std::vector<GpsPoint>& gps) {
    // anchor points into gps itself, which the loop never resizes, so the pointer stays valid;
    // points before the first move of kHeadingStepM get heading 0.
    const GpsPoint* anchor = nullptr;
    double heading = 0;
    for (GpsPoint& p : gps) {
        if (IsUsablePosition(p)) {
            if (!anchor) {
                anchor = &p;
            } else {
                double distance = 0;
                const double bearing = BearingDegrees(*anchor, p, distance);
                if (distance >= kHeadingStepM) {
                    heading = bearing;
                    anchor = &p;
                }
            }
        }
        // Points without a usable position still receive the current heading.
        p.headingDeg = heading;
    }
}

}  // namespace

void DecodeGpmfPayload(const uint8_t* data, size_t length, double startMs, double durationMs,
                       TelemetryTrack& track) {
    // Only what this payload appends gets sorted; points already in the track stay where they are.
    const size_t gpsBefore = track.gps.size(), accelBefore = track.accel.size();
    for (const KlvItem& top : KlvItems(data, length)) {
        // Streams are taken both at the top level and inside DEVC devices.
        if (top.Is("STRM") && top.IsContainer()) ReadStream(top, startMs, durationMs, track);
        if (!top.Is("DEVC") || !top.IsContainer()) continue;
        for (const KlvItem& item : KlvItems(top.data, top.dataLength))
            if (item.Is("STRM") && item.IsContainer()) ReadStream(item, startMs, durationMs, track);
    }
    // Each stream spreads its samples over the whole span; several streams of one kind interleave.
    const auto byTime = [](const auto& a, const auto& b) { return a.timeMs < b.timeMs; };
    std::stable_sort(track.gps.begin() + long(gpsBefore), track.gps.end(), byTime);
    std::stable_sort(track.accel.begin() + long(accelBefore), track.accel.end(), byTime);
}

bool GoProReader::Recognises(const FileProbe& probe) const {
    // Any ftyp-first file with a moov passes; one without a gpmd track is rejected later by
    // ReadFacts.
    if (probe.topLevel.empty() || !probe.topLevel.front().Is("ftyp")) return false;
    return std::any_of(probe.topLevel.begin(), probe.topLevel.end(), [](const AtomHeader& h) { return h.Is("moov"); });
}

bool GoProReader::ReadFacts(const RecordingFile& file, RecordingFacts& facts) const {
    // Running out of memory while reading makes the file unaccepted instead of letting the
    // exception escape.
    try {
        return GoProFacts(file, facts).Read();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool GoProReader::ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const {
    track = {};
    if (!file.IsOpen()) return false;
    track.startMs = info.startTime * 1000;
    const uint64_t length = file.GetLength();
    // An offset at or past the end gives an empty track that still counts as read, as do the
    // failures below.
    if (info.gpsOffset >= length) return true;
    // The box is bounded by the recorded size or by the file's end, whichever comes first.
    const auto trak = ReadAtomHeader(file, info.gpsOffset, info.gpsOffset + std::min<uint64_t>(info.gpsSize, length - info.gpsOffset));
    if (!trak || !trak->Is("trak")) return true;
    try {
        const TrackSampleTable table = ReadTrackSamples(file, *trak);
        if (table.timeScale == 0) return true;
        // Samples of a track do not overlap: all of them together hold at most the file's bytes.
        uint64_t budget = file.GetLength();
        std::vector<uint8_t> payload;
        for (const TrackSample& sample : table.samples) {
            // A sample larger than kMaxPayload or the remaining budget is skipped, not read.
            if (sample.size > kMaxPayload || sample.size > budget) continue;
            budget -= sample.size;
            payload.resize(sample.size);
            file.ReadAt(sample.offset, payload.data(), payload.size());
            // Ticks become milliseconds through the track's time scale: a start of 90000 ticks at
            // scale 90000 is 1000 ms.
            DecodeGpmfPayload(payload.data(), payload.size(), double(sample.startTicks) * 1000 / table.timeScale,
                              double(sample.durationTicks) * 1000 / table.timeScale, track);
        }
    } catch (const std::bad_alloc&) {
        // On allocation failure all decoded points are dropped; the start is kept and true is
        // still returned.
        track.gps.clear();
        track.accel.clear();
    }
    const auto byTime = [](const auto& a, const auto& b) { return a.timeMs < b.timeMs; };
    // Payloads can come out of time order, so the whole track is sorted again; the stable sort
    // keeps equal times in decoding order.
    std::stable_sort(track.gps.begin(), track.gps.end(), byTime);
    std::stable_sort(track.accel.begin(), track.accel.end(), byTime);
    SetHeadings(track.gps);
    for (const GpsPoint& p : track.gps)
        if (IsUsablePosition(p) && p.utcMs) {
            // The recording time of the first usable fix with a UTC time, minus that UTC time:
            // start 10,000 ms plus a fix at 2,000 ms with UTC 11,500 ms gives 500 ms.
            track.clockOffsetFromUtcMs = track.startMs + int64_t(std::llround(p.timeMs)) - *p.utcMs;
            break;
        }
    return true;
}
