// A span of local time on a drive, as the recordings of that drive that hold it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"

struct ClipPiece {
    size_t entry = 0;    // index into the entries the span was resolved against
    int64_t fromMs = 0;  // milliseconds into the recording
    int64_t toMs = 0;
};

struct SpanResolution {
    std::vector<ClipPiece> pieces;  // time order; empty when the span was refused
    std::string error;
};

// Start of the recording as milliseconds since 1970 (UTC).
inline int64_t EntryStartMs(const RecordingEntry& e) { return e.info.startTime * 1000; }

// entries are sorted and grouped as the catalogue keeps them (groupStart marks a drive's first recording).
// The span [fromMs, toMs) in milliseconds since 1970 must end after it starts and lie within one drive;
// the recordings of that drive that overlap it become the pieces.
SpanResolution ResolveSpan(const std::vector<RecordingEntry>& entries, int64_t fromMs, int64_t toMs);

// "YYYY-MM-DD HH:MM:SS" local time to milliseconds since 1970; empty when the text is not exactly of that
// form or names a day or time that does not exist (31 April, 29 February of a common year, a time the
// clocks skip). A local time that occurs twice (the hour the clocks go back) means its first pass.
// An offset from UTC right after the time ("+01:00", "-05:30", "Z") names the moment exactly, either
// pass of a repeated hour.
std::optional<int64_t> ParseLocalTime(const std::string& text);
// Milliseconds since 1970 as "YYYY-MM-DD HH:MM:SS" (with ".mmm" when not whole) local time; empty when
// it cannot be converted.
std::string LocalTimeText(int64_t ms);
