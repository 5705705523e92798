// Atom (box) headers read exactly, and the child and path searches of the readers. Every step reads one
// header and moves past a whole atom, so a walk costs what the atom tree holds, not what the file's
// media weighs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "telemetry/RecordingFile.h"

struct AtomHeader {
    char type[4] = {};
    uint64_t offset = 0;  // of the header
    uint64_t payloadStart = 0;
    uint64_t payloadLength = 0;  // never past the end of the atom's container

    bool Is(const char* t) const { return type[0] == t[0] && type[1] == t[1] && type[2] == t[2] && type[3] == t[3]; }
    uint64_t End() const { return payloadStart + payloadLength; }
    // Four printable characters: a type an atom can have, where zeros or noise cannot.
    bool HasPrintableType() const;
};

// The header of the atom at `offset` inside a container ending at `end` (the file's length at the top
// level). A 32-bit size of 1 announces a 64-bit size, used whole; a size of 0 runs to `end`; a size that
// claims more than the container holds is cut at `end`. None when the header does not fit before `end`
// or the size is smaller than the header itself.
std::optional<AtomHeader> ReadAtomHeader(const RecordingFile& file, uint64_t offset, uint64_t end);

// The first atom of one of the given types among the atoms from `position` up to `end`; none when there
// is none or the first such atom is empty.
std::optional<AtomHeader> FindChild(const RecordingFile& file, std::initializer_list<const char*> types,
                                    uint64_t position, uint64_t end);
std::optional<AtomHeader> FindChild(const RecordingFile& file, std::initializer_list<const char*> types,
                                    const AtomHeader& parent);

// FindChild along a path of types, each searched within the payload of the one before.
std::optional<AtomHeader> FindPath(const RecordingFile& file, std::initializer_list<const char*> path,
                                   const AtomHeader& parent);

// The most atoms one walk visits: far beyond any recording's, so a file of millions of empty atoms
// ends its walk early rather than costing a read per atom.
constexpr int kMaxAtomsPerWalk = 100000;
