// Decoding one recording's telemetry, as the player does when it opens it: norvik-decode-bench FILE [RUNS]
// prints {"reader", "gps", "accel", "runs", "medianUs", "minUs"} as JSON. Not a test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "telemetry/ReaderRegistry.h"
#include "telemetry/TelemetryTrack.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: norvik-decode-bench FILE [RUNS]\n");
        return 2;
    }
    const std::string path = argv[1];
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 50;
    RecordingFacts facts;
    if (ReadRecordingFacts(path, facts) != 0) {
        std::fprintf(stderr, "norvik-decode-bench: %s is not a recording the readers know\n", path.c_str());
        return 1;
    }
    std::vector<double> us;
    TelemetryTrack track;
    for (int i = 0; i <= runs; ++i) {  // the first run warms the cache and is not counted
        const auto start = std::chrono::steady_clock::now();
        if (!ReadTelemetryTrack(path, facts.info, track)) return 1;
        const auto end = std::chrono::steady_clock::now();
        if (i > 0) us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("{\"reader\": \"%s\", \"gps\": %zu, \"accel\": %zu, \"runs\": %d, \"medianUs\": %.1f, \"minUs\": %.1f}\n",
                ReaderForLayout(facts.info.layout)->Name(), track.gps.size(), track.accel.size(), runs,
                us[us.size() / 2], us.front());
    return 0;
}
