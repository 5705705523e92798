// The drive's offset from UTC: that of the first of its recordings whose telemetry carries UTC times.
#pragma once

#include <optional>
#include <vector>

#include "catalogue/CRecordingCatalog.h"

// Recordings of a drive read for its offset before giving up: a drive whose first minutes carry no UTC
// time (a family without it, a long tunnel) costs a few reads, not the telemetry of the whole drive.
constexpr int kUtcOffsetRecordingsTried = 3;

// entries sorted and grouped as the catalogue keeps them (groupStart marks a drive's first recording);
// the drive is the one holding entry. Reads the telemetry of the drive's first recordings in order until
// one has a fixed sample carrying UTC, and gives its offset (see UtcOffsetMinutes); none when none of
// the first kUtcOffsetRecordingsTried does, its offset is not a time zone's, or entry lies outside the list.
std::optional<int> DriveUtcOffsetMinutes(const std::vector<RecordingEntry>& entries, size_t entry);
