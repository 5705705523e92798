// norvik-decode-bench FOLDER: writes a one-minute recording of each camera family into FOLDER and prints,
// one JSON object a line, the CPU time to decode its telemetry (recognise, facts, track; median of many
// runs) beside the CPU time of `exiftool -ee` on the same file (median of a few runs). CPU time, so that
// other work on a shared machine does not count.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "telemetry/ReaderRegistry.h"
#include "tools/fixture/FreeGpsFixture.h"
#include "tools/fixture/GoProFixture.h"
#include "tools/fixture/MovFixture.h"
#include "tools/fixture/NmeaFixture.h"

namespace {


// Takes a copy to sort; for an even count it returns the upper middle value (40 values give index
// 20), and 0 when empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// CPU time used by this process in milliseconds, so time spent by other processes on the machine
// is not counted.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// User plus system time of waited-for children; std::system waits for its shell, so each exiftool
// run is counted once it returns.
double ChildrenCpuMs() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Works with either clock: the difference of two readings taken around f.
double MsOf(const std::function<void()>& f, double (*clock)()) {
    const double t0 = clock();
    f();
    return clock() - t0;
}

// Every freeGPS file starts from the same fixed route start and creation time, so runs compare
// like with like.
void WriteFreeGps(const std::string& path, fixture::FreeGpsFormat format) {
    fixture::FreeGpsDesc d;
    d.format = format;
    d.points = fixture::FreeGpsRoute(60, 48.137154, 11.576124, {2023, 5, 14, 9, 30, 0});
    d.creationTime = 1684056600;
    fixture::WriteFreeGpsMov(path, d);
}

void WriteNmea(const std::string& path, fixture::NmeaVariant variant) {
    fixture::NmeaDrive d;
    d.variant = variant;
    d.seconds = 60;
    fixture::WriteNmeaRecording(path, d);
}

// One decodable layout: a label for the JSON output and a writer that puts it at a given path.
struct Family {
    std::string name;
    std::function<void(const std::string&)> write;
};

std::vector<Family> Families() {
    return {
        {"tarvo-atoms",
         [](const std::string& path) {
             // The kind is left at its default here, unlike the meta-track entry.
             fixture::MovDesc d;
             for (int s = 0; s < 60; ++s)
                 d.gps.push_back(fixture::BlockSample(3541.0 + s * 0.01, 13944.0, 50, 10, true,
                                                      {2014, 7, 30, 10, s / 60, s % 60}));
             // 600 readings at 10 a second fill the 60 seconds.
             d.gsensor.assign(600, GSensorSample{1, -2, 64});
             d.gsensorAttr[0] = 10;
             fixture::WriteMov(path, d);
         }},
        {"tarvo-meta-track",
         [](const std::string& path) {
             fixture::MovDesc d;
             d.kind = fixture::Kind::MetaTrack;
             d.creationTime1904 = fixture::To1904(1406743509);
             // 300 chunks, only their latitude and longitude numerators set.
             d.chunks.resize(300);
             for (auto& c : d.chunks) c.latNum = 5130, c.lonNum = 1234;
             fixture::WriteMov(path, d);
         }},
        // A GoPro's own rates: GPS at 18 Hz, the accelerometer at about 200 Hz.
        {"gopro-gpmf GPS5", [](const std::string& path) { fixture::WriteGoPro(path, fixture::GoProDrive(60, false, 18, 200)); }},
        {"gopro-gpmf GPS9", [](const std::string& path) { fixture::WriteGoPro(path, fixture::GoProDrive(60, true, 10, 200)); }},
        {"freegps, gps index (Novatek)", [](const std::string& path) { WriteFreeGps(path, fixture::FreeGpsFormat::Novatek); }},
        {"freegps, walked media data",
         [](const std::string& path) { WriteFreeGps(path, fixture::FreeGpsFormat::WalkedDoubles); }},
        {"nmea, free/gps and 3gf boxes", [](const std::string& path) { WriteNmea(path, fixture::NmeaVariant::Boxes); }},
        {"nmea, .gps and .3gf beside", [](const std::string& path) { WriteNmea(path, fixture::NmeaVariant::BoxesBeside); }},
        {"nmea, text track", [](const std::string& path) { WriteNmea(path, fixture::NmeaVariant::TextTrack); }},
        {"nmea, .nmea beside", [](const std::string& path) { WriteNmea(path, fixture::NmeaVariant::TextBeside); }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: norvik-decode-bench FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    int n = 0;
    for (const Family& family : Families()) {
        // Every family is written as familyN.MP4 whatever its layout, in the order of Families().
        const std::string path = folder + "/family" + std::to_string(n++) + ".MP4";
        family.write(path);
        size_t gps = 0, accel = 0;
        std::vector<double> decode;
        // 41 runs with the first dropped leave 40, whose median is the 21st fastest.
        for (int run = 0; run < 41; ++run) {
            const double ms = MsOf([&] {
                RecordingFacts facts;
                TelemetryTrack track;
                // The counts are updated only when both reads succeed; if every run fails they
                // stay 0.
                if (ReadRecordingFacts(path, facts) == 0 && ReadTelemetryTrack(path, facts.info, track)) {
                    gps = track.gps.size();
                    accel = track.accel.size();
                }
            }, ProcessCpuMs);
            if (run > 0) decode.push_back(ms);  // the first run warms the cache
        }
        std::vector<double> exiftool;
        // Four runs with the first dropped leave three, whose median is the middle one.
        for (int run = 0; run < 4; ++run) {
            const double ms = MsOf([&] {
                // All of exiftool's output is discarded; only its CPU time matters.
                const std::string command = "exiftool -ee -n '" + path + "' >/dev/null 2>&1";
                // The status is not checked, so a failed exiftool still yields a time.
                const int status = std::system(command.c_str());
                (void)status;
            }, ChildrenCpuMs);
            if (run > 0) exiftool.push_back(ms);
        }
        // The ratio is 0 when the decode median is 0, so it never divides by zero.
        const double d = Median(decode), e = Median(exiftool);
        std::printf("{\"family\": \"%s\", \"gps\": %zu, \"accel\": %zu, \"decodeMs\": %.4f, \"exiftoolMs\": %.1f, "
                    "\"times\": %.0f}\n",
                    family.name.c_str(), gps, accel, d, e, d > 0 ? e / d : 0);
    }
    return 0;
}
