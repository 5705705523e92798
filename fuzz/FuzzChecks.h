// What every input must satisfy, shared by the fuzz targets and the corpus replay test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The file at `path` (which holds `data`) through the registry and, whatever the registry recognises,
// through every family's reader: facts, and for accepted files the telemetry track. Returns what went
// wrong, or an empty string.
std::string CheckReaders(const std::string& path, const uint8_t* data, size_t size);

// Decodes every 88-byte slice of `data` as a chunk record, then has every family's reader read the file
// at `path` (which holds `data`) as telemetry at places taken from its leading words: chunk records at
// offsets, blocks at offsets and sizes.
std::string CheckMetaChunks(const std::string& path, const uint8_t* data, size_t size);
