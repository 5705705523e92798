// The KML 2.2 file of one recording's GPS track.
#pragma once

#include <string>
#include <vector>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/TelemetryTrack.h"

// The whole document: the recording's entry names it, the samples with a usable position give the points
// (an unknown altitude is written as 0).
std::string KmlDocument(const RecordingEntry& entry, const std::vector<GpsPoint>& gps);

// Writes the document into folder under TrackFileName(entry, ".KML"), overwriting a file of that name.
// path receives the full path also when writing fails. False when the file cannot be created or written.
bool ExportKml(const std::string& folder, const RecordingEntry& entry, const std::vector<GpsPoint>& gps,
               std::string& path);
