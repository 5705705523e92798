/*
 * Opens a recording, probes its content to pick one of two shared family readers, and copies the
 * resulting VideoInfo to the caller's target only when the read succeeds.
 */
#include "telemetry/CTarvo3gpParser.h"

#include "telemetry/TarvoAtomReader.h"
#include "telemetry/TarvoCamera.h"

bool IsExaminedByMovReader(const std::string& fileName) {
    // The comparison is case-sensitive: only names ending in exactly ".AVI" are excluded, so
    // "x.avi" counts as examined.
    return !(fileName.size() >= 4 && fileName.compare(fileName.size() - 4, 4, ".AVI") == 0);
}

int CTarvo3gpParser::Parse(const std::string& path) {
    // Built once and shared by every later Parse call.
    static const TarvoMetaTrackReader kMetaTrack;
    static const TarvoAtomReader kAtoms;
    RecordingFile file;
    if (!file.Open(path)) return -1;
    const TarvoKind kind = TarvoKindOf(FileProbe(file));
    const RecordingReader* reader = kind == TarvoKind::MetaTrack
                                        ? static_cast<const RecordingReader*>(&kMetaTrack)
                                    : kind == TarvoKind::Atoms ? &kAtoms
                                                               : nullptr;
    RecordingFacts facts;
    // Other kinds or a failed read give -1 with *m_info untouched; with no target set, a
    // recognised file still gives 0.
    if (!reader || !reader->ReadFacts(file, facts)) return -1;
    if (m_info) *m_info = std::move(facts.info);
    return 0;
}
