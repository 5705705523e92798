// Where a track's samples lie and when they play, from its sample table (stsz, stsc, stco/co64, stts).
#pragma once

#include <cstdint>
#include <vector>

#include "telemetry/AtomWalk.h"

struct TrackSample {
    uint64_t offset = 0;
    uint32_t size = 0;
    double timeMs = 0;  // from the track's start, by the media time scale
};

// The first maxSamples samples of a trak, in decode order. The counts are taken only as far as the
// tables really hold entries; samples that do not lie inside the file are left out.
std::vector<TrackSample> ReadTrackSamples(const RecordingFile& file, const AtomHeader& trak, size_t maxSamples);
