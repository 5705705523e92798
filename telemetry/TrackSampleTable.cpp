#include "telemetry/TrackSampleTable.h"

#include <algorithm>

#include "telemetry/ByteOrder.h"

namespace {

// A table box is read whole up to this size (16 million 4-byte entries).
constexpr uint64_t kMaxTableBytes = 64ull << 20;
// The most samples taken from one track: an hour at several hundred samples per second.
constexpr uint64_t kMaxSamples = 1u << 20;

// The payload of a full box (version and flags first), cut at kMaxTableBytes.
std::vector<uint8_t> ReadBox(const RecordingFile& file, const std::optional<AtomHeader>& box) {
    std::vector<uint8_t> bytes;
    if (!box) return bytes;
    bytes.resize(size_t(std::min(box->payloadLength, kMaxTableBytes)));
    bytes.resize(file.ReadAt(box->payloadStart, bytes.data(), bytes.size()));
    return bytes;
}

// The entry count a table claims, held to the entries of `entrySize` bytes that follow `headerSize`.
uint64_t EntryCount(const std::vector<uint8_t>& box, size_t headerSize, size_t entrySize) {
    if (box.size() < headerSize) return 0;
    return std::min<uint64_t>(LoadBe32(box.data() + headerSize - 4), (box.size() - headerSize) / entrySize);
}

uint32_t MediaTimeScale(const RecordingFile& file, const AtomHeader& trak) {
    const auto mdhd = FindPath(file, {"mdia", "mdhd"}, trak);
    uint8_t fields[24] = {};
    if (!mdhd || file.ReadAt(mdhd->payloadStart, fields, sizeof fields) < 16) return 0;
    return fields[0] == 1 ? LoadBe32(fields + 20) : LoadBe32(fields + 12);
}

}  // namespace

TrackSampleTable ReadTrackSamples(const RecordingFile& file, const AtomHeader& trak) {
    TrackSampleTable table;
    table.timeScale = MediaTimeScale(file, trak);
    const auto stbl = FindPath(file, {"mdia", "minf", "stbl"}, trak);
    if (!stbl) return table;
    const std::vector<uint8_t> stsz = ReadBox(file, FindChild(file, {"stsz"}, *stbl));
    const std::vector<uint8_t> stsc = ReadBox(file, FindChild(file, {"stsc"}, *stbl));
    const std::vector<uint8_t> stts = ReadBox(file, FindChild(file, {"stts"}, *stbl));
    const auto offsetsBox = FindChild(file, {"stco", "co64"}, *stbl);
    const std::vector<uint8_t> offsets = ReadBox(file, offsetsBox);
    if (stsz.size() < 12 || offsets.empty()) return table;

    const uint32_t uniformSize = LoadBe32(stsz.data() + 4);
    uint64_t sampleCount = LoadBe32(stsz.data() + 8);
    if (uniformSize == 0) sampleCount = std::min<uint64_t>(sampleCount, (stsz.size() - 12) / 4);
    // Every sample takes at least a byte of the file, or (all of size 0) nothing worth reading.
    sampleCount = std::min({sampleCount, file.GetLength(), kMaxSamples});
    const bool wide = offsetsBox->Is("co64");
    const uint64_t chunkCount = EntryCount(offsets, 8, wide ? 8 : 4);
    const uint64_t runCount = EntryCount(stsc, 8, 12);
    const uint64_t timeCount = EntryCount(stts, 8, 8);

    uint64_t sample = 0, run = 0, timeEntry = 0, timeLeft = 0, ticks = 0;
    uint32_t delta = 0;
    for (uint64_t chunk = 0; chunk < chunkCount && sample < sampleCount; ++chunk) {
        // The run in force: the last whose first chunk (counted from 1) is at or before this one.
        while (run + 1 < runCount && LoadBe32(stsc.data() + 8 + (run + 1) * 12) <= chunk + 1) ++run;
        if (runCount == 0) break;
        const uint64_t perChunk = LoadBe32(stsc.data() + 8 + run * 12 + 4);
        uint64_t at = wide ? LoadBe64(offsets.data() + 8 + chunk * 8) : LoadBe32(offsets.data() + 8 + chunk * 4);
        for (uint64_t i = 0; i < perChunk && sample < sampleCount; ++i, ++sample) {
            while (timeLeft == 0 && timeEntry < timeCount) {
                timeLeft = LoadBe32(stts.data() + 8 + timeEntry * 8);
                delta = LoadBe32(stts.data() + 8 + timeEntry * 8 + 4);
                ++timeEntry;
            }
            if (timeLeft == 0) delta = 0;
            else --timeLeft;
            const uint32_t size = uniformSize ? uniformSize : LoadBe32(stsz.data() + 12 + sample * 4);
            if (at <= file.GetLength() && size <= file.GetLength() - at)
                table.samples.push_back({at, size, ticks, delta});
            ticks += delta;
            at += size;
        }
    }
    return table;
}
