/*
 * Reads recordings whose NMEA text lies in the movie's first text track or in a companion file
 * beside it. ReadFacts confirms NMEA by parsing up to four track samples, else the head of a
 * companion file, which it then lists as a companion. ReadTrack parses each sample with its own
 * parser and times its fixes from the sample's start; only when the track gives no fix are the
 * companion file's fixes timed by their UTC from the first. It then derives the camera clock's
 * offset from UTC.
 */
#include "telemetry/NmeaTextReader.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

#include "telemetry/ByteOrder.h"
#include "telemetry/MovFacts.h"
#include "telemetry/NmeaSources.h"
#include "telemetry/TrackSampleTable.h"

namespace {

// Caps the entries the track walk and the top-level walk add to the found list.
constexpr size_t kMaxFound = 64;
constexpr uint32_t kMaxSampleText = 64 * 1024;  // a text sample longer than this is read this far

std::optional<std::string> TextBeside(const RecordingFile& recording) {
    return FileBeside(recording, {"nmea", "gps", "txt"});
}

// The first text track of the movie.
std::optional<AtomHeader> TextTrak(const RecordingFile& file, const AtomHeader& moov, std::vector<std::string>* found) {
    std::optional<AtomHeader> text;
    uint64_t position = moov.payloadStart;
    // The walk goes on past the first text track so every track's handler type is listed; only the
    // first text one is returned.
    for (int visited = 0; visited < kMaxAtomsPerWalk; ++visited) {
        const auto trak = ReadAtomHeader(file, position, moov.End());
        if (!trak) break;
        position = trak->End();
        if (!trak->Is("trak")) continue;
        const auto handler = ReadHandler(file, *trak);
        if (!handler) continue;
        if (found && found->size() < kMaxFound) found->push_back("trak:" + FourCCText(handler->type));
        if (handler->Is("text") && !text) text = trak;
    }
    return text;
}

// A text sample's characters: QuickTime's own samples begin with their length in 16 bits.
void FeedSample(const RecordingFile& file, const TrackSample& s, NmeaLogParser& parser, std::vector<char>& buffer) {
    buffer.resize(std::min(s.size, kMaxSampleText));
    const size_t got = file.ReadAt(s.offset, buffer.data(), buffer.size());
    size_t from = 0;
    // The first two bytes are taken as the length prefix only when they equal the rest of the
    // sample: a 40-byte sample starting 00 26 (38) is fed from byte 2.
    if (got >= 2 && LoadBe16(reinterpret_cast<const uint8_t*>(buffer.data())) == s.size - 2) from = 2;
    parser.Feed(buffer.data() + from, got - from);
    // Each parser here sees one sample, so without this line end a last sentence would only be
    // taken by Finish.
    parser.Feed("\n", 1);  // a sentence ends with its sample
}

std::optional<AtomHeader> Moov(const RecordingFile& file) {
    uint64_t position = 0;
    for (size_t visited = 0; visited < FileProbe::kMaxTopLevel; ++visited) {
        const auto h = ReadAtomHeader(file, position, file.GetLength());
        if (!h) break;
        if (h->Is("moov")) return h;
        position = h->End();
    }
    return std::nullopt;
}

}  // namespace

bool NmeaTextReader::Recognises(const FileProbe& probe) const {
    // Any top-level moov is enough here; ReadFacts decides whether the movie really carries NMEA.
    for (const AtomHeader& h : probe.topLevel)
        if (h.Is("moov")) return true;
    return false;
}

bool NmeaTextReader::ReadFacts(const RecordingFile& file, RecordingFacts& facts) const {
    try {
        // Results are built in a separate value so facts is replaced only on success.
        RecordingFacts out;
        out.listFound = facts.listFound;
        uint64_t position = 0;
        std::optional<AtomHeader> moov;
        for (size_t visited = 0; visited < FileProbe::kMaxTopLevel; ++visited) {
            const auto h = ReadAtomHeader(file, position, file.GetLength());
            if (!h) break;
            position = h->End();
            if (out.listFound && out.found.size() < kMaxFound) out.found.push_back(FourCCText(h->type));
            if (h->Is("moov") && !moov) moov = h;
        }
        if (!moov || !ReadMovieFacts(file, *moov, out.info)) return false;
        bool nmea = false;
        if (const auto trak = TextTrak(file, *moov, out.listFound ? &out.found : nullptr)) {
            // The first sample that holds a sentence tells; a few are looked at.
            NmeaLogParser parser;
            std::vector<char> buffer;
            const TrackSampleTable table = ReadTrackSamples(file, *trak);
            // Stops at the first sample that yields a sentence, or after four samples.
            for (size_t i = 0; i < table.samples.size() && i < 4 && parser.Sentences() == 0; ++i)
                FeedSample(file, table.samples[i], parser, buffer);
            parser.Finish();
            nmea = parser.Sentences() > 0;
        }
        if (!nmea) {
            const auto beside = TextBeside(file);
            NmeaLogParser head;
            // Without NMEA in a text track, a companion file whose head holds a sentence is
            // required.
            if (!beside || !ParseNmeaFileHead(*beside, head) || head.Sentences() == 0) return false;
            if (out.listFound) out.found.push_back("beside:" + beside->substr(beside->rfind('.')));
            out.companions.push_back(*beside);
        }
        out.info.fileSize = file.GetLength();
        out.info.layout = kLayoutNmeaText;
        facts = std::move(out);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Each fix at its sample's time (a sample's later fixes later by their own clock); the fixes of a file
// beside the recording by their clock from the first.
bool NmeaTextReader::ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const {
    track = {};
    if (!file.IsOpen()) return false;
    // startTime is in seconds, the track's start in ms.
    track.startMs = info.startTime * 1000;
    try {
        const auto moov = Moov(file);
        const auto trak = moov ? TextTrak(file, *moov, nullptr) : std::nullopt;
        TrackSampleTable table;
        if (trak) table = ReadTrackSamples(file, *trak);
        const auto add = [&track](const NmeaFix& fix, double timeMs) {
            // Points earlier than the last kept one are dropped, so gps stays in nondecreasing
            // time.
            if (!track.gps.empty() && timeMs < track.gps.back().timeMs) return;
            track.gps.push_back(PointOfFix(fix, timeMs));
        };
        bool fromTrack = false;
        std::vector<char> buffer;
        uint64_t budget = kMaxNmeaText;  // samples that overlap or repeat are read no further than this
        for (const TrackSample& s : table.samples) {
            const uint32_t cost = std::min(s.size, kMaxSampleText);
            // The first sample that would exceed the remaining budget ends the walk; later samples
            // are not read.
            if (budget < cost) break;
            budget -= cost;
            NmeaLogParser parser;
            FeedSample(file, s, parser, buffer);
            parser.Finish();
            if (parser.Fixes().empty()) continue;
            fromTrack = true;
            const NmeaFix& first = parser.Fixes().front();
            for (const NmeaFix& fix : parser.Fixes()) {
                int64_t later = fix.timeOfDayMs - first.timeOfDayMs;
                // Example: a first fix at 86399500 and a later one at 500 give -86399000, plus a
                // day, 1000 ms.
                if (later < 0) later += 86400000;  // past midnight
                // Ticks to ms: 90000 ticks at scale 90000 is 1000 ms; with no time scale every
                // sample sits at 0.
                const double sampleMs = table.timeScale ? double(s.startTicks) * 1000.0 / table.timeScale : 0;
                add(fix, sampleMs + double(later));
            }
        }
        // The companion file is read only when no sample of the track gave a fix.
        if (!fromTrack) {
            NmeaLogParser parser;
            if (const auto beside = TextBeside(file)) ParseNmeaFile(*beside, parser);
            std::optional<int64_t> firstUtc;
            for (const NmeaFix& fix : parser.Fixes()) {
                // Fixes without a date from an RMC have no UTC to be placed by and are skipped.
                if (!fix.utcMs) continue;
                if (!firstUtc) firstUtc = fix.utcMs;
                add(fix, double(*fix.utcMs - *firstUtc));
            }
        }
        for (const GpsPoint& p : track.gps) {
            if (!IsUsablePosition(p) || !p.utcMs) continue;
            // The first usable point with UTC sets the offset: startMs 1000000, timeMs 2000 and
            // utc 995000 give 7000.
            track.clockOffsetFromUtcMs = track.startMs + int64_t(std::llround(p.timeMs)) - *p.utcMs;
            break;
        }
        return true;
    } catch (const std::bad_alloc&) {
        track = {};
        return true;
    }
}
