// The key-length-value items of GoPro's metadata format: a four-character key, a type character, the
// size of one structure and its repeat count (big-endian), then size × repeat bytes of data padded to a
// multiple of 4. Type 0 marks a container whose data is items in turn (DEVC, STRM).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct KlvItem {
    char key[4] = {};
    char type = 0;
    uint8_t structSize = 0;  // bytes of one structure
    uint16_t repeat = 0;     // structures stored
    const uint8_t* data = nullptr;
    size_t dataLength = 0;  // structSize × repeat, all inside the walked bytes

    bool Is(const char* k) const { return key[0] == k[0] && key[1] == k[1] && key[2] == k[2] && key[3] == k[3]; }
    bool IsContainer() const { return type == 0; }
};

// The items of [data, data + length) in order; the walk stops at a key of four zero bytes or an item
// whose data does not fit.
std::vector<KlvItem> KlvItems(const uint8_t* data, size_t length);

// Bytes one value of a type character takes (b B c 1, s S 2, l L f F 4, d j J q Q 8, G U 16); 0 for a
// type that has no fixed size (containers, '?').
size_t KlvValueSize(char type);

// The values of one structure as numbers, in the order stored: every field of `layout` (one type
// character per field; for items of type '?' the TYPE item gives it, otherwise the item's type repeated)
// read big-endian from structure `index`. Text and identifier fields give NaN; fields that do not fit
// in the structure are left out.
std::vector<double> KlvStructValues(const KlvItem& item, size_t index, const std::string& layout);

// The item's type repeated over a structure, or the TYPE text for '?' items; empty when neither gives a
// layout.
std::string KlvLayout(const KlvItem& item, const std::string& typeText);

// The item's data as text, up to the first zero byte.
std::string KlvText(const KlvItem& item);
