#include "bench/BenchFamilies.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "telemetry/LocalTime.h"
#include "tools/fixture/MovFixture.h"
#include "tools/fixture/PlainVideo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRecordingSeconds = 60;
constexpr int kGpsPerSecond = 1;
constexpr int kGsensorPerSecond = 10;

CalendarFields LocalFields(int64_t t) {
    const auto f = LocalFieldsFromTime(t);
    if (!f) throw std::runtime_error("cannot convert a benchmark start time");
    return *f;
}

std::string Path(const BenchRecording& r, const char* format, const char* prefix) {
    char name[64];
    std::snprintf(name, sizeof name, format, prefix, r.number % 10000);
    return (fs::path(r.folder) / name).string();
}

// One GPS fix per second, ten G-sensor readings per second, in the camera's own atoms.
std::string WriteTarvoAtoms(const BenchRecording& r, uint64_t& size) {
    fixture::MovDesc d;
    d.kind = fixture::Kind::Atoms;
    d.duration = kRecordingSeconds * 1000;
    d.mdatPayload = r.mdatPayload;
    d.gpsAttr[0] = kGpsPerSecond;
    d.gsensorAttr[0] = kGsensorPerSecond;
    d.idit.reset();  // dated by the first GPS fix
    for (int s = 0; s < kRecordingSeconds * kGpsPerSecond; ++s)
        d.gps.push_back(fixture::BlockSample(3539.4 + s * 0.01, 13945.1, 40 + s % 20, 45, true,
                                             LocalFields(r.start + s / kGpsPerSecond)));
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
    d.creationTime1904 = fixture::To1904(r.start);
    for (int s = 0; s < kRecordingSeconds; ++s) {
        fixture::MetaChunk c;
        c.latNum = 35394000 + s * 100;
        c.latDen = 10000;
        c.lonNum = 139451000;
        c.lonDen = 10000;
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

}  // namespace

const std::vector<BenchFamily>& BenchFamilies() {
    static const std::vector<BenchFamily> kFamilies = {
        {"tarvo-atoms", WriteTarvoAtoms},
        {"tarvo-meta-track", WriteTarvoMetaTrack},
        {"video-only", WriteVideoOnly},
    };
    return kFamilies;
}

std::vector<BenchFamily> BenchFamiliesNamed(const std::string& names) {
    if (names == "all") return BenchFamilies();
    std::vector<BenchFamily> out;
    std::istringstream list(names);
    std::string name;
    while (std::getline(list, name, ',')) {
        bool known = false;
        for (const BenchFamily& f : BenchFamilies())
            if (f.name == name) out.push_back(f), known = true;
        if (!known) throw std::runtime_error("no bench family named \"" + name + "\"");
    }
    if (out.empty()) throw std::runtime_error("no bench family named");
    return out;
}
