/*
 * Holds the property checks the fuzz targets run on each input. CheckReaders opens the input as a
 * recording and compares three things: the registry's verdict, the reader that recognises the
 * file, and the camera's own parser. It then lets each registered reader read facts and a track.
 * CheckMetaChunks decodes every kMetaChunkSize-byte slice as a chunk record, then drives every
 * reader's ReadTrack with chunk and block places built from the input's own leading words. Both
 * end in CheckTrack, which bounds sample counts by the file size and requires finite,
 * non-decreasing times. Each returns the first broken rule as text, or an empty string.
 */
#include "fuzz/FuzzChecks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "telemetry/ByteOrder.h"
#include "telemetry/CTarvo3gpParser.h"
#include "telemetry/ReaderRegistry.h"

namespace {

// What any track read from `size` bytes must look like.
std::string CheckTrack(const TelemetryTrack& track, size_t size) {
    // Every sample takes at least a byte of the file (chunk entries share records, 4 bytes each).
    if (track.gps.size() > size || track.accel.size() > size) return "more samples than the file has bytes";
    // GPS times must be finite and never go back. Equal neighbours pass, so 1000, 1000, 1200 is
    // accepted while 1000, 900 fails.
    for (size_t i = 0; i < track.gps.size(); ++i) {
        const GpsPoint& p = track.gps[i];
        if (!std::isfinite(p.timeMs) || (i > 0 && p.timeMs < track.gps[i - 1].timeMs))
            return "GPS times not finite and in order";
        // Only positions that IsUsablePosition accepts are range-checked, so an unusable fix may
        // carry any latitude.
        if (IsUsablePosition(p) && (std::abs(p.latitude) > 90 || std::abs(p.longitude) > 180))
            return "a usable position out of range";
    }
    for (size_t i = 0; i < track.accel.size(); ++i)
        if (!std::isfinite(track.accel[i].timeMs) ||
            (i > 0 && track.accel[i].timeMs < track.accel[i - 1].timeMs))
            return "accelerometer times not finite and in order";
    // An empty string means no rule was broken.
    return {};
}

}  // namespace

// The data argument is not read; size is compared with the file size the readers report. A file
// that cannot be opened counts as no fault.
std::string CheckReaders(const std::string& path, const uint8_t*, size_t size) {
    RecordingFile file;
    if (!file.Open(path)) return {};
    RecordingFacts chosen;
    // ReadRecordingFacts returns 0 when it accepts the file. RecogniseRecording must then name a
    // reader with the same layout as the facts it chose.
    const int result = ReadRecordingFacts(file, chosen);
    const RecordingReader* recognised = RecogniseRecording(FileProbe(file));
    if (result == 0 && (!recognised || recognised->Layout() != chosen.info.layout))
        return "accepted with the layout of a reader that did not recognise the file";

    // The camera's own reader decides as the registry does, unless another family took the file.
    VideoInfo camera;
    CTarvo3gpParser parser;
    parser.SetVideoInfo(&camera);
    // The camera parser is compared only when the registry rejected the file or chose one of the
    // camera's two layouts. A file taken by another family with another layout is not held against
    // it.
    const bool cameraKind =
        result != 0 || chosen.info.layout == kLayoutBlocks || chosen.info.layout == kLayoutMetaTrack;
    // Both must accept or both reject. Accepted files must also agree on layout, start time and
    // the number of chunk entries.
    if (cameraKind && (parser.Parse(path) == 0) != (result == 0))
        return "the camera's reader and the registry disagree";
    if (cameraKind && result == 0 &&
        (camera.layout != chosen.info.layout || camera.startTime != chosen.info.startTime ||
         camera.metaChunks.size() != chosen.info.metaChunks.size()))
        return "the camera's reader and the registry found other facts";

    // Every family reads the file, recognised or not.
    for (const RecordingReader* reader : RecordingReaders()) {
        RecordingFacts facts;
        // A reader that declines the file is skipped. One that accepts must keep its own layout
        // and report the exact input size.
        if (!reader->ReadFacts(file, facts)) continue;
        const std::string name = std::string(reader->Name()) + ": ";
        if (facts.info.layout != reader->Layout()) return name + "accepted with another layout";
        if (facts.info.fileSize != size) return name + "accepted with a file size other than the file's";
        // Each chunk entry takes 4 bytes of the file.
        if (facts.info.metaChunks.size() > size / 4)
            return name + "more chunk entries than the file has room for";
        TelemetryTrack track;
        // An accepted file must also yield a track.
        if (!reader->ReadTrack(file, facts.info, track))
            return name + "accepted file whose track cannot be read";
        if (std::string fault = CheckTrack(track, size); !fault.empty()) return name + fault;
    }
    return {};
}

std::string CheckMetaChunks(const std::string& path, const uint8_t* data, size_t size) {
    // The last slice may be shorter than a record, and the rest of the record stays zero. With
    // 88-byte records, a 100-byte input gives a second record of 12 input bytes followed by zeros.
    for (size_t at = 0; at < size; at += kMetaChunkSize) {
        uint8_t record[kMetaChunkSize] = {};
        std::memcpy(record, data + at, std::min(kMetaChunkSize, size - at));
        const MetaChunkSample s = DecodeMetaChunk(record);
        // Each decoded record must set hasGps exactly when byte 32 is nonzero. It must set
        // hasGsensor exactly when the little-endian 16-bit word at offset 6 is nonzero.
        if (s.hasGps != (record[32] != 0)) return "GPS part decided other than by its status byte";
        if (s.hasGsensor != (LoadLe16(record + 6) != 0))
            return "G-sensor part decided other than by its flag";
    }

    // Places and sizes from the leading words: up to 64 signed chunk offsets (so that negative and far
    // offsets occur) and, from 16 bytes on, a GPS and a G-sensor block.
    VideoInfo info;
    // A fixed one-minute duration is given to every reader.
    info.durationMs = 60000;
    // Each offset is sign-extended: a leading word 0xFFFFFFF0 becomes offset -16 for chunk index
    // i. A 10-byte input gives only two offsets.
    for (size_t i = 0; i < 64 && 4 * i + 4 <= size; ++i)
        info.metaChunks.push_back({int32_t(i), int64_t(int32_t(LoadBe32(data + 4 * i)))});
    // The block fields reuse the first four words, so they overlap the first four chunk offsets.
    if (size >= 16) {
        info.gpsOffset = LoadBe32(data);
        info.gpsSize = LoadBe32(data + 4);
        info.gsensorOffset = LoadBe32(data + 8);
        info.gsensorSize = LoadBe32(data + 12);
    }
    RecordingFile file;
    // The path holds the input just written, so failing to open it here is a fault, unlike in
    // CheckReaders.
    if (!file.Open(path)) return "the file written for the input cannot be opened";
    for (const RecordingReader* reader : RecordingReaders()) {
        // Every reader gets the same places under its own layout, whatever the file holds, and
        // must still return a track.
        info.layout = reader->Layout();
        TelemetryTrack track;
        if (!reader->ReadTrack(file, info, track))
            return std::string(reader->Name()) + ": telemetry of an existing file not read";
        // Meta-track readers may yield at most one GPS and one accelerometer sample per chunk
        // entry.
        if (info.layout == kLayoutMetaTrack &&
            (track.gps.size() > info.metaChunks.size() || track.accel.size() > info.metaChunks.size()))
            return "more samples than chunks";
        // Block readers may yield no more samples than whole sample records fit in the input.
        if (info.layout == kLayoutBlocks &&
            (track.gps.size() * GpsSample::kSize > size || track.accel.size() * GSensorSample::kSize > size))
            return "more block samples than the file holds";
        if (std::string fault = CheckTrack(track, size); !fault.empty())
            return std::string(reader->Name()) + ": " + fault;
    }
    return {};
}
