#include "telemetry/MovSampleTable.h"

#include <algorithm>

#include "telemetry/ByteOrder.h"

namespace {

// A full box's table: its entry count, cut to the entries of entrySize bytes the payload holds.
struct Table {
    uint64_t start = 0;  // of the first entry
    uint64_t count = 0;
};

Table ReadTable(const RecordingFile& file, const AtomHeader& box, uint64_t headBytes, uint64_t entrySize) {
    uint8_t head[12] = {};
    if (box.payloadLength < headBytes) return {};
    file.ReadAt(box.payloadStart, head, size_t(headBytes));
    const uint64_t count = LoadBe32(head + headBytes - 4);
    return {box.payloadStart + headBytes, std::min(count, (box.payloadLength - headBytes) / entrySize)};
}

// The first n entries of a table, entrySize bytes each.
std::vector<uint8_t> ReadEntries(const RecordingFile& file, const Table& t, uint64_t entrySize, uint64_t n) {
    std::vector<uint8_t> bytes(size_t(n * entrySize));
    file.ReadAt(t.start, bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

std::vector<TrackSample> ReadTrackSamples(const RecordingFile& file, const AtomHeader& trak, size_t maxSamples) {
    std::vector<TrackSample> out;
    const auto mdhd = FindPath(file, {"mdia", "mdhd"}, trak);
    const auto stbl = FindPath(file, {"mdia", "minf", "stbl"}, trak);
    if (!mdhd || !stbl) return out;
    uint8_t mdhdFields[24] = {};  // version 1 holds 64-bit times before the time scale
    file.ReadAt(mdhd->payloadStart, mdhdFields, size_t(std::min<uint64_t>(sizeof mdhdFields, mdhd->payloadLength)));
    const uint32_t timeScale = mdhdFields[0] == 1 ? LoadBe32(mdhdFields + 20) : LoadBe32(mdhdFields + 12);
    const auto stsz = FindChild(file, {"stsz"}, *stbl);
    const auto stsc = FindChild(file, {"stsc"}, *stbl);
    const auto stco = FindChild(file, {"stco", "co64"}, *stbl);
    const auto stts = FindChild(file, {"stts"}, *stbl);
    if (!stsz || !stsc || !stco) return out;
    const bool wide = stco->Is("co64");
    const uint64_t fileLength = file.GetLength();
    // Every sample takes at least a byte of the file, so there are never more than the file's length.
    const uint64_t limit = std::min<uint64_t>(maxSamples, fileLength);

    uint8_t szHead[12] = {};
    if (stsz->payloadLength < 12) return out;
    file.ReadAt(stsz->payloadStart, szHead, sizeof szHead);
    const uint32_t fixedSize = LoadBe32(szHead + 4);
    uint64_t sampleCount = LoadBe32(szHead + 8);
    if (fixedSize == 0) sampleCount = std::min(sampleCount, (stsz->payloadLength - 12) / 4);
    sampleCount = std::min(sampleCount, limit);
    std::vector<uint8_t> sizes;
    if (fixedSize == 0) sizes = ReadEntries(file, {stsz->payloadStart + 12, sampleCount}, 4, sampleCount);

    const Table chunks = ReadTable(file, *stco, 8, wide ? 8 : 4);
    const uint64_t chunkCount = std::min(chunks.count, limit);
    const std::vector<uint8_t> chunkBytes = ReadEntries(file, chunks, wide ? 8 : 4, chunkCount);
    const Table runs = ReadTable(file, *stsc, 8, 12);
    const uint64_t runCount = std::min(runs.count, limit);
    const std::vector<uint8_t> runBytes = ReadEntries(file, runs, 12, runCount);
    Table times;
    std::vector<uint8_t> timeBytes;
    if (stts) {
        times = ReadTable(file, *stts, 8, 8);
        times.count = std::min(times.count, limit);
        timeBytes = ReadEntries(file, times, 8, times.count);
    }

    out.reserve(size_t(std::min<uint64_t>(sampleCount, 4096)));
    uint64_t run = 0, timeRun = 0, timeLeft = times.count ? LoadBe32(timeBytes.data()) : 0, ticks = 0;
    for (uint64_t chunk = 0; chunk < chunkCount && out.size() < sampleCount; ++chunk) {
        // The run in force: the last whose first chunk (counted from 1) is at or before this one.
        while (run + 1 < runCount && LoadBe32(runBytes.data() + (run + 1) * 12) <= chunk + 1) ++run;
        const uint64_t perChunk = runCount ? LoadBe32(runBytes.data() + run * 12 + 4) : 0;
        uint64_t at = wide ? LoadBe64(chunkBytes.data() + chunk * 8) : LoadBe32(chunkBytes.data() + chunk * 4);
        for (uint64_t k = 0; k < perChunk && out.size() < sampleCount; ++k) {
            const size_t i = out.size();
            const uint32_t size = fixedSize ? fixedSize : LoadBe32(sizes.data() + i * 4);
            TrackSample s;
            s.offset = at;
            s.size = size;
            s.timeMs = timeScale ? double(ticks) * 1000.0 / timeScale : 0;
            // The sample's duration: the time-to-sample run it falls in.
            while (timeRun < times.count && timeLeft == 0 && ++timeRun < times.count)
                timeLeft = LoadBe32(timeBytes.data() + timeRun * 8);
            if (timeRun < times.count && timeLeft > 0) {
                ticks += LoadBe32(timeBytes.data() + timeRun * 8 + 4);
                --timeLeft;
            }
            out.push_back(s);
            at += size;
        }
    }
    // Samples that do not lie inside the file are left out.
    std::erase_if(out, [fileLength](const TrackSample& s) {
        return s.offset > fileLength || s.size > fileLength - s.offset;
    });
    return out;
}
