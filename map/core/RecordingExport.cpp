/*
 * Exports one recording file's GPS track without a catalogue. It builds the entry from the path,
 * reads the recording's facts and telemetry, and calls the KML or GPX writer chosen by format. On
 * failure it fills in an error text.
 */
#include "map/core/RecordingExport.h"

#include "catalogue/CRecordingCatalog.h"
#include "map/core/GpxWriter.h"
#include "map/core/KmlWriter.h"
#include "telemetry/ReaderRegistry.h"
#include "telemetry/UtcOffset.h"

RecordingExportResult ExportRecordingFile(const std::string& file, const std::string& outFolder, TrackFormat format) {
    RecordingExportResult result;
    RecordingEntry entry;
    const size_t slash = file.rfind('/');
    entry.fileName = slash == std::string::npos ? file : file.substr(slash + 1);
    // The root keeps its trailing slash: "/cam/A.MP4" gives root "/cam/" and name "A.MP4"; a path
    // without a slash is all name.
    entry.rootFolder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);

    RecordingFacts facts;
    TelemetryTrack track;
    if (ReadRecordingFacts(file, facts) != 0 || !ReadTelemetryTrack(file, facts.info, track)) {
        result.error = file + " is not a recording of the camera, or cannot be read";
        return result;
    }
    entry.info = facts.info;
    result.ok = format == TrackFormat::Kml ? ExportKml(outFolder, entry, track.gps, result.path)
                                           : ExportGpx(outFolder, entry, track.gps, result.path, TrackUtcStartMs(track));
    // The writer has set result.path even when it failed.
    if (!result.ok) result.error = "cannot write " + result.path;
    return result;
}
