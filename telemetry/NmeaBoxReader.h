// Recordings that keep NMEA text with "[milliseconds]" stamps and 10-byte accelerometer records in
// boxes inside a top-level "free" box ("gps " and "3gf ", with the start time in "sttm"), or in
// ".gps" and ".3gf" files beside the video.
#pragma once

#include <cstdint>
#include <vector>

#include "telemetry/RecordingReader.h"

class NmeaBoxReader : public RecordingReader {
public:
    const char* Name() const override { return "nmea-gps-box"; }
    int Layout() const override { return kLayoutNmeaBoxes; }
    bool Recognises(const FileProbe& probe) const override;
    bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const override;
    bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const override;
};

// One 10-byte accelerometer record: big-endian time (ms from the recording's start) and x, y, z in
// tenths of g; a time of 0xFFFFFFFF ends the records.
constexpr size_t kAccelRecordSize = 10;
constexpr uint32_t kAccelRecordsEnd = 0xFFFFFFFF;
// The records of a block as samples; stops at the end mark.
std::vector<AccelSample> AccelRecords(const uint8_t* data, size_t length);
