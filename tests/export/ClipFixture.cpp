/*
 * Builds a card of six synthetic recordings in two drives, and wraps the outside tools that the
 * export tests use to check what was written. BuildFixtureCard writes three atom-kind recordings
 * and then three meta-track recordings through Recording and Plus. It then scans the card with the
 * catalogue and refuses a card that does not scan as expected. Run is the one route to the shell:
 * Quoted turns each argument into a single shell word, and ProbePackets, ProbeStreams,
 * GpsbabelPoints and Sha256sum parse Run's output. A global environment sets the zone to UTC
 * before any test, and the conversions in Plus and the meta fixes rely on it.
 */
#include "tests/export/ClipFixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/fixture/RealClip.h"
#include "tools/fixture/TelemetryEncoding.h"

namespace cliptest {

namespace {

// Adds the seconds through the epoch time rather than to the fields, so a carry into minutes,
// hours or days comes from the conversion: 9:12:58 plus 4 gives 9:13:02. Both optionals are
// dereferenced unchecked.
CalendarFields Plus(CalendarFields f, int seconds) {
    const auto t = LocalTimeFromFields(f);
    return *LocalFieldsFromTime(*t + seconds);
}

// The number both labels the recording and moves its latitude 0.001 degrees per recording, so each
// recording has its own track.
fixture::RealClipDesc Recording(fixture::Kind kind, CalendarFields start, int number) {
    fixture::RealClipDesc d;
    d.kind = kind;
    d.seconds = kSeconds;
    d.width = kWidth;
    d.height = kHeight;
    d.fps = kFps;
    d.start = start;
    d.label = "REC" + std::to_string(number);
    const double lat = 40.75 + number * 0.001, lon = -73.98;
    if (kind == fixture::Kind::Atoms) {
        d.gpsAttr[0] = 1;
        d.gsensorAttr[0] = 10;
        d.gsensorAttr[1] = 2;
        // Atom kind: one GPS sample per second, each 0.0001 degrees further north, with speed 40 +
        // k.
        for (int k = 0; k < kSeconds; ++k) {
            GpsSample s = fixture::BlockSample(fixture::DegreesToDdmm(lat + k * 0.0001),
                                               fixture::DegreesToDdmm(lon), 40 + k, 45, true, Plus(start, k));
            s.altitude = 12;
            d.gps.push_back(s);
        }
        // Ten g-sensor samples per second of recording.
        for (int k = 0; k < kSeconds * 10; ++k) d.gsensor.push_back({int8_t(k), int8_t(-k), 64});
    } else {
        // Meta-track kind: five fixes per second. k / 5 is integer division, so fixes 0..4 carry
        // the start second and fixes 5..9 the next one.
        for (int k = 0; k < kSeconds * 5; ++k) {
            fixture::MetaFix fix;
            fix.latitude = lat + k * 0.00002;
            fix.longitude = lon;
            fix.speedKmh = 50;
            fix.headingHalf = 90;
            fix.utc = Plus(start, k / 5);  // the zone of these tests is UTC
            d.chunks.push_back(fixture::MetaChunkAt(fix, int8_t(k), 0, 16));
        }
    }
    return d;
}

}  // namespace

FixtureCard BuildFixtureCard(const std::string& root) {
    FixtureCard card;
    card.root = root;
    std::filesystem::create_directories(root + "DCIM/MOVIE");
    // The meta drive starts 78 minutes after the atom drive, whose three recordings cover only 12
    // s.
    const CalendarFields atoms{2026, 5, 16, 9, 12, 4}, meta{2026, 5, 16, 10, 30, 0};
    card.atomsStartMs = *LocalTimeFromFields(atoms) * 1000;
    card.metaStartMs = *LocalTimeFromFields(meta) * 1000;
    int number = 1;
    for (const auto& [kind, start] :
         {std::pair{fixture::Kind::Atoms, atoms}, {fixture::Kind::MetaTrack, meta}}) {
        // The number carries on across both drives, so the atom drive is NORM0001..0003 and the
        // meta drive NORM0004..0006. Each recording starts kSeconds (4 s) after the one before, at
        // +0, +4 and +8 s, so the recordings abut.
        for (int i = 0; i < 3; ++i, ++number) {
            char name[32];
            std::snprintf(name, sizeof name, "NORM%04d.MOV", number);
            fixture::WriteRealClip(root + "DCIM/MOVIE/" + name,
                                   Recording(kind, Plus(start, i * kSeconds), number));
        }
    }
    CRecordingCatalog catalog;
    // Throws when the catalogue does not list six entries in two groups, so a fixture that scans
    // wrongly stops the suite's setup. The entries are kept in the catalogue's own order.
    if (!catalog.Load(root) || catalog.Entries().size() != 6 || catalog.Groups().size() != 2)
        throw std::runtime_error("the fixture card does not scan as two drives of three recordings");
    card.entries = catalog.Entries();
    return card;
}

void PadWithSparseFree(const std::string& path, uint64_t totalBytes) {
    const uint64_t size = std::filesystem::file_size(path);
    if (totalBytes < size + 16) throw std::runtime_error("cannot pad " + path + " to a smaller size");
    const uint64_t atom = totalBytes - size;
    unsigned char header[16] = {0, 0, 0, 1, 'f', 'r', 'e', 'e'};
    // Big-endian: byte i takes bits 63-8i down to 56-8i.
    for (int i = 0; i < 8; ++i) header[8 + i] = (unsigned char)(atom >> (56 - 8 * i));
    {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        if (!out) throw std::runtime_error("cannot pad " + path);
    }
    if (::truncate(path.c_str(), off_t(totalBytes)) != 0) throw std::runtime_error("cannot pad " + path);
}

uint64_t ProcessBytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    // Reads whitespace-separated key and value pairs and returns at the first key that is
    // "rchar:".
    while (io >> key >> value)
        if (key == "rchar:") return value;
    throw std::runtime_error("/proc/self/io holds no rchar");
}

std::string Quoted(const std::string& s) {
    std::string q = "'";
    // Each embedded quote becomes '\'' (close, escaped quote, reopen): it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Run(const std::string& command, int* status) {
    std::string out;
    // Standard error is dropped, so only standard output comes back. When popen fails, the result
    // is empty and *status keeps the value the caller gave it.
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int s = pclose(p);
    // -1 when the shell did not exit normally, for example when it was killed by a signal.
    if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return out;
}

std::vector<ProbedPacket> ProbePackets(const std::string& file, const std::string& type) {
    const std::string out =
        Run("ffprobe -v error -select_streams " + type +
            ":0 -show_data_hash SHA256 -show_entries packet=pts_time,dts_time,flags,data_hash "
            "-of json " +
            Quoted(file));
    std::vector<ProbedPacket> packets;
    // Empty output, as when ffprobe is missing or fails, makes parse throw, so a failed probe
    // surfaces as an exception rather than as no packets.
    const nlohmann::json probe = nlohmann::json::parse(out);
    for (const auto& p : probe.at("packets")) {
        ProbedPacket k;
        k.pts = std::stod(p.at("pts_time").get<std::string>());
        k.dts = std::stod(p.at("dts_time").get<std::string>());
        // ffprobe writes "K" first in the flags of a key-frame packet.
        k.key = p.at("flags").get<std::string>().starts_with("K");
        k.hash = p.at("data_hash").get<std::string>();
        packets.push_back(k);
    }
    return packets;
}

nlohmann::json ProbeStreams(const std::string& file) {
    return nlohmann::json::parse(Run("ffprobe -v error -show_streams -show_format -of json " + Quoted(file)));
}

int GpsbabelPoints(const std::string& file, const std::string& format) {
    int status = -1;
    const std::string out =
        Run("gpsbabel -t -i " + format + " -f " + Quoted(file) + " -o unicsv -F -", &status);
    if (status != 0) return -1;
    std::istringstream lines(out);
    std::string line;
    // Starts at -1 so the unicsv header line is not counted as a point. Output with no lines at
    // all therefore also gives -1.
    int n = -1;  // the header
    while (std::getline(lines, line))
        if (!line.empty()) ++n;
    return n;
}

std::string Sha256sum(const std::string& file) {
    const std::string out = Run("sha256sum " + Quoted(file));
    // sha256sum prints the hash, then spaces and the path; only the hash is kept.
    return out.substr(0, out.find(' '));
}

}  // namespace cliptest

namespace {
// Every test of this program runs in UTC, so the meta-track kind's UTC fixes and local times agree.
class UtcZone : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
};
// Registered during static initialisation, before main runs the tests. gtest owns the environment;
// the variable exists only to make the call.
[[maybe_unused]] ::testing::Environment* const kUtcZone = ::testing::AddGlobalTestEnvironment(new UtcZone);
}  // namespace
