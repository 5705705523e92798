// Recordings whose NMEA sentences lie in a QuickTime text track, or in a text file beside the video with
// the same base name (".nmea", ".gps", ".txt").
#pragma once

#include "telemetry/RecordingReader.h"

class NmeaTextReader : public RecordingReader {
public:
    const char* Name() const override { return "nmea-text"; }
    int Layout() const override { return kLayoutNmeaText; }
    bool Recognises(const FileProbe& probe) const override;
    bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const override;
    bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const override;
};
