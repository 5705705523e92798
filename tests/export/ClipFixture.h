// A card of real recordings for the clip export tests (one drive of each kind) and the outside tools
// that check what the export wrote: ffprobe, gpsbabel, sha256sum.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "tools/fixture/MovFixture.h"

namespace cliptest {

constexpr int kSeconds = 4;  // each recording
constexpr int kFps = 25;     // key frame every second (the fixture's GOP is one second)
constexpr int kWidth = 320, kHeight = 180;

struct FixtureCard {
    std::string root;                     // ends in "/"
    std::vector<RecordingEntry> entries;  // as the catalogue lists them
    int64_t atomsStartMs = 0;             // first recording of the atom-kind drive (three recordings)
    int64_t metaStartMs = 0;              // first recording of the meta-track drive (three recordings)
};

// Writes the card into root (a folder that exists) and scans it. Throws std::runtime_error on failure.
FixtureCard BuildFixtureCard(const std::string& root);

// Grows a recording to totalBytes with a 64-bit "free" atom at its end; the new bytes are a hole that
// costs no disk, read back as zeros. Throws std::runtime_error on failure.
void PadWithSparseFree(const std::string& path, uint64_t totalBytes);

// Bytes this process has read so far (all its threads, any file), from /proc/self/io.
uint64_t ProcessBytesRead();

// Runs a shell command, returns its standard output; exit status in *status when given.
std::string Run(const std::string& command, int* status = nullptr);
std::string Quoted(const std::string& s);

struct ProbedPacket {
    double pts = 0, dts = 0;
    bool key = false;
    std::string hash;
};
// Packets of the first stream of the type ("v" or "a"), decode order, with SHA-256 of their data.
std::vector<ProbedPacket> ProbePackets(const std::string& file, const std::string& type);
nlohmann::json ProbeStreams(const std::string& file);  // ffprobe -show_streams -show_format as JSON

// Track points gpsbabel reads from a GPX or KML file; -1 when it cannot read it.
int GpsbabelPoints(const std::string& file, const std::string& format);
std::string Sha256sum(const std::string& file);

}  // namespace cliptest
