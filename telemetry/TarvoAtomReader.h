// The camera's atom kind: telemetry in top-level atoms of its own ("gps0" GPS block, "gsen" G-sensor
// block, their attributes in "gpsa" and "gsea"), the local start time as text in "IDIT", and a "skip"
// atom whose last byte is 0.
#pragma once

#include "telemetry/RecordingReader.h"

class TarvoAtomReader : public RecordingReader {
public:
    const char* Name() const override { return "tarvo-atoms"; }
    int Layout() const override { return kLayoutBlocks; }
    bool Recognises(const FileProbe& probe) const override;
    bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const override;
    bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const override;
};
