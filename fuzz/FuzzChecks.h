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

// Decodes `data` as one GPMF payload (GoPro's telemetry sample): the samples it gives are no more than
// its bytes, in time order within the payload's span, with finite values where they claim a position.
std::string CheckGpmfPayload(const uint8_t* data, size_t size);
// The bytes as NMEA text, read whole and in pieces cut at every place the first byte gives, and as
// 10-byte accelerometer records: the same fixes either way, positions in range, no more fixes than the
// text has room for.
std::string CheckNmeaText(const uint8_t* data, size_t size);
