/*
 * Builds the one probe of a file that every reader looks at, and keeps the ordered list of
 * readers. Recognition asks them in order; accepting a file also needs the reader's ReadFacts to
 * succeed, else the next reader that recognises it is tried. A track is later read by the reader
 * whose layout the facts recorded.
 */
#include "telemetry/ReaderRegistry.h"

#include "telemetry/FreeGpsReader.h"
#include "telemetry/GoProReader.h"
#include "telemetry/NmeaBoxReader.h"
#include "telemetry/NmeaTextReader.h"
#include "telemetry/GenericVideoReader.h"
#include "telemetry/TarvoAtomReader.h"
#include "telemetry/TarvoMetaTrackReader.h"

FileProbe::FileProbe(const RecordingFile& f) : file(f), length(f.GetLength()) {
    // The head is at most kHeadSize bytes, shorter for a small file.
    head.resize(size_t(std::min<uint64_t>(kHeadSize, length)));
    file.ReadAt(0, head.data(), head.size());
    uint64_t position = 0;
    // At most kMaxTopLevel atoms are recorded; a header that cannot be read ends the walk.
    while (topLevel.size() < kMaxTopLevel) {
        const auto h = ReadAtomHeader(file, position, length);
        if (!h) break;
        topLevel.push_back(*h);
        // Every reader walks the movie box: it is read once, whole, and its walks cost no further reads.
        if (h->Is("moov") && !heldMovie && h->End() - h->offset <= kMaxHeldMovie)
            heldMovie = file.Hold(h->offset, h->End() - h->offset);
        // The lead stays zero past a payload shorter than kLeadSize, as the array starts zeroed
        // and ReadAt clears what it cannot read.
        std::array<uint8_t, kLeadSize> lead{};
        file.ReadAt(h->payloadStart, lead.data(), size_t(std::min<uint64_t>(kLeadSize, h->payloadLength)));
        leads.push_back(lead);
        position = h->End();
    }
}

const std::vector<const RecordingReader*>& RecordingReaders() {
    // Static locals are built on the first call and shared by every later one.
    static const TarvoMetaTrackReader kTarvoMetaTrack;
    static const TarvoAtomReader kTarvoAtoms;
    static const GoProReader kGoPro;
    static const FreeGpsReader kFreeGps;
    static const NmeaBoxReader kNmeaBoxes;
    static const NmeaTextReader kNmeaText;  // takes any file with a moov, so after the more particular ones
    static const GenericVideoReader kVideoOnly;  // the catch-all stays last
    static const std::vector<const RecordingReader*> kReaders = {&kTarvoMetaTrack, &kTarvoAtoms, &kGoPro,     &kFreeGps,
                                                                 &kNmeaBoxes,      &kNmeaText,   &kVideoOnly};
    return kReaders;
}

const RecordingReader* RecogniseRecording(const FileProbe& probe) {
    for (const RecordingReader* r : RecordingReaders())
        if (r->Recognises(probe)) return r;
    return nullptr;
}

const RecordingReader* ReaderForLayout(int layout) {
    for (const RecordingReader* r : RecordingReaders())
        if (r->Layout() == layout) return r;
    return nullptr;
}

const RecordingReader* AcceptRecording(const RecordingFile& file, RecordingFacts& facts) {
    if (!file.IsOpen()) return nullptr;
    const FileProbe probe(file);
    for (const RecordingReader* r : RecordingReaders()) {
        if (!r->Recognises(probe)) continue;
        RecordingFacts found;
        // Each reader gets fresh facts, so one that fails leaves nothing behind for the next.
        found.listFound = facts.listFound;
        if (!r->ReadFacts(file, found)) continue;
        facts = std::move(found);
        return r;
    }
    return nullptr;
}

int ReadRecordingFacts(const RecordingFile& file, RecordingFacts& facts) {
    return AcceptRecording(file, facts) ? 0 : -1;
}

int ReadRecordingFacts(const std::string& path, RecordingFacts& facts) {
    RecordingFile file;
    if (!file.Open(path)) return -1;
    return ReadRecordingFacts(file, facts);
}

bool ReadTelemetryTrack(const std::string& path, const VideoInfo& info, TelemetryTrack& track) {
    track = {};
    // The layout saved with the facts picks the reader; no reader for it, or a file that will not
    // open, gives false.
    const RecordingReader* reader = ReaderForLayout(info.layout);
    RecordingFile file;
    if (!reader || !file.Open(path)) return false;
    return reader->ReadTrack(file, info, track);
}
