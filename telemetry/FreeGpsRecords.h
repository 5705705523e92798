// The record layouts of "freeGPS " boxes: a box (size, "freeGPS ", then the camera's record) decoded
// into fixes. Cameras write one of many layouts; the layout is told from marks at fixed places in the
// box, tested in a fixed order. A box the reader finds through the movie's "gps " index is read as an
// indexed box; one found by walking the media data as a walked box (the two sets of layouts differ).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One fix of a box. Positions in decimal degrees, speed in km/h.
struct FreeGpsFix {
    std::optional<int64_t> utcMs;  // date and time of the fix; none when the layout gives no date
    bool valid = false;            // an active fix with a position
    double latitude = 0, longitude = 0;
    std::optional<double> speedKmh, headingDeg, altitudeM;
    std::optional<std::array<double, 3>> accelG;
};

// Which layout a box holds; Unknown for boxes with no fix the reader can read (among them the layouts
// whose positions are enciphered).
enum class FreeGpsLayout {
    Unknown,
    NmeaText,         // text of RMC/GGA sentences after a camera time stamp
    BinaryAt16,       // time at 16, "A" at 40, floats
    BinaryAt60Akaso,  // "A" at 60, floats at 64/72, speed in km/h
    BinaryAt64,       // "A" at 64, time at 68, floats
    BinaryNovatek,    // time at 48, "A" at 72, floats (doubles when present)
    DoublesAt64,      // "A" at 60, doubles
    IntegersIqs,      // "IQS" name, "A" at 72, integers in 1e-7 degrees
    FloatsAt76,       // "A" at 72, floats
    FloatsAt64,       // "A" at 60, floats at 64/72
    Records32,        // 32-byte "A" records without time
    DoublesAt32,      // "A" at 28, doubles
    BigEndian32,      // 32-byte big-endian records with time
};

struct FreeGpsBlock {
    FreeGpsLayout layout = FreeGpsLayout::Unknown;
    std::vector<FreeGpsFix> fixes;
};

// `box` holds the whole box from its size field on (more bytes than the box may follow; `boxSize`
// says where it ends). How the year is read for a full year in the at-16 layout (local time of the
// camera) needs the local time zone.
FreeGpsBlock DecodeIndexedFreeGps(const uint8_t* box, size_t boxSize);
FreeGpsBlock DecodeWalkedFreeGps(const uint8_t* box, size_t boxSize);

// Whether the bytes start a "freeGPS " box: a size and the eight characters.
bool IsFreeGpsBox(const uint8_t* p, size_t n);
