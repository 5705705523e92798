// Writes a span of one drive as a clip folder: clip.mp4, track.gpx, track.kml, telemetry.csv and
// manifest.json, a whole copy of each file beside the span's recordings that holds their telemetry, and
// with a painter clip-overlay.mp4 (the span re-encoded with the instruments drawn in).
// The folder is built under a temporary name and renamed when complete; a failed or cancelled export
// removes it again. Recordings and the files beside them are only read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "export/FramePainter.h"

enum class ClipOutcome { Written, OutsideDrive, Failed, Cancelled };

struct ClipExportResult {
    ClipOutcome outcome = ClipOutcome::Failed;
    std::string folder;  // the folder written, or that would have been
    std::string error;   // why it was not written
};

// Called with the part done (0..1), counting the copy and the reading of every recording and file for its
// fingerprint; false cancels. Calls come from the exporting thread and from the one that takes the
// recordings' fingerprints, one at a time: after every picture copied and every block read for a
// fingerprint. After a false no call follows and no further block is read.
using ClipProgress = std::function<bool(double done)>;

// "<first recording's name without extension>_<YYYY_MM_DD_HH-MM-SS of fromMs, local time>".
std::string ClipFolderName(const RecordingEntry& first, int64_t fromMs);

// entries as the catalogue keeps them; fromMs and toMs in milliseconds since 1970. The folder goes into
// outParent (made when missing). What exists there is never replaced: when the name is taken, the first
// free one of "<name> (2)", "<name> (3)", ... is used. overlay, when given, draws the instruments of
// clip-overlay.mp4.
ClipExportResult ExportClip(const std::vector<RecordingEntry>& entries, int64_t fromMs, int64_t toMs,
                            const std::string& outParent, const ClipProgress& progress = {},
                            IFramePainter* overlay = nullptr);
