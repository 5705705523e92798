// What the two NMEA families share: the files beside a recording, NMEA text read from a part of a file,
// and the facts of the MOV around it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "telemetry/NmeaSentence.h"
#include "telemetry/RecordingReader.h"

// Text read from one part is cut off here: hours of sentences at any rate a receiver writes.
constexpr uint64_t kMaxNmeaText = uint64_t(64) << 20;

// The path of the file beside the recording with the same base name and one of the extensions (given in
// lower case, looked for in the case of the recording's own extension), the first one found; none when
// none is a regular file. Looked up in the recording's folder listing when it has one, else asked of the
// file system.
std::optional<std::string> FileBeside(const RecordingFile& recording, std::initializer_list<const char*> extensions);

// Feeds bytes [offset, offset + length) of the file (cut at its end and at kMaxNmeaText) to the parser
// and finishes it.
void ParseNmeaPart(const RecordingFile& file, uint64_t offset, uint64_t length, NmeaLogParser& parser);
// The same for a whole file opened read-only by path; false when it cannot be opened.
bool ParseNmeaFile(const std::string& path, NmeaLogParser& parser);
// The parser over the first bytes of a file beside the recording, up to its first sentence: whether it
// holds NMEA text, and whether a "[ms]" stamp comes before the sentences.
bool ParseNmeaFileHead(const std::string& path, NmeaLogParser& parser);

// Duration, picture size and creation time (the movie header's, read as the camera's clock) of the
// MOV's moov; false when the movie header gives no duration.
bool ReadMovieFacts(const RecordingFile& file, const AtomHeader& moov, VideoInfo& info);

// The camera's clock as a time value: a wall-clock time in ms since 1970 read in the local time zone
// (seconds; the milliseconds are dropped). None when it is no valid date.
std::optional<int64_t> LocalSecondsFromWallMs(int64_t wallMs);

// The model's GPS sample of a fix at a time of the recording.
GpsPoint PointOfFix(const NmeaFix& fix, double timeMs);
