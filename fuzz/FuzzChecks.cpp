#include "fuzz/FuzzChecks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "telemetry/ByteOrder.h"
#include "telemetry/CTarvo3gpParser.h"
#include "telemetry/GoProReader.h"
#include "telemetry/NmeaBoxReader.h"
#include "telemetry/NmeaSentence.h"
#include "telemetry/ReaderRegistry.h"

namespace {

// What any track read from `size` bytes must look like.
std::string CheckTrack(const TelemetryTrack& track, size_t size) {
    // Every sample takes at least a byte of the file (chunk entries share records, 4 bytes each).
    if (track.gps.size() > size || track.accel.size() > size) return "more samples than the file has bytes";
    for (size_t i = 0; i < track.gps.size(); ++i) {
        const GpsPoint& p = track.gps[i];
        if (!std::isfinite(p.timeMs) || (i > 0 && p.timeMs < track.gps[i - 1].timeMs))
            return "GPS times not finite and in order";
        if (IsUsablePosition(p) && (std::abs(p.latitude) > 90 || std::abs(p.longitude) > 180))
            return "a usable position out of range";
    }
    for (size_t i = 0; i < track.accel.size(); ++i)
        if (!std::isfinite(track.accel[i].timeMs) ||
            (i > 0 && track.accel[i].timeMs < track.accel[i - 1].timeMs))
            return "accelerometer times not finite and in order";
    return {};
}

}  // namespace

std::string CheckReaders(const std::string& path, const uint8_t*, size_t size) {
    RecordingFile file;
    if (!file.Open(path)) return {};
    RecordingFacts chosen;
    const int result = ReadRecordingFacts(file, chosen);
    RecordingFacts again;
    const RecordingReader* accepted = AcceptRecording(file, again);
    if ((result == 0) != (accepted != nullptr)) return "the registry decided twice otherwise";
    if (accepted && (!accepted->Recognises(FileProbe(file)) || accepted->Layout() != chosen.info.layout))
        return "accepted by a reader that did not recognise the file, or with another layout";
    // No family asked before the one that took the file would have accepted it.
    for (const RecordingReader* reader : RecordingReaders()) {
        if (reader == accepted) break;
        RecordingFacts earlier;
        if (reader->Recognises(FileProbe(file)) && reader->ReadFacts(file, earlier))
            return "taken by a family asked after one that accepts it";
    }

    // The camera's own reader decides as the registry does, unless another family took the file.
    VideoInfo camera;
    CTarvo3gpParser parser;
    parser.SetVideoInfo(&camera);
    const bool cameraKind =
        result != 0 || chosen.info.layout == kLayoutBlocks || chosen.info.layout == kLayoutMetaTrack;
    if (cameraKind && (parser.Parse(path) == 0) != (result == 0))
        return "the camera's reader and the registry disagree";
    if (cameraKind && result == 0 &&
        (camera.layout != chosen.info.layout || camera.startTime != chosen.info.startTime ||
         camera.metaChunks.size() != chosen.info.metaChunks.size()))
        return "the camera's reader and the registry found other facts";

    // Every family reads the file, recognised or not.
    for (const RecordingReader* reader : RecordingReaders()) {
        RecordingFacts facts;
        if (!reader->ReadFacts(file, facts)) continue;
        const std::string name = std::string(reader->Name()) + ": ";
        if (facts.info.layout != reader->Layout()) return name + "accepted with another layout";
        if (facts.info.fileSize != size) return name + "accepted with a file size other than the file's";
        // Each chunk entry takes 4 bytes of the file.
        if (facts.info.metaChunks.size() > size / 4)
            return name + "more chunk entries than the file has room for";
        TelemetryTrack track;
        if (!reader->ReadTrack(file, facts.info, track))
            return name + "accepted file whose track cannot be read";
        if (std::string fault = CheckTrack(track, size); !fault.empty()) return name + fault;
    }
    return {};
}

std::string CheckMetaChunks(const std::string& path, const uint8_t* data, size_t size) {
    for (size_t at = 0; at < size; at += kMetaChunkSize) {
        uint8_t record[kMetaChunkSize] = {};
        std::memcpy(record, data + at, std::min(kMetaChunkSize, size - at));
        const MetaChunkSample s = DecodeMetaChunk(record);
        if (s.hasGps != (record[32] != 0)) return "GPS part decided other than by its status byte";
        if (s.hasGsensor != (LoadLe16(record + 6) != 0))
            return "G-sensor part decided other than by its flag";
    }

    // Places and sizes from the leading words: up to 64 signed chunk offsets (so that negative and far
    // offsets occur) and, from 16 bytes on, a GPS and a G-sensor block.
    VideoInfo info;
    info.durationMs = 60000;
    for (size_t i = 0; i < 64 && 4 * i + 4 <= size; ++i)
        info.metaChunks.push_back({int32_t(i), int64_t(int32_t(LoadBe32(data + 4 * i)))});
    if (size >= 16) {
        info.gpsOffset = LoadBe32(data);
        info.gpsSize = LoadBe32(data + 4);
        info.gsensorOffset = LoadBe32(data + 8);
        info.gsensorSize = LoadBe32(data + 12);
    }
    RecordingFile file;
    if (!file.Open(path)) return "the file written for the input cannot be opened";
    for (const RecordingReader* reader : RecordingReaders()) {
        info.layout = reader->Layout();
        TelemetryTrack track;
        if (!reader->ReadTrack(file, info, track))
            return std::string(reader->Name()) + ": telemetry of an existing file not read";
        if (info.layout == kLayoutMetaTrack &&
            (track.gps.size() > info.metaChunks.size() || track.accel.size() > info.metaChunks.size()))
            return "more samples than chunks";
        if (info.layout == kLayoutBlocks &&
            (track.gps.size() * GpsSample::kSize > size || track.accel.size() * GSensorSample::kSize > size))
            return "more block samples than the file holds";
        if (std::string fault = CheckTrack(track, size); !fault.empty())
            return std::string(reader->Name()) + ": " + fault;
    }
    return {};
}

std::string CheckGpmfPayload(const uint8_t* data, size_t size) {
    TelemetryTrack track;
    DecodeGpmfPayload(data, size, 2000, 1000, track);
    if (std::string fault = CheckTrack(track, size); !fault.empty()) return "GPMF payload: " + fault;
    for (const GpsPoint& p : track.gps)
        if (p.timeMs < 2000 || p.timeMs >= 3000) return "GPMF payload: a fix outside the payload's span";
    for (const AccelSample& a : track.accel)
        if (a.timeMs < 2000 || a.timeMs >= 3000) return "GPMF payload: a reading outside the payload's span";
    return {};
}

std::string CheckNmeaText(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    NmeaLogParser whole, pieces;
    whole.Feed(text, size);
    whole.Finish();
    const size_t piece = size > 0 ? size_t(data[0] % 61) + 1 : 1;
    for (size_t at = 0; at < size; at += piece) pieces.Feed(text + at, std::min(piece, size - at));
    pieces.Finish();
    if (whole.Fixes().size() != pieces.Fixes().size() || whole.Sentences() != pieces.Sentences())
        return "the text read in pieces gave other fixes";
    // The shortest sentence that parses ("$GPGGA," and nine more fields) takes more than 16 bytes.
    if (whole.Fixes().size() > size / 16) return "more fixes than the text has room for";
    for (size_t i = 0; i < whole.Fixes().size(); ++i) {
        const NmeaFix& a = whole.Fixes()[i];
        const NmeaFix& b = pieces.Fixes()[i];
        if (a.utcMs != b.utcMs || a.stampMs != b.stampMs || a.latitude != b.latitude || a.longitude != b.longitude)
            return "a fix read in pieces differs";
        if (a.hasPosition && (std::abs(a.latitude) > 90 || std::abs(a.longitude) > 180 || !std::isfinite(a.speedKmh)))
            return "a position out of range";
        if (a.timeOfDayMs < 0 || a.timeOfDayMs > 86400000) return "a time of day out of range";
    }
    const std::vector<AccelSample> records = AccelRecords(data, size);
    if (records.size() > size / kAccelRecordSize) return "more accelerometer records than the bytes hold";
    return {};
}
