#include "telemetry/TarvoAtomReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "telemetry/ByteOrder.h"
#include "telemetry/LocalTime.h"
#include "telemetry/MovFacts.h"
#include "telemetry/TarvoCamera.h"

namespace {

constexpr size_t kMaxFound = 64;
// GPS records looked through for the first date: hours of track at any rate the camera writes, and a
// bound on what a block over a hole of a huge file can cost.
constexpr uint64_t kMaxDatedSearch = 65536;

// Raised for what the reader treats as a broken file: a date that cannot be converted.
struct ParseFailure {};

int64_t LocalTimeOrFail(const CalendarFields& f) {
    const auto t = LocalTimeFromFields(f);
    if (!t) throw ParseFailure{};
    return *t;
}

// The top-level walk; moov's children are walked as top-level atoms.
class AtomKindFacts {
public:
    AtomKindFacts(const RecordingFile& file, RecordingFacts& facts) : m_file(file), m_facts(facts) {}
    bool Read();

private:
    void ReadGpsBlock(const AtomHeader& gps0);
    void ReadIdit(const AtomHeader& idit);
    void ReadSkip(const AtomHeader& skip);
    void ReadMoov(const AtomHeader& moov);

    const RecordingFile& m_file;
    RecordingFacts& m_facts;
    VideoInfo& m_info = m_facts.info;
    bool m_startFound = false;
    bool m_skipEndsInZero = false;
};

bool AtomKindFacts::Read() {
    const uint64_t length = m_file.GetLength();
    const auto first = ReadAtomHeader(m_file, 0, length);
    if (!first || !first->Is("ftyp")) return false;
    if (m_facts.listFound) m_facts.found.push_back("ftyp");
    uint64_t position = first->End();
    for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
        const auto h = ReadAtomHeader(m_file, position, length);
        if (!h) break;
        if (m_facts.listFound && m_facts.found.size() < kMaxFound) m_facts.found.push_back(FourCCText(h->type));
        position = h->End();
        if (h->Is("gps0")) {
            m_info.gpsOffset = h->payloadStart;
            m_info.gpsSize = uint32_t(std::min<uint64_t>(h->payloadLength, UINT32_MAX));
            ReadGpsBlock(*h);
            // The walk goes on right after the last whole record.
            position = h->payloadStart + GpsSample::kSize * (h->payloadLength / GpsSample::kSize);
        } else if (h->Is("IDIT")) {
            ReadIdit(*h);
        } else if (h->Is("gsea") || h->Is("gpsa")) {
            uint8_t attr[4] = {};
            m_file.ReadAt(h->payloadStart, attr, size_t(std::min<uint64_t>(4, h->payloadLength)));
            std::memcpy(h->Is("gsea") ? m_info.gsensorAttr : m_info.gpsAttr, attr, 4);
        } else if (h->Is("gsen")) {
            m_info.gsensorOffset = h->payloadStart;
            m_info.gsensorSize = uint32_t(std::min<uint64_t>(h->payloadLength, UINT32_MAX));
            position = h->payloadStart + GSensorSample::kSize * (h->payloadLength / GSensorSample::kSize);
        } else if (h->Is("skip")) {
            ReadSkip(*h);
        } else if (h->Is("moov")) {
            ReadMoov(*h);
            position = h->payloadStart;  // its children are walked as top-level atoms
        }
    }
    if (!m_startFound) m_info.startTime = 0;
    if (m_info.width == 0 || m_info.height == 0 || m_info.durationMs == 0 || !m_skipEndsInZero) return false;
    m_info.fileSize = length;
    m_info.layout = kLayoutBlocks;
    return true;
}

void AtomKindFacts::ReadGpsBlock(const AtomHeader& gps0) {
    // A "gps0" met before "gpsa" has no rate yet: it is taken as one sample per second.
    const uint32_t rate = m_info.gpsAttr[0] ? m_info.gpsAttr[0] : 1;
    const uint64_t records = std::min(gps0.payloadLength / GpsSample::kSize, kMaxDatedSearch);
    constexpr uint64_t kBatch = 128;
    uint8_t batch[kBatch * GpsSample::kSize];
    for (uint64_t first = 0; first < records && !m_startFound; first += kBatch) {
        const uint64_t count = std::min(kBatch, records - first);
        m_file.ReadAt(gps0.payloadStart + first * GpsSample::kSize, batch, size_t(count * GpsSample::kSize));
        for (uint64_t k = 0; k < count && !m_startFound; ++k) {
            const uint8_t* r = batch + k * GpsSample::kSize;
            if (r[22] == 0) continue;
            const CalendarFields f{2000 + r[22], r[23], r[24], r[25], r[26], r[27]};
            if (!CalendarFieldsValid(f)) continue;
            m_info.startTime = LocalTimeOrFail(f) - int64_t((first + k) / rate);
            m_startFound = true;
        }
    }
}

void AtomKindFacts::ReadIdit(const AtomHeader& idit) {
    m_startFound = true;
    char text[64] = {};
    // Longer texts are cut at 63 characters.
    m_file.ReadAt(idit.payloadStart, text, size_t(std::min<uint64_t>(idit.payloadLength, sizeof text - 1)));
    CalendarFields f;
    std::sscanf(text, "%04d-%02d-%02d %02d:%02d:%02d", &f.year, &f.month, &f.day, &f.hour, &f.minute,
                &f.second);
    if (f.year < 1900 || !CalendarFieldsValid(f)) {
        m_startFound = false;
        return;
    }
    m_info.startTime = LocalTimeOrFail(f);
}

void AtomKindFacts::ReadSkip(const AtomHeader& skip) {
    uint8_t last = 1;
    // An empty payload has no 0 to end in.
    m_skipEndsInZero = skip.payloadLength > 0 && m_file.ReadAt(skip.End() - 1, &last, 1) == 1 && last == 0;
}

void AtomKindFacts::ReadMoov(const AtomHeader& moov) {
    const auto mdhd = FindPath(m_file, {"trak", "mdia", "mdhd"}, moov);
    uint8_t fields[20];
    if (mdhd && m_file.ReadAt(mdhd->payloadStart, fields, sizeof fields) == sizeof fields)
        m_info.durationMs = DurationMs(LoadBe32(fields + 12), LoadBe32(fields + 16));
    if (const auto size = ReadPictureSize(m_file, moov, {"avc1"})) {
        m_info.width = size->width;
        m_info.height = size->height;
    }
}

// The block at offset/size when it lies inside the file, else nothing.
std::vector<uint8_t> ReadBlock(const RecordingFile& file, uint64_t offset, uint32_t size) {
    if (size == 0 || offset > file.GetLength() || size > file.GetLength() - offset) return {};
    std::vector<uint8_t> block(size);
    file.ReadAt(offset, block.data(), block.size());
    return block;
}

// A stored ddmm.mmmm value in decimal degrees. The camera marks a missing position with values of 200
// degrees and more, which land outside the range any position has and so fail the position rule.
double BlockDegrees(double ddmm) { return NmeaToDegrees(ddmm); }

}  // namespace

bool TarvoAtomReader::Recognises(const FileProbe& probe) const {
    return TarvoKindOf(probe) == TarvoKind::Atoms;
}

bool TarvoAtomReader::ReadFacts(const RecordingFile& file, RecordingFacts& facts) const {
    try {
        return AtomKindFacts(file, facts).Read();
    } catch (const ParseFailure&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Whole records of the blocks, file order: GPS samples at the track's rate, G-sensor samples at theirs.
// The records' own date and time are the camera's local time, not UTC, so the samples carry none.
bool TarvoAtomReader::ReadTrack(const RecordingFile& file, const VideoInfo& info,
                                TelemetryTrack& track) const {
    track = {};
    if (!file.IsOpen()) return false;
    track.gpsRateHz = GpsRate(info);
    track.startMs = info.startTime * 1000;
    for (const GpsSample& s : GpsSamplesFromBlock(ReadBlock(file, info.gpsOffset, info.gpsSize))) {
        GpsPoint p;
        p.timeMs = EvenSampleTimeMs(track.gps.size(), track.gpsRateHz);
        p.fix = (s.fixFlags & kGpsFixValid) != 0;
        p.latitude = BlockDegrees(s.latitude);
        p.longitude = BlockDegrees(s.longitude);
        p.altitudeM = s.altitude;
        p.speedKmh = s.speedKmh;
        p.headingDeg = HeadingDegrees(s);
        track.gps.push_back(p);
    }
    const std::vector<GSensorSample> readings =
        GSensorSamplesFromBlock(ReadBlock(file, info.gsensorOffset, info.gsensorSize));
    SetAccelFromReadings(info, readings, track);
    return true;
}
