/*
 * Reads ISO base media atom headers and walks sibling atoms to find children and nested paths.
 * ReadAtomHeader is the one primitive: FindChild steps from each header's End() to the next
 * header, and FindPath chains FindChild calls, each searching the payload of the atom found
 * before. Each walk stops after kMaxAtomsPerWalk headers.
 */
#include "telemetry/AtomWalk.h"

#include <algorithm>
#include <cstring>

#include "telemetry/ByteOrder.h"

bool AtomHeader::HasPrintableType() const {
    for (const char c : type)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
    return true;
}

std::optional<AtomHeader> ReadAtomHeader(const RecordingFile& file, uint64_t offset, uint64_t end) {
    end = std::min(end, file.GetLength());
    if (offset > end || end - offset < 8) return std::nullopt;
    uint8_t copy[16];
    // Peek is tried first; when it gives null the eight header bytes are read into copy instead.
    const uint8_t* head = file.Peek(offset, 8);
    if (!head) {
        file.ReadAt(offset, copy, 8);
        head = copy;
    }
    uint64_t size = LoadBe32(head);
    uint64_t headerLength = 8;
    const char* type = reinterpret_cast<const char*>(head + 4);
    if (size == 1) {
        if (end - offset < 16) return std::nullopt;
        // The 64-bit form needs the type and the extra eight size bytes together in copy, so a
        // peeked header is copied there first and type is pointed into copy.
        if (head != copy) std::memcpy(copy, head, 8);
        file.ReadAt(offset + 8, copy + 8, 8);
        size = LoadBe64(copy + 8);
        headerLength = 16;
        type = reinterpret_cast<const char*>(copy + 4);
    } else if (size == 0) {
        // end was already clamped to the file's length, so such an atom never runs past the file.
        size = end - offset;
    }
    // Rejects declared sizes such as 4, which would make payloadLength wrap below zero.
    if (size < headerLength) return std::nullopt;
    AtomHeader h;
    std::memcpy(h.type, type, 4);
    h.offset = offset;
    h.payloadStart = offset + headerLength;
    // An atom at 100 declaring 1000 bytes in a container ending at 600 gets payloadLength 600 -
    // 100 - 8 = 492.
    h.payloadLength = std::min(size, end - offset) - headerLength;
    return h;
}

std::optional<AtomHeader> FindChild(const RecordingFile& file, std::initializer_list<const char*> types,
                                    uint64_t position, uint64_t end) {
    for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
        const auto h = ReadAtomHeader(file, position, end);
        // A header that does not fit or is too small ends the walk, so anything after it is never
        // seen.
        if (!h) break;
        for (const char* t : types)
            if (h->Is(t))
                return h->payloadLength != 0 ? h : std::nullopt;  // an empty one holds nothing to read
        // End() is at least eight bytes past offset, since the size is never below the header
        // length, so every step moves forward.
        position = h->End();
    }
    return std::nullopt;
}

std::optional<AtomHeader> FindChild(const RecordingFile& file, std::initializer_list<const char*> types,
                                    const AtomHeader& parent) {
    return FindChild(file, types, parent.payloadStart, parent.End());
}

std::optional<AtomHeader> FindPath(const RecordingFile& file, std::initializer_list<const char*> path,
                                   const AtomHeader& parent) {
    std::optional<AtomHeader> at = parent;
    for (const char* t : path) {
        // Each type is searched inside the atom found before; the first one missing gives none,
        // and an empty path gives parent itself.
        at = FindChild(file, {t}, *at);
        if (!at) break;
    }
    return at;
}
