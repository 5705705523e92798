/*
 * Writes one minute of synthetic camera recording per family into a BenchRecording's folder, and
 * lists those families by name. Each writer fills a fixture descriptor with samples timed from
 * r.start and hands it to a fixture writer, then returns the path and sets size. Most writers date
 * samples in local calendar fields; the freeGPS writer uses UTC. File names take a prefix chosen
 * by r.event (the GoPro one excepted) and the last four digits of r.number. BenchFamilies keeps
 * one static table, and BenchFamiliesNamed copies entries out of it.
 */
#include "bench/BenchFamilies.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "telemetry/LocalTime.h"
#include "tools/fixture/FreeGpsFixture.h"
#include "tools/fixture/GoProFixture.h"
#include "tools/fixture/MovFixture.h"
#include "tools/fixture/NmeaFixture.h"
#include "tools/fixture/PlainVideo.h"

namespace fs = std::filesystem;

namespace {

// Every writer records kRecordingSeconds; the two rates set how many GPS and G-sensor samples the
// atom family writes for that span.
constexpr int kRecordingSeconds = 60;
constexpr int kGpsPerSecond = 1;
constexpr int kGsensorPerSecond = 10;

// Throws instead of falling back, so a start time with no local calendar form stops the card
// before an undated file is written.
CalendarFields LocalFields(int64_t t) {
    const auto f = LocalFieldsFromTime(t);
    if (!f) throw std::runtime_error("cannot convert a benchmark start time");
    return *f;
}

std::string Path(const BenchRecording& r, const char* format, const char* prefix) {
    char name[64];
    // Only the last four digits of the number are used: number 12345 with "%s%04d.MOV" and prefix
    // "FILE" gives "FILE2345.MOV", and number 7 gives "FILE0007.MOV".
    std::snprintf(name, sizeof name, format, prefix, r.number % 10000);
    return (fs::path(r.folder) / name).string();
}

// One GPS fix per second, ten G-sensor readings per second, in the camera's own atoms.
std::string WriteTarvoAtoms(const BenchRecording& r, uint64_t& size) {
    fixture::MovDesc d;
    d.kind = fixture::Kind::Atoms;
    // Duration is in milliseconds: 60 s gives 60000.
    d.duration = kRecordingSeconds * 1000;
    d.mdatPayload = r.mdatPayload;
    d.gpsAttr[0] = kGpsPerSecond;
    d.gsensorAttr[0] = kGsensorPerSecond;
    d.idit.reset();  // dated by the first GPS fix
    // 60 fixes, one per second; the first coordinate rises by 0.01 each fix, the fifth argument
    // cycles 40 to 59, and each fix is stamped with r.start plus s whole seconds.
    for (int s = 0; s < kRecordingSeconds * kGpsPerSecond; ++s)
        d.gps.push_back(fixture::BlockSample(3539.4 + s * 0.01, 13945.1, 40 + s % 20, 45, true,
                                             LocalFields(r.start + s / kGpsPerSecond)));
    // 600 readings whose x cycles -3..3, y cycles -2..2 and z cycles 64..66.
    for (int i = 0; i < kRecordingSeconds * kGsensorPerSecond; ++i)
        d.gsensor.push_back({int8_t(i % 7 - 3), int8_t(i % 5 - 2), int8_t(64 + i % 3)});
    const std::string path = Path(r, "%s%04d.MOV", r.event ? "EVGS" : "FILE");
    size = fixture::WriteMov(path, d).fileSize;
    return path;
}

// One record per second in the meta track.
std::string WriteTarvoMetaTrack(const BenchRecording& r, uint64_t& size) {
    fixture::MovDesc d;
    d.kind = fixture::Kind::MetaTrack;
    d.duration = kRecordingSeconds * 1000;
    d.mdatPayload = r.mdatPayload;
    // Dates the file by r.start converted to the 1904-based time the MOV header uses.
    d.creationTime1904 = fixture::To1904(r.start);
    for (int s = 0; s < kRecordingSeconds; ++s) {
        fixture::MetaChunk c;
        // Latitude as a fraction over 10000: 35394000/10000 is 3539.4, rising 0.01 a second, so
        // second 59 gives 3539.99.
        c.latNum = 35394000 + s * 100;
        c.latDen = 10000;
        c.lonNum = 139451000;
        c.lonDen = 10000;
        // Speed over 10 runs from 25.0 at second 0 to 30.9 at second 59.
        c.speedNum = 250 + s;
        c.speedDen = 10;
        c.x = int8_t(s % 7 - 3);
        c.z = 64;
        d.chunks.push_back(c);
    }
    const std::string path = Path(r, "%s%04d.MOV", r.event ? "EVSW" : "FILE");
    size = fixture::WriteMov(path, d).fileSize;
    return path;
}

// A camera whose telemetry the player does not read, dated by its names ("20140730_120000_NF.mp4").
std::string WriteVideoOnly(const BenchRecording& r, uint64_t& size) {
    // The name carries the start in local time, with 'E' for an event recording and 'N' otherwise.
    const CalendarFields f = LocalFields(r.start);
    char name[64];
    std::snprintf(name, sizeof name, "%04d%02d%02d_%02d%02d%02d_%cF.mp4", f.year, f.month, f.day, f.hour, f.minute,
                  f.second, r.event ? 'E' : 'N');
    fixture::PlainVideoDesc d;
    d.duration = kRecordingSeconds * 1000;
    const std::string path = (fs::path(r.folder) / name).string();
    size = fixture::WritePlainVideo(path, d, r.mdatPayload);
    return path;
}

// Throws if gmtime_r fails; tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
CalendarFields UtcFields(int64_t t) {
    const time_t value = time_t(t);
    std::tm tm{};
    if (!::gmtime_r(&value, &tm)) throw std::runtime_error("cannot convert a benchmark start time");
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// fs::file_size throws std::filesystem::filesystem_error if the file is missing.
uint64_t SizeOf(const std::string& path) { return uint64_t(fs::file_size(path)); }

// GPS in "freeGPS " boxes: every other recording listed by the "gps " index, the others found by walking
// the media data.
std::string WriteFreeGps(const BenchRecording& r, uint64_t& size) {
    fixture::FreeGpsDesc d;
    // Odd numbers get the indexed Novatek layout and even ones the walked layout: recording 3 is
    // Novatek, recording 4 is WalkedNovatek.
    d.format = r.number % 2 ? fixture::FreeGpsFormat::Novatek : fixture::FreeGpsFormat::WalkedNovatek;
    // The route starts at the UTC fields of r.start, not local ones as in the other families.
    d.points = fixture::FreeGpsRoute(kRecordingSeconds, 35.65, 139.75, UtcFields(r.start));
    d.creationTime = r.start;
    const std::string path = Path(r, "%s%04d.MP4", r.event ? "EVNT" : "NVTK");
    fixture::WriteFreeGpsMov(path, d);
    // The size is read back from disk, since WriteFreeGpsMov's result is not used here.
    size = SizeOf(path);
    return path;
}

// A GoPro-style gpmd track: ten fixes and fifty accelerometer readings a second.
std::string WriteGoPro(const BenchRecording& r, uint64_t& size) {
    // Even numbers pass true to GoProDrive, odd ones false, so a card alternates the two kinds.
    fixture::GoProDesc d = fixture::GoProDrive(kRecordingSeconds, r.number % 2 == 0);
    d.start = LocalFields(r.start);
    // Always the "GOPR" prefix; r.event does not change the name.
    const std::string path = Path(r, "%s%04d.MP4", "GOPR");
    size = fixture::WriteGoPro(path, d).fileSize;
    return path;
}

// Shared by the three NMEA families, which differ only in variant and name prefix.
std::string WriteNmea(const BenchRecording& r, uint64_t& size, fixture::NmeaVariant variant, const char* prefix) {
    fixture::NmeaDrive d;
    d.variant = variant;
    d.seconds = kRecordingSeconds;
    d.start = LocalFields(r.start);
    const std::string path = Path(r, "%s%04d.MP4", prefix);
    fixture::WriteNmeaRecording(path, d);
    size = SizeOf(path);
    return path;
}

// NMEA text and accelerometer records in the recording's own boxes.
std::string WriteNmeaBoxes(const BenchRecording& r, uint64_t& size) {
    return WriteNmea(r, size, fixture::NmeaVariant::Boxes, "NMEA");
}

// NMEA sentences in a QuickTime text track.
std::string WriteNmeaTextTrack(const BenchRecording& r, uint64_t& size) {
    return WriteNmea(r, size, fixture::NmeaVariant::TextTrack, "TEXT");
}

// NMEA sentences in a ".nmea" file beside the video.
std::string WriteNmeaBeside(const BenchRecording& r, uint64_t& size) {
    return WriteNmea(r, size, fixture::NmeaVariant::TextBeside, "SIDE");
}

}  // namespace

// Built once on first call; the returned reference stays valid for the rest of the program.
const std::vector<BenchFamily>& BenchFamilies() {
    static const std::vector<BenchFamily> kFamilies = {
        {"tarvo-atoms", WriteTarvoAtoms},
        {"tarvo-meta-track", WriteTarvoMetaTrack},
        {"freegps", WriteFreeGps},
        {"gopro", WriteGoPro},
        {"nmea-boxes", WriteNmeaBoxes},
        {"nmea-text-track", WriteNmeaTextTrack},
        {"nmea-beside", WriteNmeaBeside},
        {"video-only", WriteVideoOnly},
    };
    return kFamilies;
}

std::vector<BenchFamily> BenchFamiliesNamed(const std::string& names) {
    // Only the exact string "all" selects the whole table; "all,gopro" is split like any other
    // list and fails on "all".
    if (names == "all") return BenchFamilies();
    std::vector<BenchFamily> out;
    std::istringstream list(names);
    std::string name;
    // Each comma-separated piece must match a name exactly: no spaces are trimmed, so "gopro,
    // nmea-boxes" fails on " nmea-boxes", and "gopro,,nmea-boxes" fails on the empty piece.
    // Repeated names are each added, so "gopro,gopro" yields two entries.
    while (std::getline(list, name, ',')) {
        bool known = false;
        for (const BenchFamily& f : BenchFamilies())
            if (f.name == name) out.push_back(f), known = true;
        if (!known) throw std::runtime_error("no bench family named \"" + name + "\"");
    }
    // An empty string yields no pieces at all, and so reaches this throw.
    if (out.empty()) throw std::runtime_error("no bench family named");
    return out;
}
