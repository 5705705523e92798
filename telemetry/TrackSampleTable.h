// Where each sample of a MOV track lies and when it plays: the track's sample table (stsz, stsc,
// stco/co64, stts) and its media time scale (mdhd), read with every count held to what its box holds.
#pragma once

#include <cstdint>
#include <vector>

#include "telemetry/AtomWalk.h"

struct TrackSample {
    uint64_t offset = 0;
    uint32_t size = 0;
    uint64_t startTicks = 0;  // in the media time scale
    uint32_t durationTicks = 0;
};

struct TrackSampleTable {
    uint32_t timeScale = 0;  // ticks per second; 0 when mdhd is missing
    std::vector<TrackSample> samples;  // in sample order; only those lying wholly inside the file
};

// The samples of a "trak". Entries a box claims but does not hold are left out; a sample past the end
// of the time table lasts 0 ticks. At most 2^20 samples are taken.
TrackSampleTable ReadTrackSamples(const RecordingFile& file, const AtomHeader& trak);
