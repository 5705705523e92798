// The interface every camera family's reader implements: it recognises the family's recordings by
// their content, reads their facts cheaply (what a folder scan needs) and their telemetry into the
// model. One file per family; ReaderRegistry.cpp lists them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "telemetry/AtomWalk.h"
#include "telemetry/RecordingFile.h"
#include "telemetry/TelemetrySamples.h"
#include "telemetry/TelemetryTrack.h"

// A first look at a file, made once and shown to every reader: its first bytes and, when it starts as
// boxes do, its top-level boxes with the first bytes of each one's payload.
struct FileProbe {
    static constexpr size_t kHeadSize = 4096;
    static constexpr size_t kMaxTopLevel = 1024;
    static constexpr size_t kLeadSize = 8;
    static constexpr uint64_t kMaxHeldMovie = 16u << 20;

    explicit FileProbe(const RecordingFile& file);

    const RecordingFile& file;
    uint64_t length = 0;
    std::vector<uint8_t> head;         // the first kHeadSize bytes, or the whole of a shorter file
    std::vector<AtomHeader> topLevel;  // walked whole from offset 0 until a header cannot be read
    // The first kLeadSize payload bytes of each top-level box (zeros past its end); they lie in the
    // window its header was read with, so they cost no further read.
    std::vector<std::array<uint8_t, kLeadSize>> leads;
    // Whether the first movie box (up to kMaxHeldMovie bytes) is held in memory by the file.
    bool heldMovie = false;
};

// What a reader finds in one recording without decoding its telemetry.
struct RecordingFacts {
    VideoInfo info;                  // picture, duration, start, size, where the telemetry lies, layout
    std::vector<std::string> found;  // the boxes and tracks the reader went by, in file order ("trak:meta")
    bool listFound = true;           // set false before reading, found stays empty (a scan has no use for it)
    // The files beside the recording whose telemetry the reader takes (paths); they go with the
    // recording wherever it is copied, deleted or exported.
    std::vector<std::string> companions;
};

class RecordingReader {
public:
    virtual ~RecordingReader() = default;
    // A short name for messages and norvik-tool ("tarvo-meta-track").
    virtual const char* Name() const = 0;
    // The VideoInfo::layout its recordings carry; the registry finds a recording's reader by it.
    virtual int Layout() const = 0;
    // Whether the file may be one of the family's, from the probe alone (no other reads of the file; a
    // family whose telemetry can lie beside the recording may ask whether such a file exists). Readers
    // that recognise a file are asked for its facts in the registry's order until one accepts it.
    virtual bool Recognises(const FileProbe& probe) const = 0;
    // The facts of an accepted recording; false when the file is not one. Cheap: reads headers and
    // indexes, never the telemetry samples themselves.
    virtual bool ReadFacts(const RecordingFile& file, RecordingFacts& facts) const = 0;
    // The telemetry of a recording this reader accepted (info as ReadFacts wrote it) into the model;
    // false when nothing can be read. Parts that do not lie inside the file are left out.
    virtual bool ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const = 0;
};
