#include "telemetry/ReaderRegistry.h"

#include "telemetry/GenericVideoReader.h"
#include "telemetry/TarvoAtomReader.h"
#include "telemetry/TarvoMetaTrackReader.h"

FileProbe::FileProbe(const RecordingFile& f) : file(f), length(f.GetLength()) {
    head.resize(size_t(std::min<uint64_t>(kHeadSize, length)));
    file.ReadAt(0, head.data(), head.size());
    uint64_t position = 0;
    while (topLevel.size() < kMaxTopLevel) {
        const auto h = ReadAtomHeader(file, position, length);
        if (!h) break;
        topLevel.push_back(*h);
        position = h->End();
    }
}

const std::vector<const RecordingReader*>& RecordingReaders() {
    static const TarvoMetaTrackReader kTarvoMetaTrack;
    static const TarvoAtomReader kTarvoAtoms;
    static const GenericVideoReader kVideoOnly;
    static const std::vector<const RecordingReader*> kReaders = {&kTarvoMetaTrack, &kTarvoAtoms,
                                                                 &kVideoOnly};  // the catch-all stays last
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

int ReadRecordingFacts(const RecordingFile& file, RecordingFacts& facts) {
    if (!file.IsOpen()) return -1;
    const FileProbe probe(file);
    // A family's marks can appear in any movie (a top-level "free" box, say): a file the first family
    // recognising it does not accept goes on to the next.
    for (const RecordingReader* reader : RecordingReaders()) {
        if (!reader->Recognises(probe)) continue;
        RecordingFacts found;
        if (!reader->ReadFacts(file, found)) continue;
        facts = std::move(found);
        return 0;
    }
    return -1;
}

int ReadRecordingFacts(const std::string& path, RecordingFacts& facts) {
    RecordingFile file;
    if (!file.Open(path)) return -1;
    return ReadRecordingFacts(file, facts);
}

bool ReadTelemetryTrack(const std::string& path, const VideoInfo& info, TelemetryTrack& track) {
    track = {};
    const RecordingReader* reader = ReaderForLayout(info.layout);
    RecordingFile file;
    if (!reader || !file.Open(path)) return false;
    return reader->ReadTrack(file, info, track);
}
