#include "telemetry/TarvoMetaTrackReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "telemetry/ByteOrder.h"
#include "telemetry/LocalTime.h"
#include "telemetry/MovFacts.h"
#include "telemetry/TarvoCamera.h"

namespace {

constexpr int64_t kSeconds1904To1970 = 2082844800;
constexpr size_t kMaxUnknownDepth = 16;  // atoms inside unknown atoms inside ... walked this deep
constexpr size_t kMaxFound = 64;

// Raised for what the reader treats as a broken file: a date that cannot be converted.
struct ParseFailure {};

// The walk of one file: the top-level atoms, those inside unknown ones, and moov's tracks.
class MetaTrackFacts {
public:
    MetaTrackFacts(const RecordingFile& file, RecordingFacts& facts) : m_file(file), m_facts(facts) {}
    bool Read();

private:
    void Found(const std::string& name) {
        if (m_facts.listFound && m_facts.found.size() < kMaxFound) m_facts.found.push_back(name);
    }
    void ReadMoov(const AtomHeader& moov);
    void ReadMovieDuration(const AtomHeader& moov);
    void ReadHandlers(const AtomHeader& moov);
    void ReadChunkTable(const AtomHeader& trak);
    void ReadStartTime(const AtomHeader& moov);

    const RecordingFile& m_file;
    RecordingFacts& m_facts;
    VideoInfo& m_info = m_facts.info;
    bool m_jtdMark = false;
    uint64_t m_chunkEntries = 0;  // chunk entries taken from all meta tracks of this file
};

bool MetaTrackFacts::Read() {
    const uint64_t length = m_file.GetLength();
    const auto first = ReadAtomHeader(m_file, 0, length);
    if (!first || !first->Is("ftyp")) return false;
    Found("ftyp");
    // Atoms of types the reader does not know are walked into: their payload is read as atoms in turn.
    struct Span {
        uint64_t position, end;
    };
    std::vector<Span> open{{first->End(), length}};
    for (int visited = 0; !open.empty() && visited < kMaxAtomsPerWalk; ++visited) {
        const auto h = ReadAtomHeader(m_file, open.back().position, open.back().end);
        if (!h) {
            open.pop_back();
            continue;
        }
        open.back().position = h->End();
        Found(FourCCText(h->type));
        if (h->Is("moov")) {
            ReadMoov(*h);
        } else if (!h->Is("ftyp") && !h->Is("thm ") && !h->Is("free") && !h->Is("mdat") &&
                   h->HasPrintableType() && open.size() < kMaxUnknownDepth) {
            open.push_back({h->payloadStart, h->End()});
        }
    }
    if (!m_jtdMark || m_info.width == 0 || m_info.height == 0 || m_info.durationMs == 0) return false;
    m_info.fileSize = length;
    const uint8_t gpsAttr[4] = {5, 0, 0, 0}, gsensorAttr[4] = {5, 8, 2, 1};
    std::memcpy(m_info.gpsAttr, gpsAttr, 4);
    std::memcpy(m_info.gsensorAttr, gsensorAttr, 4);
    m_info.layout = kLayoutMetaTrack;
    return true;
}

void MetaTrackFacts::ReadMoov(const AtomHeader& moov) {
    ReadMovieDuration(moov);
    ReadHandlers(moov);
    if (m_jtdMark) ReadStartTime(moov);
    if (const auto size = ReadPictureSize(m_file, moov, {"avc1", "hvc1"})) {
        m_info.width = size->width;
        m_info.height = size->height;
    }
}

void MetaTrackFacts::ReadMovieDuration(const AtomHeader& moov) {
    const auto mvhd = FindChild(m_file, {"mvhd"}, moov);
    uint8_t fields[20];
    if (!mvhd || m_file.ReadAt(mvhd->payloadStart, fields, sizeof fields) < sizeof fields) return;
    m_info.durationMs = DurationMs(LoadBe32(fields + 12), LoadBe32(fields + 16));
}

// The video track's handler name sets or clears the mark; a meta track after a marked video track lists
// its chunks.
void MetaTrackFacts::ReadHandlers(const AtomHeader& moov) {
    uint64_t position = moov.payloadStart;
    for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
        const auto trak = ReadAtomHeader(m_file, position, moov.End());
        if (!trak) break;
        position = trak->End();
        if (!trak->Is("trak")) continue;
        const auto handler = ReadHandler(m_file, *trak);
        if (!handler) continue;
        Found("trak:" + FourCCText(handler->type));
        if (handler->Is("vide"))
            m_jtdMark = handler->payloadLength >= 29 && std::memcmp(handler->nameStart, "JTD_", 4) == 0;
        else if (handler->Is("meta") && m_jtdMark)
            ReadChunkTable(*trak);
    }
}

void MetaTrackFacts::ReadChunkTable(const AtomHeader& trak) {
    const auto stco = FindPath(m_file, {"mdia", "minf", "stbl", "stco"}, trak);
    if (!stco || stco->payloadLength < 8) return;
    const uint64_t table = stco->payloadStart;
    const uint64_t fileLength = m_file.GetLength();
    uint8_t head[8];
    m_file.ReadAt(table, head, sizeof head);
    // Only the entries the table really holds, and only those inside the file.
    uint64_t count = std::min<uint64_t>(LoadBe32(head + 4), (stco->payloadLength - 8) / 4);
    if (table + 8 >= fileLength) return;
    count = std::min<uint64_t>(count, (fileLength - table - 8) / 4);
    // Tracks can share or overlap their tables; all of them together still hold at most one entry per
    // 4 bytes of the file.
    const uint64_t room = fileLength / 4 > m_chunkEntries ? fileLength / 4 - m_chunkEntries : 0;
    count = std::min(count, room);
    m_chunkEntries += count;
    std::vector<uint8_t> offsets(size_t(count) * 4);
    m_file.ReadAt(table + 8, offsets.data(), offsets.size());
    auto& chunks = m_info.metaChunks;
    chunks.reserve(chunks.size() + count);
    for (uint64_t i = 0; i < count; ++i)
        chunks.push_back({int32_t(i), int64_t(LoadBe32(offsets.data() + i * 4))});
}

// The movie's creation time (UTC since 1904) through local calendar fields and back, as the camera's
// other kind reads its local start.
void MetaTrackFacts::ReadStartTime(const AtomHeader& moov) {
    const auto mvhd = FindChild(m_file, {"mvhd"}, moov);
    uint8_t fields[8];
    if (!mvhd || m_file.ReadAt(mvhd->payloadStart, fields, sizeof fields) < sizeof fields) return;
    const int64_t utc = int64_t(LoadBe32(fields + 4)) - kSeconds1904To1970;
    const auto local = LocalFieldsFromTime(utc);
    if (!local) throw ParseFailure{};
    const auto t = LocalTimeFromFields(*local);
    if (!t) throw ParseFailure{};
    m_info.startTime = *t;
}

// numerator / denominator; a zero denominator gives 0.
double Quotient(const uint8_t* p) {
    const int32_t num = int32_t(LoadLe32(p));
    const int32_t den = int32_t(LoadLe32(p + 4));
    return den == 0 ? 0.0 : double(num) / double(den);
}

// The UTC date and time a record gives its fix: hour, minute, second at 16 and day, month, year since 2000
// at 68, each a 32-bit integer; none when they do not form a date.
std::optional<int64_t> RecordUtcMs(const uint8_t* r) {
    const int32_t yearsSince2000 = int32_t(LoadLe32(r + 76));
    if (yearsSince2000 < 0 || yearsSince2000 > 999) return std::nullopt;
    const CalendarFields f{2000 + yearsSince2000,          int(int32_t(LoadLe32(r + 72))),
                           int(int32_t(LoadLe32(r + 68))), int(int32_t(LoadLe32(r + 16))),
                           int(int32_t(LoadLe32(r + 20))), int(int32_t(LoadLe32(r + 24)))};
    if (!CalendarFieldsValid(f)) return std::nullopt;
    return ((DaysFromCivil(f.year, f.month, f.day) * 24 + f.hour) * 60 + f.minute) * 60000 +
           int64_t(f.second) * 1000;
}

}  // namespace

bool TarvoMetaTrackReader::Recognises(const FileProbe& probe) const {
    return TarvoKindOf(probe) == TarvoKind::MetaTrack;
}

bool TarvoMetaTrackReader::ReadFacts(const RecordingFile& file, RecordingFacts& facts) const {
    try {
        return MetaTrackFacts(file, facts).Read();
    } catch (const ParseFailure&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

MetaChunkSample DecodeMetaChunk(const uint8_t* r) {
    MetaChunkSample out;
    if (r[32] != 0) {
        out.hasGps = true;
        out.gps.latitude = NmeaToDegrees(Quotient(r + 36));
        out.gps.longitude = NmeaToDegrees(Quotient(r + 44));
        const uint16_t kmh = uint16_t(int64_t(Quotient(r + 52) * 1.852));
        out.gps.speedKmh = int16_t(kmh > 4 ? kmh - 4 : 0);
        out.gps.headingHalf = r[80];
        out.gps.fixFlags = r[32];
    }
    if (LoadLe16(r + 6) != 0) {
        out.hasGsensor = true;
        out.gsensor = {int8_t(r[8]), int8_t(r[10]), int8_t(r[12])};
    }
    return out;
}

bool ReadMetaTrackSamples(RecordingFile& file, const std::string& path,
                          const std::vector<MetaChunkRef>& chunks, std::vector<GpsSample>& gps,
                          std::vector<GSensorSample>& gsensor) {
    if (!file.Open(path)) return false;
    uint8_t record[kMetaChunkSize];
    for (const MetaChunkRef& chunk : chunks) {
        // A record cut by the end of the file reads as zeros from there.
        file.ReadAt(chunk.offset < 0 ? file.GetLength() : uint64_t(chunk.offset), record, sizeof record);
        const MetaChunkSample s = DecodeMetaChunk(record);
        if (s.hasGps) gps.push_back(s.gps);
        if (s.hasGsensor) gsensor.push_back(s.gsensor);
    }
    file.Close();
    return true;
}

// The samples in chunk order, the GPS samples at the track's rate and the G-sensor samples at theirs,
// each counted over the samples present (as the player has always timed them).
bool TarvoMetaTrackReader::ReadTrack(const RecordingFile& file, const VideoInfo& info,
                                     TelemetryTrack& track) const {
    track = {};
    if (!file.IsOpen()) return false;
    track.gpsRateHz = GpsRate(info);
    track.startMs = info.startTime * 1000;
    std::vector<GSensorSample> readings;
    uint8_t record[kMetaChunkSize];
    for (const MetaChunkRef& chunk : info.metaChunks) {
        // A record cut by the end of the file reads as zeros from there.
        file.ReadAt(chunk.offset < 0 ? file.GetLength() : uint64_t(chunk.offset), record, sizeof record);
        const MetaChunkSample s = DecodeMetaChunk(record);
        if (s.hasGps) {
            GpsPoint p;
            p.timeMs = EvenSampleTimeMs(track.gps.size(), track.gpsRateHz);
            p.utcMs = RecordUtcMs(record);
            p.fix = (s.gps.fixFlags & kGpsFixValid) != 0;
            p.latitude = s.gps.latitude;
            p.longitude = s.gps.longitude;
            p.speedKmh = s.gps.speedKmh;
            p.headingDeg = HeadingDegrees(s.gps);
            track.gps.push_back(p);
            if (p.fix && p.utcMs && !track.clockOffsetFromUtcMs)
                track.clockOffsetFromUtcMs = track.startMs + int64_t(std::llround(p.timeMs)) - *p.utcMs;
        }
        if (s.hasGsensor) readings.push_back(s.gsensor);
    }
    SetAccelFromReadings(info, readings, track);
    return true;
}
