// Any other MP4 or MOV video: a movie box with a video track and no telemetry the program knows. It is
// listed, grouped and played like the others; its start comes from a time in its name, else from the
// movie's creation time. Asked last.
#pragma once

#include "telemetry/RecordingReader.h"

constexpr int kLayoutVideoOnly = 6;

class GenericVideoReader : public RecordingReader {
public:
    const char* Name() const override { return "video-only"; }
    int Layout() const override { return kLayoutVideoOnly; }
    // Boxes from the start ("ftyp", or a QuickTime file's first box) and a top-level "moov".
    bool Recognises(const FileProbe& probe) const override;
    // Needs a video track with a sample entry and a picture size, and a duration; "found" lists the top-level boxes, moov's boxes, each track
    // as "trak:<handler>:<sample entry>" and the boxes of moov's user data.
    bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const override;
    // An empty track with the recording's start.
    bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const override;
};
