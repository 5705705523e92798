/*
 * Recognises and reads recordings whose camera data sits either in boxes inside a top-level "free"
 * box or in companion .gps and .3gf files. ReadFacts walks the top-level atoms with FindBoxes,
 * takes the movie facts from moov, records where the GPS text and accelerometer block lie (or
 * lists the companion files), and derives a start time from "sttm" or the first "[ms]" stamp.
 * ReadTrack takes the offsets and sizes that VideoInfo carries and walks the atoms again for
 * "sttm". It parses the NMEA text into GPS points timed on the camera clock and decodes the
 * accelerometer records. Both methods catch std::bad_alloc.
 */
#include "telemetry/NmeaBoxReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>

#include "telemetry/ByteOrder.h"
#include "telemetry/MovFacts.h"
#include "telemetry/NmeaSources.h"

namespace {

// Caps the names collected for the list of what was found.
constexpr size_t kMaxFound = 64;
// A 16 MiB cap on accelerometer bytes read; at 10 bytes a record, that is at most 1,677,721
// records.
constexpr uint64_t kMaxAccelBytes = uint64_t(16) << 20;

// The boxes the camera's "free" box holds; a "free" box that starts with one of them is the camera's.
bool IsCameraChild(const uint8_t* lead) {
    static const char* const kTypes[] = {"gps ", "3gf ", "sttm", "ptnm", "ptrh", "thum", "cprt"};
    // The lead is the child's 32-bit big-endian size followed by its type. A size under 64 KiB has
    // two zero high bytes.
    if (lead[0] != 0 || lead[1] != 0) return false;  // a child's size, far below 64 KiB
    for (const char* t : kTypes)
        if (std::memcmp(lead + 4, t, 4) == 0) return true;
    return false;
}

// Where the camera's data lies in one recording.
struct CameraBoxes {
    std::optional<AtomHeader> moov, gps, accel;
    std::optional<int64_t> startWallMs;  // "sttm": the camera's clock at the start, ms since 1970
};

CameraBoxes FindBoxes(const RecordingFile& file, std::vector<std::string>* found) {
    CameraBoxes boxes;
    const auto note = [found](const std::string& name) {
        if (found && found->size() < kMaxFound) found->push_back(name);
    };
    uint64_t position = 0;
    // Each header is read at the end of the one before, up to kMaxTopLevel of them. A header that
    // cannot be read ends the walk.
    for (int visited = 0; visited < int(FileProbe::kMaxTopLevel); ++visited) {
        const auto h = ReadAtomHeader(file, position, file.GetLength());
        if (!h) break;
        position = h->End();
        note(FourCCText(h->type));
        if (h->Is("moov") && !boxes.moov) {
            boxes.moov = h;
        } else if (h->Is("free") && !boxes.gps && !boxes.accel) {
            uint8_t lead[8] = {};
            // A payload shorter than 8 bytes leaves zeros in the lead; no listed type is all
            // zeros, so such a box is passed over.
            file.ReadAt(h->payloadStart, lead, size_t(std::min<uint64_t>(8, h->payloadLength)));
            if (!IsCameraChild(lead)) continue;
            uint64_t at = h->payloadStart;
            for (int inner = 0; inner < kMaxAtomsPerWalk; ++inner) {
                const auto c = ReadAtomHeader(file, at, h->End());
                if (!c) break;
                at = c->End();
                note("free/" + FourCCText(c->type));
                if (c->Is("gps ") && !boxes.gps) boxes.gps = c;
                else if (c->Is("3gf ") && !boxes.accel) boxes.accel = c;
                else if (c->Is("sttm") && c->payloadLength >= 8) {
                    uint8_t v[8];
                    file.ReadAt(c->payloadStart, v, 8);
                    // The top bit is masked so the value stays non-negative as an int64. A later
                    // "sttm" replaces an earlier one.
                    boxes.startWallMs = int64_t(LoadBe64(v) & 0x7FFFFFFFFFFFFFFF);
                }
            }
        }
    }
    return boxes;
}

// The first stamp of a stamped NMEA text; none when it holds no stamp before a sentence.
std::optional<int64_t> FirstStamp(const NmeaLogParser& head) {
    for (const NmeaFix& f : head.Fixes())
        if (f.stampMs) return f.stampMs;
    return std::nullopt;
}

uint32_t Clamp32(uint64_t v) { return uint32_t(std::min<uint64_t>(v, UINT32_MAX)); }

// The smallest of the usual full scales that holds every reading.
double RangeOf(const std::vector<AccelSample>& samples) {
    double most = 0;
    for (const AccelSample& s : samples) most = std::max({most, std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    for (double range : {2.0, 4.0, 8.0, 16.0})
        if (most <= range) return range;
    // Above 16 g the range is the reading rounded up, so a largest reading of 23.4 gives 24.
    return std::ceil(most);
}

// The rate of samples that lie i × 1000 / rate ms from the start (within a millisecond); 0 otherwise.
double EvenRate(const std::vector<AccelSample>& samples) {
    if (samples.size() < 2 || samples.front().timeMs != 0) return 0;
    // For example, 101 samples with the last at 1000 ms give 100 Hz. A last time of 0 makes the
    // rate infinite, and it is refused.
    const double rate = double(samples.size() - 1) * 1000.0 / samples.back().timeMs;
    if (!std::isfinite(rate) || rate <= 0) return 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i].timeMs - EvenSampleTimeMs(i, rate)) > 1.0) return 0;
    return rate;
}

}  // namespace

std::vector<AccelSample> AccelRecords(const uint8_t* data, size_t length) {
    std::vector<AccelSample> out;
    out.reserve(length / kAccelRecordSize);
    for (size_t at = 0; at + kAccelRecordSize <= length; at += kAccelRecordSize) {
        const uint32_t time = LoadBe32(data + at);
        if (time == kAccelRecordsEnd) break;
        // The readings are signed 16-bit tenths of g, so the raw value 0xFFF6 (-10) becomes -1.0
        // g.
        const auto g = [&](size_t o) { return double(int16_t(LoadBe16(data + at + o))) / 10.0; };
        out.push_back({double(time), g(4), g(6), g(8)});
    }
    return out;
}

bool NmeaBoxReader::Recognises(const FileProbe& probe) const {
    bool movie = false;
    for (size_t i = 0; i < probe.topLevel.size(); ++i) {
        // leads[i] holds the first payload bytes of topLevel[i]. A movie with no camera "free" box
        // still counts when a .gps or .3gf file lies beside it.
        if (probe.topLevel[i].Is("free") && IsCameraChild(probe.leads[i].data())) return true;
        movie = movie || probe.topLevel[i].Is("moov");
    }
    return movie && FileBeside(probe.file, {"gps", "3gf"});
}

bool NmeaBoxReader::ReadFacts(const RecordingFile& file, RecordingFacts& facts) const {
    try {
        RecordingFacts out;
        // The result is built apart and moved into facts only on success, so every false return
        // leaves facts as it was.
        out.listFound = facts.listFound;
        const CameraBoxes boxes = FindBoxes(file, out.listFound ? &out.found : nullptr);
        VideoInfo& info = out.info;
        if (!boxes.moov || !ReadMovieFacts(file, *boxes.moov, info)) return false;
        bool telemetry = false;
        std::optional<int64_t> startWallMs = boxes.startWallMs;
        if (boxes.gps) {
            info.gpsOffset = boxes.gps->payloadStart;
            info.gpsSize = Clamp32(boxes.gps->payloadLength);
            telemetry = true;
            // Without "sttm", the first stamp within the first kHeadSize bytes of the GPS text
            // stands in as the start.
            if (!startWallMs) {
                NmeaLogParser head;
                ParseNmeaPart(file, boxes.gps->payloadStart, FileProbe::kHeadSize, head);
                startWallMs = FirstStamp(head);
            }
        } else if (const auto beside = FileBeside(file, {"gps"})) {
            NmeaLogParser head;
            // A companion file counts as telemetry only if its head holds stamps and at least one
            // parsed sentence.
            if (ParseNmeaFileHead(*beside, head) && head.SawStamps() && head.Sentences() > 0) {
                telemetry = true;
                if (out.listFound) out.found.push_back("beside:" + beside->substr(beside->rfind('.')));
                if (!startWallMs) startWallMs = FirstStamp(head);
            }
            out.companions.push_back(*beside);  // ReadTrack reads it whatever its head holds
        }
        if (boxes.accel) {
            info.gsensorOffset = boxes.accel->payloadStart;
            info.gsensorSize = Clamp32(boxes.accel->payloadLength);
            telemetry = true;
        } else if (const auto beside = FileBeside(file, {"3gf"})) {
            telemetry = true;
            if (out.listFound) out.found.push_back("beside:" + beside->substr(beside->rfind('.')));
            out.companions.push_back(*beside);
        }
        // A movie with neither boxes nor companion telemetry is not this layout.
        if (!telemetry) return false;
        if (startWallMs)
            if (const auto start = LocalSecondsFromWallMs(*startWallMs)) info.startTime = *start;
        info.fileSize = file.GetLength();
        info.layout = kLayoutNmeaBoxes;
        facts = std::move(out);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool NmeaBoxReader::ReadTrack(const RecordingFile& file, const VideoInfo& info, TelemetryTrack& track) const {
    // The track is cleared first, so it is empty unless something is read.
    track = {};
    if (!file.IsOpen()) return false;
    try {
        const CameraBoxes boxes = FindBoxes(file, nullptr);
        NmeaLogParser parser;
        // A non-zero gpsSize from ReadFacts selects the box; otherwise the companion .gps file is
        // parsed.
        if (info.gpsSize > 0) ParseNmeaPart(file, info.gpsOffset, info.gpsSize, parser);
        else if (const auto beside = FileBeside(file, {"gps"})) ParseNmeaFile(*beside, parser);

        // Times from the stamps, on the camera's clock from its start; without a start, from the first stamp.
        std::optional<int64_t> startWallMs = boxes.startWallMs;
        if (!startWallMs) startWallMs = FirstStamp(parser);
        if (startWallMs) {
            const auto start = LocalSecondsFromWallMs(*startWallMs);
            // The millisecond part of the camera clock is kept, so a start of …123 ms adds 123 to
            // the local seconds × 1000.
            track.startMs = start ? *start * 1000 + *startWallMs % 1000 : info.startTime * 1000;
        } else {
            track.startMs = info.startTime * 1000;
        }
        std::optional<int64_t> firstUtc;
        for (const NmeaFix& fix : parser.Fixes()) {
            double timeMs;
            // A stamp is preferred. Otherwise the time counts from the first fix with a UTC date:
            // the assignment in the condition records that fix, which then lies at 0.
            if (fix.stampMs && startWallMs) timeMs = double(*fix.stampMs - *startWallMs);
            else if (fix.utcMs && (firstUtc || (firstUtc = fix.utcMs))) timeMs = double(*fix.utcMs - *firstUtc);
            else continue;  // a fix of neither a stamp nor a date has no time in the recording
            // A fix earlier than the last one kept is dropped, so the times never decrease.
            if (!track.gps.empty() && timeMs < track.gps.back().timeMs) continue;  // time order
            const GpsPoint p = PointOfFix(fix, timeMs);
            track.gps.push_back(p);
            // Only the first usable dated point sets the offset. For example, a start of 1,000,000
            // ms, a point at 5000 ms and UTC 1,003,000 give 2000.
            if (IsUsablePosition(p) && p.utcMs && !track.clockOffsetFromUtcMs)
                track.clockOffsetFromUtcMs = track.startMs + int64_t(std::llround(p.timeMs)) - *p.utcMs;
        }

        std::vector<uint8_t> block;
        // An offset at or past the file's end skips the box and falls through to the companion
        // file. Otherwise the read is capped by the bytes left in the file and by kMaxAccelBytes.
        if (info.gsensorSize > 0 && info.gsensorOffset < file.GetLength()) {
            block.resize(size_t(std::min<uint64_t>({info.gsensorSize, file.GetLength() - info.gsensorOffset,
                                                    kMaxAccelBytes})));
            file.ReadAt(info.gsensorOffset, block.data(), block.size());
        } else if (const auto beside = FileBeside(file, {"3gf"})) {
            RecordingFile side;
            if (side.Open(*beside)) {
                block.resize(size_t(std::min<uint64_t>(side.GetLength(), kMaxAccelBytes)));
                side.ReadAt(0, block.data(), block.size());
            }
        }
        // Samples that step back in time are left out.
        for (const AccelSample& s : AccelRecords(block.data(), block.size()))
            if (track.accel.empty() || s.timeMs >= track.accel.back().timeMs) track.accel.push_back(s);
        track.accelRateHz = EvenRate(track.accel);
        if (!track.accel.empty()) track.accelRangeG = RangeOf(track.accel);
        return true;
    } catch (const std::bad_alloc&) {
        track = {};
        // An allocation failure still reports success, with an empty track.
        return true;
    }
}
