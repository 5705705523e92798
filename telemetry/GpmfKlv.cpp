/*
 * Parses GPMF key-length-value payloads. KlvItems splits a buffer into items whose data points
 * into that buffer, so the buffer must outlive them. KlvLayout gives the field types of one
 * structure, either from the item's own type or, for type '?', from a TYPE text. KlvStructValues
 * reads one structure's fields as doubles through FieldValue, and KlvText reads an item as text.
 */
#include "telemetry/GpmfKlv.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "telemetry/ByteOrder.h"

std::vector<KlvItem> KlvItems(const uint8_t* data, size_t length) {
    std::vector<KlvItem> items;
    size_t at = 0;
    // Each item has an 8-byte header: a four-byte key, a type, a structure size and a big-endian
    // 16-bit repeat count.
    while (length - at >= 8) {
        const uint8_t* h = data + at;
        // A zero key ends the list.
        if (LoadBe32(h) == 0) break;
        KlvItem item;
        std::memcpy(item.key, h, 4);
        item.type = char(h[4]);
        item.structSize = h[5];
        item.repeat = LoadBe16(h + 6);
        item.dataLength = size_t(item.structSize) * item.repeat;
        // An item that claims more data than remains ends the list instead of being cut short.
        if (item.dataLength > length - at - 8) break;
        item.data = h + 8;
        items.push_back(item);
        // Data is padded to four bytes: 6-byte structures repeated 3 times are 18 bytes, padded to
        // 20, so the next item starts 28 bytes on; padding past the buffer's end is clamped.
        const size_t padded = (item.dataLength + 3) & ~size_t(3);
        at += 8 + std::min(padded, length - at - 8);
    }
    return items;
}

size_t KlvValueSize(char type) {
    switch (type) {
        case 'b': case 'B': case 'c': return 1;
        case 's': case 'S': return 2;
        case 'l': case 'L': case 'f': case 'F': return 4;
        case 'd': case 'j': case 'J': case 'q': case 'Q': return 8;
        // These sizes let a layout step over 16-byte fields, which FieldValue does not turn into
        // numbers, so they come out as NaN.
        case 'G': case 'U': return 16;
        default: return 0;
    }
}

namespace {

// One big-endian field as a number; false for fields that are not numbers.
bool FieldValue(char type, const uint8_t* p, double& v) {
    switch (type) {
        case 'b': v = int8_t(p[0]); return true;
        case 'B': v = p[0]; return true;
        case 's': v = int16_t(LoadBe16(p)); return true;
        case 'S': v = LoadBe16(p); return true;
        case 'l': v = int32_t(LoadBe32(p)); return true;
        case 'L': v = LoadBe32(p); return true;
        case 'j': v = double(int64_t(LoadBe64(p))); return true;
        case 'J': v = double(LoadBe64(p)); return true;
        // 'q' and 'Q' are fixed-point values with 16 and 32 fraction bits.
        case 'q': v = int32_t(LoadBe32(p)) / 65536.0; return true;
        case 'Q': v = double(int64_t(LoadBe64(p))) / 4294967296.0; return true;
        case 'f': {
            const uint32_t bits = LoadBe32(p);
            float f;
            std::memcpy(&f, &bits, 4);
            v = f;
            return true;
        }
        case 'd': {
            const uint64_t bits = LoadBe64(p);
            std::memcpy(&v, &bits, 8);
            return true;
        }
        default: return false;
    }
}

}  // namespace

std::string KlvLayout(const KlvItem& item, const std::string& typeText) {
    if (item.type == '?') return typeText;
    const size_t size = KlvValueSize(item.type);
    if (size == 0 || item.structSize < size) return {};
    // The item's type is repeated as many times as fit: type 's' with 6-byte structures gives
    // "sss".
    return std::string(item.structSize / size, item.type);
}

std::vector<double> KlvStructValues(const KlvItem& item, size_t index, const std::string& layout) {
    std::vector<double> values;
    if (index >= item.repeat) return values;
    const uint8_t* s = item.data + index * item.structSize;
    size_t at = 0;
    for (const char field : layout) {
        const size_t size = KlvValueSize(field);
        // An unknown field type, or a field running past the structure, ends the values early, so
        // fewer values than the layout names can come back.
        if (size == 0 || at + size > item.structSize) break;
        double v = 0;
        values.push_back(FieldValue(field, s + at, v) ? v : NAN);
        at += size;
    }
    return values;
}

std::string KlvText(const KlvItem& item) {
    const auto* begin = reinterpret_cast<const char*>(item.data);
    // The text ends at the first NUL or at the end of the data.
    return std::string(begin, strnlen(begin, item.dataLength));
}
