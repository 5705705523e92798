/*
 * Helpers shared by the NMEA readers: finding a companion file beside a recording, pushing a byte
 * range of a file through an NmeaLogParser in bounded pieces, and probing a companion file's head
 * for a first sentence. ReadMovieFacts reads the movie header and turns its 1904-based creation
 * time into local seconds through LocalSecondsFromWallMs, which splits a ms count into calendar
 * fields with CivilFromDays.
 */
#include "telemetry/NmeaSources.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "telemetry/ByteOrder.h"
#include "telemetry/FolderNames.h"
#include "telemetry/LocalTime.h"
#include "telemetry/MovFacts.h"

namespace {

// Seconds from 1904-01-01, the QuickTime epoch, to 1970-01-01: 24107 days of 86400 seconds.
constexpr int64_t kSeconds1904To1970 = 2082844800;
constexpr size_t kPiece = 64 * 1024;

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::optional<std::string> FileBeside(const RecordingFile& file, std::initializer_list<const char*> extensions) {
    const std::string& recording = file.Path();
    const FolderNames* listing = file.FolderListing();
    const size_t slash = recording.rfind('/');
    const size_t dot = recording.rfind('.');
    // No extension, or a dot only in a folder name such as "a.b/clip", gives no base name to build
    // on.
    if (recording.empty() || dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
    // Any upper-case letter in the recording's extension makes every candidate upper case:
    // "CLIP.Mov" looks for "CLIP.NMEA".
    bool upper = false;
    for (size_t i = dot + 1; i < recording.size(); ++i)
        upper = upper || std::isupper(static_cast<unsigned char>(recording[i]));
    const std::string base = recording.substr(0, dot + 1);
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    for (const char* extension : extensions) {
        std::string candidate = base;
        for (const char* c = extension; *c; ++c)
            candidate += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        // A recording whose own extension is in the list, such as "x.txt", must not find itself.
        if (candidate == recording) continue;
        if (!listing) {
            if (IsRegularFile(candidate)) return candidate;
        } else if (const auto listed = listing->Find(std::string_view(candidate).substr(nameStart))) {
            const std::string path = candidate.substr(0, nameStart) + *listed;
            if (path != recording) return path;
        }
    }
    return std::nullopt;
}

void ParseNmeaPart(const RecordingFile& file, uint64_t offset, uint64_t length, NmeaLogParser& parser) {
    const uint64_t fileLength = file.GetLength();
    // An offset at or past the file's end leaves end equal to offset, so nothing is read but the
    // parser is still finished.
    uint64_t end = offset < fileLength ? offset + std::min(length, fileLength - offset) : offset;
    end = std::min(end, offset + kMaxNmeaText);
    std::vector<char> piece(size_t(std::min<uint64_t>(kPiece, end - offset)));
    for (uint64_t at = offset; at < end;) {
        const size_t n = size_t(std::min<uint64_t>(piece.size(), end - at));
        const size_t got = file.ReadAt(at, piece.data(), n);
        // A read that returns nothing ends the loop rather than spinning on a failing file.
        if (got == 0) break;
        parser.Feed(piece.data(), got);
        at += got;
    }
    parser.Finish();
}

bool ParseNmeaFile(const std::string& path, NmeaLogParser& parser) {
    RecordingFile file;
    if (!file.Open(path)) return false;
    ParseNmeaPart(file, 0, file.GetLength(), parser);
    return true;
}

bool ParseNmeaFileHead(const std::string& path, NmeaLogParser& parser) {
    constexpr size_t kSlice = 256;  // fed a slice at a time, to stop at the first sentence
    RecordingFile file;
    if (!file.Open(path)) return false;
    char head[FileProbe::kHeadSize];
    const size_t got = file.ReadAt(0, head, sizeof head);
    // Slices of 256 bytes let the loop stop soon after the first complete sentence instead of
    // parsing the whole head.
    for (size_t at = 0; at < got && parser.Sentences() == 0; at += kSlice)
        parser.Feed(head + at, std::min(kSlice, got - at));
    // Finish runs only when no sentence ended in the head, so a last sentence without a line end
    // can still count.
    if (parser.Sentences() == 0) parser.Finish();
    return true;
}

bool ReadMovieFacts(const RecordingFile& file, const AtomHeader& moov, VideoInfo& info) {
    const auto mvhd = FindChild(file, {"mvhd"}, moov);
    uint8_t f[32] = {};
    if (!mvhd) return false;
    file.ReadAt(mvhd->payloadStart, f, size_t(std::min<uint64_t>(sizeof f, mvhd->payloadLength)));
    uint64_t creation = 0;
    // Version 1 headers carry 64-bit times: creation at byte 4, time scale at 20, duration at 24;
    // version 0 has a 32-bit creation at 4 and its other fields at 12 and 16.
    if (f[0] == 1) {
        creation = LoadBe64(f + 4);
        const uint64_t duration = LoadBe64(f + 24);
        const uint32_t scale = LoadBe32(f + 20);
        // Dividing before multiplying keeps duration * 1000 from overflowing: 90090 at scale 30000
        // gives 3 * 1000 + 90 * 1000 / 30000 = 3003 ms.
        info.durationMs = scale ? uint32_t(std::min<uint64_t>(duration / scale * 1000 + duration % scale * 1000 / scale,
                                                              UINT32_MAX))
                                : 0;
    } else {
        creation = LoadBe32(f + 4);
        info.durationMs = DurationMs(LoadBe32(f + 12), LoadBe32(f + 16));
    }
    if (info.durationMs == 0) return false;
    // Creation times at or before 1970 leave startTime as it was.
    if (creation > uint64_t(kSeconds1904To1970)) {
        if (const auto start = LocalSecondsFromWallMs(int64_t(creation - kSeconds1904To1970) * 1000))
            info.startTime = *start;
    }
    if (const auto size = ReadPictureSize(file, moov, {"avc1", "hvc1", "mp4v", "jpeg"})) {
        info.width = size->width;
        info.height = size->height;
    }
    return true;
}

std::optional<int64_t> LocalSecondsFromWallMs(int64_t wallMs) {
    // Example: 90061000 ms is 90061 s, day 1 (1970-01-02) plus 3661 s, so 01:01:01, then read as
    // local time.
    if (wallMs < 0 || wallMs > int64_t(253402300799) * 1000) return std::nullopt;  // up to 9999-12-31
    const int64_t seconds = wallMs / 1000;
    CalendarFields f;
    CivilFromDays(seconds / 86400, f.year, f.month, f.day);
    f.hour = int(seconds % 86400 / 3600);
    f.minute = int(seconds % 3600 / 60);
    f.second = int(seconds % 60);
    return LocalTimeFromFields(f);
}

GpsPoint PointOfFix(const NmeaFix& fix, double timeMs) {
    GpsPoint p;
    p.timeMs = timeMs;
    p.utcMs = fix.utcMs;
    // A sample counts as a fix only when the receiver reported one and a position was parsed.
    p.fix = fix.valid && fix.hasPosition;
    p.latitude = fix.latitude;
    p.longitude = fix.longitude;
    p.altitudeM = fix.altitudeM;
    p.speedKmh = fix.speedKmh;
    p.headingDeg = fix.headingDeg;
    return p;
}
