// Facts of a MOV (ISO base media) file that more than one reader takes the same way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "telemetry/AtomWalk.h"

// duration × 1000 / time scale, kept in 32 bits; 0 for a time scale of 0.
uint32_t DurationMs(uint32_t timeScale, uint32_t duration);

struct PictureSize {
    uint16_t width = 0;
    uint16_t height = 0;
};
// The picture size of the first track's first sample entry of one of the given types
// (trak/mdia/minf/stbl/stsd of moov); none when the path, a non-zero entry count or the entry is missing.
std::optional<PictureSize> ReadPictureSize(const RecordingFile& file, const AtomHeader& moov,
                                           std::initializer_list<const char*> entryTypes);

// The handler type of a trak ("vide", "soun", "meta"), and the hdlr payload's length, from
// trak/mdia/hdlr; none without that path.
struct Handler {
    char type[4] = {};
    uint8_t nameStart[4] = {};  // payload bytes 25..28: the first characters of the name
    uint64_t payloadLength = 0;
    bool Is(const char* t) const {
        return type[0] == t[0] && type[1] == t[1] && type[2] == t[2] && type[3] == t[3];
    }
};
std::optional<Handler> ReadHandler(const RecordingFile& file, const AtomHeader& trak);

// A four-character type as text for lists of what was found: characters outside printable ASCII
// become "?".
std::string FourCCText(const char* type);
