// MP4 and MOV recordings whose GPS lies in "freeGPS " boxes: listed by a "gps " index in moov (offset
// and size of each box), or, without one, found by walking the media data. The records' layouts are
// in FreeGpsRecords.h.
#pragma once

#include "telemetry/RecordingReader.h"

constexpr int kLayoutFreeGps = 2;

class FreeGpsReader : public RecordingReader {
public:
    const char* Name() const override { return "freegps"; }
    int Layout() const override { return kLayoutFreeGps; }
    bool Recognises(const FileProbe& probe) const override;
    // VideoInfo::gpsOffset/gpsSize: the "gps " index's payload; a size of 0 means the boxes are walked.
    bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const override;
    bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const override;
};
