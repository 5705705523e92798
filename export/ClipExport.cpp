#include "export/ClipExport.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <system_error>

#include "catalogue/DriveUtcOffset.h"
#include "export/ClipManifest.h"
#include "export/ClipOverlayTelemetry.h"
#include "export/ClipSpan.h"
#include "export/ClipTelemetry.h"
#include "export/FileDigest.h"
#include "export/OverlayEncode.h"
#include "export/StreamCopy.h"
#include "map/core/TrackPoints.h"
#include "telemetry/LocalTime.h"
#include "telemetry/UtcOffset.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOverlayClipFile = "clip-overlay.mp4";
// The re-encode's share of the progress, in bytes copied per byte of the span.
constexpr double kOverlayWeight = 100;

// What the manifest says of a video file: the camera's pictures copied, or re-encoded.
std::optional<ManifestVideo> ManifestVideoOf(const std::string& file) {
    if (file == "clip.mp4") return ManifestVideo::Copied;
    if (file == kOverlayClipFile) return ManifestVideo::ReEncodedWithInstruments;
    return std::nullopt;
}

struct SourceStat {
    uint64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const SourceStat&) const = default;
};

std::optional<SourceStat> StatOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return SourceStat{uint64_t(st.st_size), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// Overall progress over the copy, the sources' fingerprints (taken on a second thread), the re-encode
// with the instruments and the written files' fingerprints, weighed by the bytes each reads (the
// re-encode by what it costs in bytes read, the file it writes as large as the copy). Reports are made one at a time; once one answers
// false, every later question is answered false without asking.
class Progress {
public:
    Progress(const ClipProgress& report, double copyBytes, double sourceBytes, double encodeBytes)
        : m_report(report),
          m_copyBytes(copyBytes),
          m_encodeBytes(encodeBytes),
          m_total(std::max(2 * copyBytes + sourceBytes + (encodeBytes > 0 ? encodeBytes + copyBytes : 0), 1.0)) {}

    bool Copied(double part) { return Set(m_copied, part * m_copyBytes); }
    bool Encoded(double part) { return Set(m_encoded, part * m_encodeBytes); }
    bool Hashed(uint64_t bytes) { return Set(m_hashed, double(bytes)); }
    bool Written(double bytes) { return Set(m_written, bytes); }
    bool Cancelled() const { return m_cancelled.load(); }

private:
    bool Set(double& part, double bytes) {
        const std::lock_guard lock(m_mutex);
        if (m_cancelled) return false;
        part = bytes;
        const double done = std::min((m_copied + m_hashed + m_encoded + m_written) / m_total, 1.0);
        if (m_report && !m_report(done)) m_cancelled = true;
        return !m_cancelled;
    }

    const ClipProgress& m_report;
    const double m_copyBytes, m_encodeBytes, m_total;
    std::mutex m_mutex;
    double m_copied = 0, m_hashed = 0, m_encoded = 0, m_written = 0;
    std::atomic<bool> m_cancelled{false};
};

class ClipWriter {
public:
    ClipWriter(const std::vector<RecordingEntry>& entries, const SpanResolution& span,
               const std::string& folder, const ClipProgress& report, IFramePainter* overlay)
        : m_entries(entries), m_span(span), m_folder(folder), m_report(report), m_overlay(overlay) {}

    // Fills the folder; an error text, or empty on success (check Cancelled()).
    std::string Write(int64_t fromMs, int64_t toMs) {
        double copyBytes = 0, sourceBytes = 0;
        for (const ClipPiece& p : m_span.pieces) {
            const RecordingEntry& e = m_entries[p.entry];
            const auto st = StatOf(e.Path());
            if (!st) return "cannot read " + e.Path();
            m_stats.push_back(*st);
            sourceBytes += double(st->size);
            if (e.info.durationMs)
                copyBytes += double(st->size) * double(p.toMs - p.fromMs) / e.info.durationMs;
        }
        m_progress.emplace(m_report, copyBytes, sourceBytes, m_overlay ? kOverlayWeight * std::max(copyBytes, 1.0) : 0);

        // The sources' fingerprints are taken on a second thread while the copy reads them too. It asks
        // the progress after every block, so a cancel stops it before it reads the next.
        std::atomic<bool> stop{false};
        auto sourceHashes = std::async(std::launch::async, [&] {
            std::vector<std::optional<std::string>> hashes(m_span.pieces.size());
            uint64_t before = 0;
            for (size_t i = 0; i < m_span.pieces.size(); ++i) {
                uint64_t read = 0;
                hashes[i] = FileSha256(m_entries[m_span.pieces[i].entry].Path(), [&](uint64_t bytes) {
                    read = bytes;
                    return !stop.load() && m_progress->Hashed(before + bytes);
                });
                if (!hashes[i]) break;
                before += read;
            }
            return hashes;
        });
        struct StopOnExit {
            std::atomic<bool>& stop;
            ~StopOnExit() { stop = true; }
        } stopOnExit{stop};  // destroyed before the future, whose destructor waits for the thread

        std::vector<CopySource> sources;
        for (const ClipPiece& p : m_span.pieces)
            sources.push_back({m_entries[p.entry].Path(), p.fromMs, p.toMs});
        const CopyResult copy =
            CopyStreams(sources, File("clip.mp4"), [&](double done) { return m_progress->Copied(done); });
        if (!copy.ok) return copy.error;

        std::vector<SpanTelemetry> parts;
        for (size_t i = 0; i < m_span.pieces.size(); ++i) {
            const ClipPiece& p = m_span.pieces[i];
            SpanTelemetry part;
            part.entry = &m_entries[p.entry];
            part.fromMs = i == 0 ? copy.firstKeyFrameMs : p.fromMs;
            part.toMs = p.toMs;
            if (!ReadTelemetryTrack(part.entry->Path(), part.entry->info, part.track))
                return "cannot read " + part.entry->Path();
            parts.push_back(std::move(part));
        }
        const RecordingEntry& first = m_entries[m_span.pieces.front().entry];
        const std::string name = ClipFolderName(first, fromMs);
        for (const auto& [file, text] : {std::pair{"track.gpx", SpanGpx(name, parts)},
                                         {"track.kml", SpanKml(parts)},
                                         {"telemetry.csv", TelemetryCsv(parts)}})
            if (!WriteWholeFile(File(file), text)) return "cannot write " + File(file);

        if (m_overlay) {
            const auto telemetry = ClipOverlayTelemetry(parts, copy.pieces, copy.durationMs * 1000);
            const OverlayResult overlay =
                EncodeWithOverlay(File("clip.mp4"), File(kOverlayClipFile), *telemetry, *m_overlay,
                                  [&](double done) { return m_progress->Encoded(done); });
            if (!overlay.ok) return overlay.error;
        }

        const std::string companionError = CopyCompanions();
        if (!companionError.empty()) return companionError;

        ManifestSpan span{fromMs, toMs, EntryStartMs(first) + copy.firstKeyFrameMs};
        for (const SpanTelemetry& part : parts)
            if (!span.utcOffsetMinutes) span.utcOffsetMinutes = UtcOffsetMinutes(part.track);
        if (!span.utcOffsetMinutes) span.utcOffsetMinutes = DriveUtcOffsetMinutes(m_entries, m_span.pieces.front().entry);
        const std::vector<std::optional<std::string>> hashes = sourceHashes.get();
        if (Cancelled()) return {};
        std::vector<ManifestSource> manifestSources;
        for (size_t i = 0; i < m_span.pieces.size(); ++i) {
            const RecordingEntry& e = m_entries[m_span.pieces[i].entry];
            const auto& hash = hashes[i];
            if (!hash) return "cannot read " + e.Path();
            if (StatOf(e.Path()) != m_stats[i]) return e.Path() + " changed during the export";
            manifestSources.push_back(
                {e.subFolder + e.fileName, m_stats[i].size, m_stats[i].modifiedNs / 1000000, *hash});
        }
        for (const CompanionCopy& c : m_companions)
            manifestSources.push_back({c.relativePath, c.stat.size, c.stat.modifiedNs / 1000000, c.sha256});
        std::vector<ManifestFile> files;
        std::vector<std::string> written = {"clip.mp4", "track.gpx", "track.kml", "telemetry.csv"};
        if (m_overlay) written.insert(written.begin() + 1, kOverlayClipFile);
        for (const std::string& file : written) {
            const auto st = StatOf(File(file));
            const auto hash = st ? Digest(File(file)) : std::nullopt;
            if (!hash) return "cannot read " + File(file);
            files.push_back({file, st->size, *hash, ManifestVideoOf(file), {}});
        }
        for (const CompanionCopy& c : m_companions) {
            files.push_back({c.name, c.stat.size, c.sha256, std::nullopt, c.relativePath});
        }
        if (!WriteWholeFile(File("manifest.json"), ManifestJson(span, manifestSources, files)))
            return "cannot write " + File("manifest.json");
        return {};
    }

    bool Cancelled() const { return m_progress && m_progress->Cancelled(); }

private:
    // A file beside one of the span's recordings that holds its telemetry, copied whole into the clip.
    struct CompanionCopy {
        std::string relativePath;  // below the opened folder
        std::string name;          // in the clip folder
        SourceStat stat;
        std::string sha256;  // of the source and, checked, of its copy
    };

    std::string File(const std::string& name) const { return JoinOutputPath(m_folder, name); }

    // A name in the clip folder not yet taken: the file's own, else with its folder below the opened one.
    std::string CompanionName(const RecordingEntry& e, const std::string& name) const {
        const auto taken = [this](const std::string& n) {
            for (const char* own : {"clip.mp4", kOverlayClipFile, "track.gpx", "track.kml", "telemetry.csv",
                                    "manifest.json"})
                if (n == own) return true;
            for (const CompanionCopy& c : m_companions)
                if (c.name == n) return true;
            return false;
        };
        if (!taken(name)) return name;
        std::string prefixed = e.subFolder + name;
        for (char& ch : prefixed)
            if (ch == '/') ch = '_';
        for (int n = 2; taken(prefixed); ++n) prefixed = std::to_string(n) + "_" + prefixed;
        return prefixed;
    }

    // Copies the companions of the span's recordings, each once; the source is only read, and must not
    // change while it is copied. An error text, or empty.
    std::string CopyCompanions() {
        for (const ClipPiece& p : m_span.pieces) {
            const RecordingEntry& e = m_entries[p.entry];
            for (size_t c = 0; c < e.companions.size(); ++c) {
                const std::string source = e.CompanionPath(c);
                const std::string relative = e.subFolder + e.companions[c];
                bool seen = false;
                for (const CompanionCopy& done : m_companions) seen = seen || done.relativePath == relative;
                if (seen) continue;
                CompanionCopy copy{relative, CompanionName(e, e.companions[c]), {}, {}};
                const auto before = StatOf(source);
                if (!before) return "cannot read " + source;
                std::error_code ec;
                if (!fs::copy_file(source, File(copy.name), fs::copy_options::none, ec))
                    return "cannot copy " + source + ": " + ec.message();
                const auto sourceHash = FileSha256(source);
                const auto copyHash = FileSha256(File(copy.name));
                if (!sourceHash || !copyHash) return "cannot read " + source;
                if (StatOf(source) != before || *sourceHash != *copyHash) return source + " changed during the export";
                copy.stat = *before;
                copy.sha256 = *sourceHash;
                m_companions.push_back(std::move(copy));
            }
        }
        return {};
    }

    std::optional<std::string> Digest(const std::string& path) {
        const double before = m_written;
        auto hash = FileSha256(path, [&](uint64_t bytes) { return m_progress->Written(before + double(bytes)); });
        if (const auto st = StatOf(path)) m_written = before + double(st->size);
        return hash;
    }

    const std::vector<RecordingEntry>& m_entries;
    const SpanResolution& m_span;
    const std::string m_folder;
    const ClipProgress& m_report;
    IFramePainter* m_overlay;
    std::optional<Progress> m_progress;
    std::vector<SourceStat> m_stats;
    std::vector<CompanionCopy> m_companions;
    double m_written = 0;  // bytes of the written files fingerprinted
};

// Moves the finished folder to the first name not yet taken of folder, "folder (2)", "folder (3)", ...;
// nothing that exists is replaced, also when another export publishes at the same moment. The name
// taken, or empty with the reason in error.
std::string Publish(const std::string& temporary, const std::string& folder, std::string& error) {
    for (int n = 1; n <= 9999; ++n) {
        const std::string name = n == 1 ? folder : folder + " (" + std::to_string(n) + ")";
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return name;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) break;
        // A file system without that kind of rename: the name is held by an empty folder made for it,
        // which the rename then replaces.
        if (::mkdir(name.c_str(), 0755) != 0) {
            if (errno == EEXIST) continue;
            break;
        }
        if (::rename(temporary.c_str(), name.c_str()) == 0) return name;
        const int why = errno;
        ::rmdir(name.c_str());
        errno = why;
        break;
    }
    error = "cannot write " + folder + ": " + std::strerror(errno);
    return {};
}

}  // namespace

std::string ClipFolderName(const RecordingEntry& first, int64_t fromMs) {
    const std::string& file = first.fileName;
    const size_t dot = file.rfind('.');
    std::string name = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
    int64_t seconds = fromMs / 1000;
    if (fromMs % 1000 < 0) --seconds;
    if (const auto f = LocalFieldsFromTime(seconds)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "_%04d_%02d_%02d_%02d-%02d-%02d", f->year, f->month, f->day, f->hour,
                      f->minute, f->second);
        name += buf;
    }
    return name;
}

ClipExportResult ExportClip(const std::vector<RecordingEntry>& entries, int64_t fromMs, int64_t toMs,
                            const std::string& outParent, const ClipProgress& progress, IFramePainter* overlay) {
    ClipExportResult result;
    const SpanResolution span = ResolveSpan(entries, fromMs, toMs);
    if (span.pieces.empty()) {
        result.outcome = ClipOutcome::OutsideDrive;
        result.error = span.error;
        return result;
    }
    const std::string parent = outParent.empty() ? std::string(".") : outParent;
    result.folder = JoinOutputPath(parent, ClipFolderName(entries[span.pieces.front().entry], fromMs));
    std::error_code ec;
    fs::create_directories(parent, ec);
    std::string pattern = JoinOutputPath(
        parent, "." + ClipFolderName(entries[span.pieces.front().entry], fromMs) + ".partial-XXXXXX");
    if (!::mkdtemp(pattern.data())) {
        result.error = "cannot write into " + parent;
        return result;
    }
    ::chmod(pattern.c_str(), 0755);  // mkdtemp makes it private to the user
    ClipWriter writer(entries, span, pattern, progress, overlay);
    std::string error = writer.Write(fromMs, toMs);
    if (error.empty() && !writer.Cancelled()) {
        const std::string published = Publish(pattern, result.folder, error);
        if (!published.empty()) {
            result.folder = published;
            result.outcome = ClipOutcome::Written;
            return result;
        }
    }
    if (writer.Cancelled()) {
        result.outcome = ClipOutcome::Cancelled;
    } else {
        result.error = error;
    }
    fs::remove_all(pattern, ec);
    return result;
}
