/*
 * Provides the shared helpers of the core tests. A scratch folder is created under the system temp
 * directory, receives written files and is removed with its contents on destruction. The parse
 * helpers run a file through the camera's reader and through the registry, and expect the two to
 * agree. The remaining helpers build fixture recordings into bytes, set TZ for one scope and then
 * restore it, turn calendar fields into UTC seconds and encode big-endian atoms. ParseBytes chains
 * these: it writes into a fresh ScratchDir and parses, and the folder is removed once the call
 * returns.
 */
#include "tests/core/TestFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "telemetry/CTarvo3gpParser.h"
#include "telemetry/ReaderRegistry.h"

namespace fs = std::filesystem;

namespace testfiles {

// Each name is the subfolder joined to the file name, and the list is sorted so that comparisons
// do not depend on scan order; duplicates are kept.
std::vector<std::string> ScannedNames(const ScanOutcome& out) {
    std::vector<std::string> names;
    for (const auto& e : out.entries) names.push_back(e.subFolder + e.fileName);
    std::sort(names.begin(), names.end());
    return names;
}

ScratchDir::ScratchDir() {
    // mkdtemp replaces the trailing six X characters in place, so the pattern must end with them
    // and must sit in a writable buffer, which std::string::data() gives since C++17.
    std::string pattern = (fs::temp_directory_path() / "norvik-core-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    m_path = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // Make read-only leftovers removable before removing the tree.
    for (auto it =
             fs::recursive_directory_iterator(m_path, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Symlinks are skipped because fs::permissions follows them and would change their
        // targets; every error lands in ec, so the destructor never throws.
        if (!it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(m_path, ec);
}

// The parts are joined with a plain "/" and nothing is normalised; relative may itself contain
// subfolders.
std::string ScratchDir::File(const std::string& relative) const { return m_path + "/" + relative; }

std::string ScratchDir::MakeDir(const std::string& relative) const {
    const std::string p = File(relative);
    fs::create_directories(p);
    return p;
}

std::string ScratchDir::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const std::string p = File(relative);
    // Missing parent folders are created first, so a relative path such as "A/B/FILE.MOV" works in
    // an empty scratch folder.
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A single check after the write covers both a failed open and a failed write, since either
    // leaves the stream in a failed state.
    if (!out) throw std::runtime_error("cannot write " + p);
    return p;
}

// Gives every scalar a distinct nonzero value (11 to 19, attributes 20 to 23 and 30 to 33, layout
// 7), so a test can tell which fields a parse overwrote; metaChunks stays empty.
VideoInfo SentinelInfo() {
    VideoInfo v;
    v.gpsOffset = 11;
    v.gpsSize = 12;
    v.gsensorOffset = 13;
    v.gsensorSize = 14;
    v.width = 15;
    v.height = 16;
    v.startTime = 17;
    v.durationMs = 18;
    v.fileSize = 19;
    for (int i = 0; i < 4; ++i) v.gpsAttr[i] = uint8_t(20 + i), v.gsensorAttr[i] = uint8_t(30 + i);
    v.layout = 7;
    return v;
}

// Compares every field except metaChunks, which ParseFile checks only by count.
bool SameScalars(const VideoInfo& a, const VideoInfo& b) {
    for (int i = 0; i < 4; ++i)
        if (a.gpsAttr[i] != b.gpsAttr[i] || a.gsensorAttr[i] != b.gsensorAttr[i]) return false;
    return a.gpsOffset == b.gpsOffset && a.gpsSize == b.gpsSize && a.gsensorOffset == b.gsensorOffset &&
           a.gsensorSize == b.gsensorSize && a.width == b.width && a.height == b.height &&
           a.startTime == b.startTime && a.durationMs == b.durationMs && a.fileSize == b.fileSize &&
           a.layout == b.layout;
}

// Both readers start from copies of start. The expectations are non-fatal, so a disagreement is
// reported but the reader's result is still returned.
ParseResult ParseFile(const std::string& path, const VideoInfo& start) {
    ParseResult r;
    r.info = start;
    CTarvo3gpParser reader;
    reader.SetVideoInfo(&r.info);
    r.result = reader.Parse(path);
    // The registry, which the player scans with, decides every file the same way.
    RecordingFacts facts;
    facts.info = start;
    const int registry = ReadRecordingFacts(path, facts);
    EXPECT_EQ(registry, r.result) << "the registry and the camera's reader disagree on " << path;
    EXPECT_TRUE(SameScalars(facts.info, r.info)) << "the registry found other facts in " << path;
    EXPECT_EQ(facts.info.metaChunks.size(), r.info.metaChunks.size()) << path;
    return r;
}

ParseResult ParseBytes(const std::vector<uint8_t>& bytes, const VideoInfo& start) {
    // The file exists only for the length of this call; dir removes it on return.
    ScratchDir dir;
    return ParseFile(dir.Write("FILE0001.MOV", bytes), start);
}

std::vector<uint8_t> Build(const fixture::MovDesc& desc, fixture::BuiltMov* built) {
    std::vector<uint8_t> bytes;
    const fixture::BuiltMov b = fixture::BuildMov(desc, bytes);
    // built may be null when the caller needs only the bytes.
    if (built) *built = b;
    return bytes;
}

TimeZone::TimeZone(const char* tz) {
    // Both the old value and whether TZ was set at all are recorded, so the destructor can restore
    // an unset TZ as unset rather than as empty.
    if (const char* old = std::getenv("TZ")) m_previous = old, m_had = true;
    setenv("TZ", tz, 1);
    // tzset makes the C library's local-time conversions use the new zone.
    tzset();
}

TimeZone::~TimeZone() {
    if (m_had)
        setenv("TZ", m_previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// Counts whole days year by year from 1970, so year must be at least 1970, and month must be 1 to
// 12 to index kDaysBefore. Example: 2000-03-01 00:00:00 gives 30 years with 7 leap days, 10957
// days, then 59 + 1 (2000 is divisible by 400) = 60, so 11017 days times 86400 = 951868800.
int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
    static const int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    int64_t days = 0;
    for (int y = 1970; y < year; ++y) days += leap(y) ? 366 : 365;
    days += kDaysBefore[month - 1] + (month > 2 && leap(year) ? 1 : 0) + (day - 1);
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

void AppendBe32(std::vector<uint8_t>& out, uint32_t v) {
    // Writes the most significant byte first: 0x12345678 becomes 12 34 56 78.
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

std::vector<uint8_t> Atom(const std::string& type, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> out;
    // The size field includes the 8-byte header: a 4-byte payload gives 12.
    AppendBe32(out, uint32_t(payload.size() + 8));
    // Only the first four characters of type are used, and type must have at least four.
    out.insert(out.end(), type.begin(), type.begin() + 4);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

}  // namespace testfiles
