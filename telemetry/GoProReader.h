// GoPro's action cameras: telemetry in a timed-metadata track whose sample entry is "gpmd", each sample
// a payload of key-length-value items (GpmfKlv.h): DEVC devices holding STRM streams of GPS5 or GPS9
// fixes (with SCAL, GPSU, GPSF, GPSP) and ACCL accelerometer readings at their own rates. A stream's
// samples are spread evenly over the time span the track's sample table gives its payload.
#pragma once

#include "telemetry/RecordingReader.h"

constexpr int kLayoutGoPro = 3;

class GoProReader : public RecordingReader {
public:
    const char* Name() const override { return "gopro-gpmf"; }
    int Layout() const override { return kLayoutGoPro; }
    // Boxes with ftyp first and a moov: whether the moov holds a gpmd track is for ReadFacts.
    bool Recognises(const FileProbe& probe) const override;
    // Facts of a file whose moov holds a gpmd track; the track's "trak" box is where the telemetry lies
    // (gpsOffset, gpsSize). The start is mvhd's creation time, which the camera writes on its own clock.
    bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const override;
    bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const override;
};

// Decodes one gpmd payload spanning [startMs, startMs + durationMs) of the recording and appends its
// fixes and accelerometer samples to the track, each kind in time order (heading not yet set).
void DecodeGpmfPayload(const uint8_t* data, size_t length, double startMs, double durationMs,
                       TelemetryTrack& track);
