// Every camera family the player reads, and the one look at a file's content that picks its reader.
// A new family is one reader file (see RecordingReader.h) and one line in ReaderRegistry.cpp.
#pragma once

#include <string>
#include <vector>

#include "telemetry/RecordingReader.h"

// The families, in the order they are asked.
const std::vector<const RecordingReader*>& RecordingReaders();

// The first family that recognises the probed content; null when none does.
const RecordingReader* RecogniseRecording(const FileProbe& probe);

// The family whose recordings carry this layout; null when none does.
const RecordingReader* ReaderForLayout(int layout);

// Recognises the open file by its content and reads its facts: 0 when a family accepts it (facts
// written), -1 otherwise (facts as they were).
int ReadRecordingFacts(const RecordingFile& file, RecordingFacts& facts);
// The same for a path, opened read-only and closed before returning.
int ReadRecordingFacts(const std::string& path, RecordingFacts& facts);
