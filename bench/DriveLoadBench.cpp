// Reading a whole drive when it opens: every recording's telemetry, positions and G-force events.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/BenchCard.h"
#include "catalogue/CRecordingCatalog.h"
#include "catalogue/DriveTelemetry.h"

namespace {

constexpr int kRecordings = 200;

void DriveLoad(benchmark::State& state) {
    const BenchCard card(std::filesystem::temp_directory_path().string(), kRecordings, 1024 * 1024);
    CRecordingCatalog catalog;
    // Alternating loads need two groups; with fewer, the run is skipped with an error instead of
    // timing a single drive.
    if (!catalog.Load(card.Root()) || catalog.Groups().size() < 2) {
        state.SkipWithError("the bench card has no two drives");
        return;
    }
    DriveTelemetry drive;
    int group = 0;
    int64_t recordings = 0;
    for (auto _ : state) {
        drive.Load(catalog, group);  // alternating drives: every load reads
        recordings += catalog.Groups()[size_t(group)].entryCount;
        benchmark::DoNotOptimize(drive.Points().size());
        // group goes 0, 1, 0, 1, so two loads in a row never ask for the same drive.
        group = 1 - group;
    }
    // kIsRate divides the recordings summed over all iterations by the elapsed time.
    state.counters["recordings/s"] = benchmark::Counter(double(recordings), benchmark::Counter::kIsRate);
    state.counters["recordings/drive"] = double(catalog.Groups()[0].entryCount);
    // The point count of whichever drive was loaded last.
    state.counters["points"] = double(drive.Points().size());
}
BENCHMARK(DriveLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
