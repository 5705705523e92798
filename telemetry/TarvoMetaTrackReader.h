// The camera's meta-track kind: telemetry in the chunks of a timed-metadata track, one 88-byte record
// per chunk; recognised by a video track whose handler name begins with "JTD_".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "telemetry/RecordingReader.h"

class TarvoMetaTrackReader : public RecordingReader {
public:
    const char* Name() const override { return "tarvo-meta-track"; }
    int Layout() const override { return kLayoutMetaTrack; }
    bool Recognises(const FileProbe& probe) const override;
    bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const override;
    bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const override;
};

constexpr size_t kMetaChunkSize = 88;

// One 88-byte chunk record decoded; the flags say which parts it holds. Positions in decimal degrees,
// speed in km/h after the camera's conversion from knots.
struct MetaChunkSample {
    bool hasGps = false;
    bool hasGsensor = false;
    GpsSample gps;
    GSensorSample gsensor;
};
MetaChunkSample DecodeMetaChunk(const uint8_t* record88);

// Decodes the chunk records of a meta-track recording and appends the samples present in each, as the
// camera stores them. False (nothing appended) when the file cannot be opened. The arrays are not cleared.
bool ReadMetaTrackSamples(RecordingFile& file, const std::string& path,
                          const std::vector<MetaChunkRef>& chunks, std::vector<GpsSample>& gps,
                          std::vector<GSensorSample>& gsensor);
