#include "telemetry/FreeGpsReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "telemetry/ByteOrder.h"
#include "telemetry/FreeGpsRecords.h"
#include "telemetry/MovFacts.h"

namespace {

constexpr int64_t kSeconds1904To1970 = 2082844800;
constexpr size_t kMaxFound = 64;
constexpr size_t kMaxBoxRead = 1 << 16;      // a box's first bytes read at most; the layouts need far fewer
constexpr uint64_t kBoxAlignment = 0x8000;   // cameras place the boxes in the media data on these bounds
constexpr int kAlignedLooks = 3;             // aligned places looked at when deciding what a file is
constexpr uint64_t kScanWindow = 1 << 20;
constexpr uint64_t kScanGiveUp = 20000000;   // media data searched this far for a first box

struct TopLevel {
    std::optional<AtomHeader> moov;
    std::vector<AtomHeader> media;  // mdat payloads and top-level boxes that may hold freeGPS
};

TopLevel WalkTopLevel(const RecordingFile& file, std::vector<std::string>* found) {
    TopLevel t;
    uint64_t position = 0;
    const uint64_t length = file.GetLength();
    for (size_t i = 0; i < FileProbe::kMaxTopLevel; ++i) {
        const auto h = ReadAtomHeader(file, position, length);
        if (!h) break;
        position = h->End();
        if (found && found->size() < kMaxFound) found->push_back(FourCCText(h->type));
        if (h->Is("moov") && !t.moov) t.moov = *h;
        else if (h->Is("mdat") || h->Is("free")) t.media.push_back(*h);
    }
    return t;
}

bool FreeGpsAt(const RecordingFile& file, uint64_t offset) {
    uint8_t head[12];
    return file.ReadAt(offset, head, sizeof head) == sizeof head && IsFreeGpsBox(head, sizeof head);
}

// The index's entries: offset and size of each box, as many as the payload holds.
std::vector<std::pair<uint64_t, uint64_t>> ReadIndex(const RecordingFile& file, uint64_t at, uint64_t length) {
    std::vector<std::pair<uint64_t, uint64_t>> entries;
    if (length < 8) return entries;
    uint8_t head[8];
    if (file.ReadAt(at, head, sizeof head) < sizeof head) return entries;
    const uint64_t fileLength = file.GetLength();
    if (at >= fileLength) return entries;
    length = std::min(length, fileLength - at);
    if (length < 8) return entries;
    const uint64_t count = std::min<uint64_t>(LoadBe32(head + 4), (length - 8) / 8);
    std::vector<uint8_t> table(size_t(count) * 8);
    table.resize(file.ReadAt(at + 8, table.data(), table.size()) / 8 * 8);
    for (size_t i = 0; i + 8 <= table.size(); i += 8)
        entries.emplace_back(LoadBe32(table.data() + i), LoadBe32(table.data() + i + 4));
    return entries;
}

// Whether the media data shows a freeGPS box where cameras put the first: at its start or on one of the
// first aligned places in it.
bool MediaStartsWithFreeGps(const RecordingFile& file, const AtomHeader& box) {
    if (box.Is("free")) return FreeGpsAt(file, box.offset);
    if (FreeGpsAt(file, box.payloadStart)) return true;
    uint64_t aligned = (box.payloadStart + kBoxAlignment - 1) / kBoxAlignment * kBoxAlignment;
    for (int i = 0; i < kAlignedLooks && aligned + 12 <= box.End(); ++i, aligned += kBoxAlignment)
        if (FreeGpsAt(file, aligned)) return true;
    return false;
}

// One box at `offset` of `size` bytes (its size field), read and decoded; none when it does not lie in
// the file.
std::optional<FreeGpsBlock> ReadBox(const RecordingFile& file, uint64_t offset, uint64_t size, bool indexed,
                                    std::vector<uint8_t>& buffer) {
    const uint64_t length = file.GetLength();
    if (size < 12 || offset > length || size > length - offset) return std::nullopt;
    buffer.resize(size_t(std::min<uint64_t>(size, kMaxBoxRead)));
    if (file.ReadAt(offset, buffer.data(), buffer.size()) < buffer.size()) return std::nullopt;
    if (!IsFreeGpsBox(buffer.data(), buffer.size())) return std::nullopt;
    return indexed ? DecodeIndexedFreeGps(buffer.data(), buffer.size())
                   : DecodeWalkedFreeGps(buffer.data(), buffer.size());
}

// Searches a stretch of the file for boxes: the eight characters after a size whose first and last
// bytes are zero (boxes under 16 MiB in whole 256-byte steps, as cameras write them).
void WalkStretch(const RecordingFile& file, uint64_t begin, uint64_t end, std::vector<FreeGpsBlock>& blocks) {
    std::vector<uint8_t> window, box;
    uint64_t at = begin;  // where the window starts
    bool any = false;
    while (at + 12 <= end) {
        if (!any && at - begin > kScanGiveUp) return;
        window.resize(size_t(std::min<uint64_t>(kScanWindow, end - at)));
        if (file.ReadAt(at, window.data(), window.size()) < window.size()) return;
        const uint8_t* p = window.data();
        const size_t n = window.size();
        uint64_t resume = n > 11 ? n - 11 : n;  // from the window's start: where the next window begins
        for (size_t i = 4; i + 8 <= n;) {
            const void* hit = std::memchr(p + i, 'f', n - i - 7);
            if (!hit) break;
            i = size_t(static_cast<const uint8_t*>(hit) - p);
            const uint64_t size = LoadBe32(p + i - 4);
            if (std::memcmp(p + i, "freeGPS ", 8) != 0 || p[i - 4] != 0 || p[i - 1] != 0 || size < 12) {
                ++i;
                continue;
            }
            const uint64_t boxAt = at + i - 4;
            if (auto b = ReadBox(file, boxAt, std::min(size, end - boxAt), false, box)) {
                blocks.push_back(std::move(*b));
                any = true;
            }
            // On after the box: in this window while it lasts, else from the next one.
            const uint64_t after = boxAt + size - at;
            resume = std::max(resume, after);
            if (after + 4 >= n) break;
            i = size_t(after) + 4;
        }
        at += std::max<uint64_t>(resume, 1);
    }
}

// The smallest usual full scale that holds every reading.
double FullScale(const std::vector<AccelSample>& samples) {
    double most = 0;
    for (const AccelSample& s : samples)
        for (double v : {s.x, s.y, s.z})
            if (std::isfinite(v)) most = std::max(most, std::abs(v));
    for (double scale : {2.0, 4.0, 8.0, 16.0})
        if (most <= scale) return scale;
    return std::ceil(most);
}

}  // namespace

bool FreeGpsReader::Recognises(const FileProbe& probe) const {
    bool moov = false, mdat = false;
    for (const AtomHeader& h : probe.topLevel) {
        moov = moov || h.Is("moov");
        mdat = mdat || h.Is("mdat");
    }
    return moov && mdat;
}

bool FreeGpsReader::ReadFacts(const RecordingFile& file, RecordingFacts& facts) const {
    try {
        RecordingFacts out;
        out.listFound = facts.listFound;
        const TopLevel top = WalkTopLevel(file, out.listFound ? &out.found : nullptr);
        if (!top.moov) return false;
        VideoInfo& info = out.info;
        const AtomHeader& moov = *top.moov;
        if (const auto index = FindChild(file, {"gps "}, moov)) {
            const auto entries = ReadIndex(file, index->payloadStart, std::min<uint64_t>(index->payloadLength, 16));
            if (!entries.empty() && FreeGpsAt(file, entries.front().first)) {
                info.gpsOffset = index->payloadStart;
                info.gpsSize = uint32_t(std::min<uint64_t>(index->payloadLength, UINT32_MAX));
                if (out.listFound) out.found.push_back("moov:gps ");
            }
        }
        if (info.gpsSize == 0) {
            bool walked = false;
            for (const AtomHeader& h : top.media)
                if ((walked = MediaStartsWithFreeGps(file, h))) break;
            if (!walked) return false;
            if (out.listFound) out.found.push_back("freeGPS");
        }
        if (const auto mvhd = FindChild(file, {"mvhd"}, moov)) {
            uint8_t fields[20];
            if (file.ReadAt(mvhd->payloadStart, fields, sizeof fields) == sizeof fields && fields[0] == 0) {
                const int64_t created = int64_t(LoadBe32(fields + 4));
                if (created > kSeconds1904To1970) info.startTime = created - kSeconds1904To1970;
                info.durationMs = DurationMs(LoadBe32(fields + 12), LoadBe32(fields + 16));
            }
        }
        if (const auto size = ReadPictureSize(file, moov, {"avc1", "hvc1", "hev1", "avc3", "mp4v", "jpeg"})) {
            info.width = size->width;
            info.height = size->height;
        }
        info.fileSize = file.GetLength();
        info.layout = kLayoutFreeGps;
        facts = std::move(out);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool FreeGpsReader::ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const {
    track = {};
    if (!file.IsOpen()) return false;
    try {
        std::vector<FreeGpsBlock> blocks;
        if (info.gpsSize > 0) {
            // Boxes follow one another through the file; an entry that goes back or into the box before
            // it is passed over, so the boxes read never add up to more than the file.
            std::vector<uint8_t> buffer;
            uint64_t done = 0;
            for (const auto& [offset, size] : ReadIndex(file, info.gpsOffset, info.gpsSize)) {
                std::optional<FreeGpsBlock> b;
                if (offset >= done) b = ReadBox(file, offset, size, true, buffer);
                if (b) done = offset + size;
                blocks.push_back(b ? std::move(*b) : FreeGpsBlock{});
            }
        } else {
            for (const AtomHeader& h : WalkTopLevel(file, nullptr).media) {
                if (h.Is("free")) WalkStretch(file, h.offset, h.End(), blocks);
                else WalkStretch(file, h.payloadStart, h.End(), blocks);
            }
        }
        track.startMs = info.startTime * 1000;
        if (blocks.empty()) return true;
        // Cameras write one box a second or so: the boxes spread evenly over the recording, the fixes of a
        // box evenly over its share.
        const double seconds = info.durationMs / 1000.0;
        const double perSecond =
            seconds > 0 ? std::max(1.0, std::round(double(blocks.size()) / seconds)) : 1.0;
        const double blockMs = 1000.0 / perSecond;
        bool onePerBlock = true, accelEverywhere = true;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const auto& fixes = blocks[i].fixes;
            const double blockStart = EvenSampleTimeMs(i, perSecond);
            if (fixes.empty()) {
                GpsPoint none;
                none.timeMs = blockStart;
                track.gps.push_back(none);
                accelEverywhere = false;
                continue;
            }
            onePerBlock = onePerBlock && fixes.size() == 1;
            for (size_t j = 0; j < fixes.size(); ++j) {
                const FreeGpsFix& f = fixes[j];
                GpsPoint p;
                p.timeMs = j == 0 ? blockStart : blockStart + blockMs * double(j) / double(fixes.size());
                p.utcMs = f.utcMs;
                p.fix = f.valid;
                p.latitude = f.latitude;
                p.longitude = f.longitude;
                p.altitudeM = f.altitudeM;
                p.speedKmh = f.speedKmh.value_or(0);
                p.headingDeg = f.headingDeg.value_or(0);
                track.gps.push_back(p);
                if (f.accelG) track.accel.push_back({p.timeMs, (*f.accelG)[0], (*f.accelG)[1], (*f.accelG)[2]});
                else accelEverywhere = false;
                if (p.fix && p.utcMs && !track.clockOffsetFromUtcMs)
                    track.clockOffsetFromUtcMs = track.startMs + int64_t(std::llround(p.timeMs)) - *p.utcMs;
            }
        }
        track.gpsRateHz = onePerBlock ? perSecond : 0;
        track.accelRateHz = onePerBlock && accelEverywhere ? perSecond : 0;
        if (!track.accel.empty()) track.accelRangeG = FullScale(track.accel);
        return true;
    } catch (const std::bad_alloc&) {
        track = {};
        return false;
    }
}
