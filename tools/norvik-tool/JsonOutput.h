// JSON forms of the core records, as norvik-tool prints them.
#pragma once

#include <nlohmann/json.hpp>

#include "catalogue/CRecordingCatalog.h"
#include "telemetry/RecordingReader.h"

// What the reader found: the facts, the reader's name and the boxes and tracks it went by.
nlohmann::ordered_json InfoJson(const RecordingFacts& facts, const char* reader);
nlohmann::ordered_json ScanJson(const CRecordingCatalog& catalog, int scanned);
// The track the player loads for a recording: positions in decimal degrees, heading in degrees, fix
// true when the sample has a usable position (the position rule every output follows), G-sensor
// readings in 1/128 of the full scale (-128 where an axis has none).
nlohmann::ordered_json TrackJson(const TelemetryTrack& track);
