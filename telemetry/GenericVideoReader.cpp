/*
 * Reads the facts of a plain MP4 or QuickTime movie whose telemetry is not decoded. VideoFacts
 * walks the top-level boxes once, listing each box type in the facts' found list and keeping the
 * first moov. It then walks that moov: the movie header gives duration and creation time, each
 * track gives its handler and first sample entry, and the user-data boxes are listed. The facts
 * are accepted only with a video track, a picture size and a duration; the start prefers a time in
 * the file name over the creation time. ReadTrack returns an empty track that carries only that
 * start.
 */
#include "telemetry/GenericVideoReader.h"

#include <algorithm>

#include "telemetry/ByteOrder.h"
#include "telemetry/MovFacts.h"
#include "telemetry/NameTime.h"

namespace {

constexpr int64_t kSeconds1904To1970 = 2082844800;
// Caps the found list so a file with many boxes cannot grow it further; names past the cap are
// dropped without notice.
constexpr size_t kMaxFound = 128;

bool IsFirstBoxOfMovie(const AtomHeader& h) {
    for (const char* t : {"ftyp", "moov", "mdat", "wide", "free", "skip", "pnot"})
        if (h.Is(t)) return true;
    return false;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class VideoFacts {
public:
    VideoFacts(const RecordingFile& file, RecordingFacts& facts) : m_file(file), m_facts(facts) {}

    bool Read() {
        const uint64_t length = m_file.GetLength();
        std::optional<AtomHeader> moov;
        uint64_t position = 0;
        // The walk is bounded by kMaxAtomsPerWalk as well as by the file's end; only the first
        // moov is kept, but boxes after it are still listed.
        for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
            const auto h = ReadAtomHeader(m_file, position, length);
            if (!h) break;
            position = h->End();
            Found(FourCCText(h->type));
            if (h->Is("moov") && !moov) moov = *h;
        }
        if (!moov) return false;
        ReadMoov(*moov);
        // Fails without a video track, a duration from the header or a size from the sample entry;
        // fileSize, layout and startTime are set only when it succeeds.
        if (!m_hasVideo || m_info.width == 0 || m_info.height == 0 || m_info.durationMs == 0) return false;
        m_info.fileSize = length;
        m_info.layout = kLayoutVideoOnly;
        m_info.startTime = StartTime();
        return true;
    }

private:
    void Found(const std::string& name) {
        if (m_facts.listFound && m_facts.found.size() < kMaxFound) m_facts.found.push_back(name);
    }

    void ReadMoov(const AtomHeader& moov) {
        uint64_t position = moov.payloadStart;
        for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
            const auto h = ReadAtomHeader(m_file, position, moov.End());
            if (!h) break;
            position = h->End();
            if (h->Is("trak")) {
                ReadTrak(*h);
                continue;
            }
            Found("moov:" + FourCCText(h->type));
            if (h->Is("mvhd")) ReadMovieHeader(*h);
            if (h->Is("udta")) ListChildren(*h, "udta:");
        }
    }

    void ListChildren(const AtomHeader& parent, const std::string& prefix) {
        uint64_t position = parent.payloadStart;
        for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
            const auto h = ReadAtomHeader(m_file, position, parent.End());
            // A box type with unprintable characters ends the listing, and everything after it in
            // the user data is left out.
            if (!h || !h->HasPrintableType()) break;
            position = h->End();
            Found(prefix + FourCCText(h->type));
        }
    }

    // Version 0 holds 32-bit times and duration, version 1 64-bit ones.
    void ReadMovieHeader(const AtomHeader& mvhd) {
        uint8_t f[32] = {};
        // Reads at most 32 bytes and never more than the payload holds; got then decides whether
        // all of that version's fields are present.
        const size_t got = m_file.ReadAt(mvhd.payloadStart, f, std::min<uint64_t>(sizeof f, mvhd.payloadLength));
        uint64_t creation, timeScale, duration;
        if (f[0] == 1) {
            if (got < 32) return;
            creation = LoadBe64(f + 4);
            timeScale = LoadBe32(f + 20);
            duration = LoadBe64(f + 24);
        } else {
            if (got < 20) return;
            creation = LoadBe32(f + 4);
            timeScale = LoadBe32(f + 12);
            duration = LoadBe32(f + 16);
        }
        m_creation1904 = creation;
        // Whole seconds and the remainder are converted apart so duration is never multiplied by
        // 1000 whole: 90090 at time scale 30000 gives 3 * 1000 + 90 * 1000 / 30000 = 3003 ms,
        // clamped to UINT32_MAX. A zero time scale leaves the duration unset.
        if (timeScale) m_info.durationMs = uint32_t(std::min<uint64_t>(duration / timeScale * 1000 +
                                                                            duration % timeScale * 1000 / timeScale,
                                                                        UINT32_MAX));
    }

    void ReadTrak(const AtomHeader& trak) {
        const auto handler = ReadHandler(m_file, trak);
        std::string name = "trak:" + (handler ? FourCCText(handler->type) : std::string("?"));
        const auto stsd = FindPath(m_file, {"mdia", "minf", "stbl", "stsd"}, trak);
        // The first sample entry, where the table says it has one.
        std::optional<AtomHeader> entry;
        uint8_t head[8];
        // The stsd payload begins with four bytes of version and flags and a four-byte entry
        // count; a count of zero leaves entry empty, otherwise the first entry's header is read at
        // offset 8.
        if (stsd && m_file.ReadAt(stsd->payloadStart, head, sizeof head) == sizeof head && LoadBe32(head + 4) != 0)
            entry = ReadAtomHeader(m_file, stsd->payloadStart + 8, stsd->End());
        if (entry) name += ":" + FourCCText(entry->type);
        Found(name);
        // Every track is listed, but only the first video track sets the size, so later video
        // tracks cannot overwrite it.
        if (!handler || !handler->Is("vide") || m_hasVideo) return;
        m_hasVideo = true;
        uint8_t fields[28];
        if (entry && m_file.ReadAt(entry->payloadStart, fields, sizeof fields) == sizeof fields &&
            entry->payloadLength >= sizeof fields) {
            // In a visual sample entry, width and height are the 16-bit fields at offsets 24 and
            // 26 of the payload; they are read only when the payload holds at least 28 bytes.
            m_info.width = LoadBe16(fields + 24);
            m_info.height = LoadBe16(fields + 26);
        }
    }

    int64_t StartTime() const {
        if (const auto f = TimeFromName(BaseName(m_file.Path())))
            if (const auto t = LocalTimeFromFields(*f)) return *t;
        // The creation time counts seconds since 1904; a value at or before 1970, or above
        // INT64_MAX / 2, is ignored and the start becomes 0.
        if (m_creation1904 > uint64_t(kSeconds1904To1970) && m_creation1904 < uint64_t(INT64_MAX / 2))
            return int64_t(m_creation1904) - kSeconds1904To1970;
        return 0;
    }

    const RecordingFile& m_file;
    RecordingFacts& m_facts;
    VideoInfo& m_info = m_facts.info;
    bool m_hasVideo = false;
    uint64_t m_creation1904 = 0;
};

}  // namespace

bool GenericVideoReader::Recognises(const FileProbe& probe) const {
    // The first top-level box must be one that a movie file can begin with, and a moov must appear
    // somewhere among the probed boxes.
    if (probe.topLevel.empty() || !IsFirstBoxOfMovie(probe.topLevel.front())) return false;
    return std::any_of(probe.topLevel.begin(), probe.topLevel.end(), [](const AtomHeader& h) { return h.Is("moov"); });
}

bool GenericVideoReader::ReadFacts(const RecordingFile& file, RecordingFacts& facts) const {
    if (!file.IsOpen()) return false;
    return VideoFacts(file, facts).Read();
}

bool GenericVideoReader::ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const {
    // The track is reset first, so a file that is not open leaves it empty; the start is stored in
    // milliseconds.
    track = {};
    if (!file.IsOpen()) return false;
    track.startMs = info.startTime * 1000;
    return true;
}
