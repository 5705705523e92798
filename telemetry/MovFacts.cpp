/*
 * Works out facts of a MOV file that several readers share: a duration in milliseconds from a
 * track's time scale, the picture size from the first sample description entry, a track's handler
 * type, and a printable form of a four-character type. The atom lookups go through FindPath and
 * FindChild, and each field is read big-endian at a fixed offset of the box payload.
 */
#include "telemetry/MovFacts.h"

#include "telemetry/ByteOrder.h"

uint32_t DurationMs(uint32_t timeScale, uint32_t duration) {
    if (timeScale == 0) return 0;  // a time scale of 0 gives no duration, and so no recording
    // The product is taken in 64 bits because 4,000,000,000 × 1000 would wrap in 32. For example,
    // a time scale of 600 and a duration of 36000 give 60000 ms; the result is then cut back to 32
    // bits.
    return uint32_t(uint64_t(duration) * 1000 / timeScale);
}

std::optional<PictureSize> ReadPictureSize(const RecordingFile& file, const AtomHeader& moov,
                                           std::initializer_list<const char*> entryTypes) {
    const auto stsd = FindPath(file, {"trak", "mdia", "minf", "stbl", "stsd"}, moov);
    if (!stsd) return std::nullopt;
    uint8_t head[8];
    // The stsd payload holds 4 bytes of version and flags, then the entry count at byte 4; the
    // entries start at byte 8.
    if (file.ReadAt(stsd->payloadStart, head, sizeof head) < sizeof head || LoadBe32(head + 4) == 0)
        return std::nullopt;
    const auto entry = FindChild(file, entryTypes, stsd->payloadStart + 8, stsd->End());
    if (!entry) return std::nullopt;
    uint8_t fields[28];
    if (file.ReadAt(entry->payloadStart, fields, sizeof fields) < sizeof fields) return std::nullopt;
    // In a visual sample entry, 24 bytes of reserved, reference-index and predefined fields come
    // before the 16-bit width and height.
    return PictureSize{LoadBe16(fields + 24), LoadBe16(fields + 26)};
}

std::optional<Handler> ReadHandler(const RecordingFile& file, const AtomHeader& trak) {
    const auto hdlr = FindPath(file, {"mdia", "hdlr"}, trak);
    if (!hdlr) return std::nullopt;
    uint8_t payload[29];
    file.ReadAt(hdlr->payloadStart, payload, sizeof payload);  // bytes past the end of the file read as zeros
    Handler h;
    for (int i = 0; i < 4; ++i) {
        // The handler type sits at payload bytes 8..11, after version, flags and a predefined
        // word.
        h.type[i] = char(payload[8 + i]);
        h.nameStart[i] = payload[25 + i];
    }
    h.payloadLength = hdlr->payloadLength;
    return h;
}

std::string FourCCText(const char* type) {
    std::string name;
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<unsigned char>(type[i]);
        name += c >= 0x20 && c <= 0x7E ? char(c) : '?';
    }
    return name;
}
