#include "telemetry/ReaderRegistry.h"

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
    static const std::vector<const RecordingReader*> kReaders = {&kTarvoMetaTrack, &kTarvoAtoms};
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
    const RecordingReader* reader = RecogniseRecording(FileProbe(file));
    if (!reader) return -1;
    RecordingFacts found;
    if (!reader->ReadFacts(file, found)) return -1;
    facts = std::move(found);
    return 0;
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
