/*
 * Gives a drive's UTC offset from the first of its early recordings whose track has a sample
 * marked as positioned that carries a non-zero UTC time.
 */
#include "catalogue/DriveUtcOffset.h"

#include <algorithm>

#include "telemetry/UtcOffset.h"

std::optional<int> DriveUtcOffsetMinutes(const std::vector<RecordingEntry>& entries, size_t entry) {
    if (entry >= entries.size()) return std::nullopt;
    // Walks back to the drive's first recording; the forward scan then stops at the next
    // groupStart.
    size_t first = entry;
    while (first > 0 && !entries[first].groupStart) --first;
    int tried = 0;
    for (size_t i = first; i < entries.size() && (i == first || !entries[i].groupStart); ++i) {
        // Unreadable tracks count as tries too, so at most kUtcOffsetRecordingsTried reads happen.
        if (tried++ == kUtcOffsetRecordingsTried) break;
        TelemetryTrack track;
        if (!ReadTelemetryTrack(entries[i].Path(), entries[i].info, track)) continue;
        const bool carriesUtc = std::any_of(track.gps.begin(), track.gps.end(),
                                            [](const GpsPoint& p) { return p.fix && p.utcMs; });
        if (carriesUtc) return UtcOffsetMinutes(track);
    }
    return std::nullopt;
}
