// norvik-decode-bench FOLDER: writes a one-minute recording of each family into FOLDER, then times
// decoding its telemetry (facts and track, warm cache, median of several runs) and `exiftool -ee` on the
// same file. One JSON object per line: family, file, decodeMs, exiftoolMs, samples.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "telemetry/ReaderRegistry.h"
#include "telemetry/TelemetryTrack.h"
#include "tools/fixture/FreeGpsFixture.h"
#include "tools/fixture/MovFixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDecodeRuns = 21;
constexpr int kExifToolRuns = 3;

struct Family {
    std::string name;
    std::string fileName;
    std::function<void(const std::string&)> write;
};

fixture::MovDesc TarvoMinute(fixture::Kind kind) {
    fixture::MovDesc d;
    d.kind = kind;
    d.duration = 60000;
    for (int s = 0; s < 60; ++s)
        d.gps.push_back(fixture::BlockSample(3541.1 + s * 0.01, 13944.5, 40, 10, true, {2014, 7, 30, 18, 5, s}));
    d.gsensor.assign(600, GSensorSample{1, 2, 64});
    for (int i = 0; i < 300; ++i) {
        fixture::MetaChunk c;
        c.latNum = 35411 + i, c.latDen = 10, c.lonNum = 139445, c.lonDen = 10;
        d.chunks.push_back(c);
    }
    d.creationTime1904 = fixture::To1904(1406743509);
    return d;
}

void WriteFreeGps(const std::string& path, fixture::FreeGpsFormat format) {
    fixture::FreeGpsDesc d;
    d.format = format;
    d.points = fixture::FreeGpsRoute(60, 48.137154, 11.576124, {2023, 5, 14, 9, 30, 0});
    d.creationTime = 1684056600;
    fixture::WriteFreeGpsMov(path, d);
}

// Each family's one-minute recording; a family's reader adds its row here.
std::vector<Family> Families() {
    return {
        {"tarvo atom kind", "tarvo-atoms.mov", [](const std::string& p) { fixture::WriteMov(p, TarvoMinute(fixture::Kind::Atoms)); }},
        {"tarvo meta-track kind", "tarvo-meta.mov",
         [](const std::string& p) { fixture::WriteMov(p, TarvoMinute(fixture::Kind::MetaTrack)); }},
        {"freeGPS, gps index (Novatek)", "freegps-novatek.mp4",
         [](const std::string& p) { WriteFreeGps(p, fixture::FreeGpsFormat::Novatek); }},
        {"freeGPS, walked media data", "freegps-walked.mp4",
         [](const std::string& p) { WriteFreeGps(p, fixture::FreeGpsFormat::WalkedDoubles); }},
    };
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: norvik-decode-bench FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const Family& f : Families()) {
        const std::string path = folder + "/" + f.fileName;
        f.write(path);
        size_t samples = 0;
        std::vector<double> decode;
        for (int i = 0; i < kDecodeRuns; ++i) {
            const auto t0 = Clock::now();
            RecordingFacts facts;
            TelemetryTrack track;
            if (ReadRecordingFacts(path, facts) != 0 || !ReadTelemetryTrack(path, facts.info, track)) {
                std::fprintf(stderr, "norvik-decode-bench: %s not read\n", path.c_str());
                return 1;
            }
            decode.push_back(Ms(Clock::now() - t0));
            samples = track.gps.size() + track.accel.size();
        }
        std::vector<double> exiftool;
        const std::string command = "exiftool -ee -n -j '" + path + "' >/dev/null 2>&1";
        for (int i = 0; i < kExifToolRuns; ++i) {
            const auto t0 = Clock::now();
            if (std::system(command.c_str()) != 0) break;
            exiftool.push_back(Ms(Clock::now() - t0));
        }
        nlohmann::json line = {{"family", f.name},
                               {"file", f.fileName},
                               {"decodeMs", Median(decode)},
                               {"exiftoolMs", exiftool.empty() ? nlohmann::json(nullptr) : nlohmann::json(Median(exiftool))},
                               {"samples", samples}};
        std::printf("%s\n", line.dump().c_str());
    }
    return 0;
}
