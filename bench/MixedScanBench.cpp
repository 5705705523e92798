// The scan of a mixed card, every camera family the bench card writes taking turns, against the floor
// of the same card: the walk, and every file opened and its small boxes read. The scan reads each
// recording's facts and decodes no telemetry, so it stays within kFloorBound of the floor.
//   norvik-mixed-scan-bench [benchmark options]; prints "scan / floor" at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench/AtomFloor.h"
#include "bench/BenchCard.h"
#include "catalogue/CRecordingCatalog.h"
#include "catalogue/FolderWalk.h"
#include "catalogue/NameFilter.h"

namespace {

constexpr int kRecordings = 2000;
constexpr int kGroups = 40;  // a stop after every 50 recordings
constexpr double kFloorBound = 1.5;

std::unique_ptr<BenchCard> g_card;

void MixedScan(benchmark::State& state) {
    for (auto _ : state) {
        CRecordingCatalog catalog;
        if (!catalog.Load(g_card->Root()) || catalog.Entries().size() != size_t(kRecordings) ||
            catalog.Groups().size() != size_t(kGroups)) {
            state.SkipWithError("the scan did not list every recording in its drive");
            break;
        }
    }
    state.counters["files/s"] = benchmark::Counter(kRecordings, benchmark::Counter::kIsIterationInvariantRate);
}

void MixedFloor(benchmark::State& state) {
    static const FolderSource kFileSystem;
    for (auto _ : state) {
        int read = 0;
        WalkFolder(
            g_card->Root(),
            [&](const std::string& root, const std::string& sub, const std::string& name, bool dir) {
                // The videos; the telemetry files beside some of them are not recordings of their own.
                if (!dir && PassesNameFilter(name)) read += ReadAtomsOnly(root + sub + name) != 0;
                return true;
            },
            kFileSystem);
        if (read != kRecordings) {
            state.SkipWithError("the floor did not read every file");
            break;
        }
    }
    state.counters["files/s"] = benchmark::Counter(kRecordings, benchmark::Counter::kIsIterationInvariantRate);
}

class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && !m_median[r.run_name.function_name]))
                m_seconds[r.run_name.function_name] = r.real_accumulated_time / double(r.iterations);
            if (median) m_median[r.run_name.function_name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Seconds(const std::string& name) const {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, bool> m_median;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const char* tmp = std::getenv("TMPDIR");
    std::string families;
    for (const BenchFamily& f : BenchFamilies()) families += (families.empty() ? "" : ", ") + f.name;
    try {
        g_card = std::make_unique<BenchCard>(tmp && *tmp ? tmp : "/tmp", kRecordings, 1024 * 1024, BenchFamilies());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norvik-mixed-scan-bench: %s\n", e.what());
        return 1;
    }
    benchmark::AddCustomContext("families", families);
    {
        CRecordingCatalog warmUp;  // every measurement starts from the same warm cache
        warmUp.Load(g_card->Root());
    }
    benchmark::RegisterBenchmark("MixedScan", MixedScan)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("MixedFloor", MixedFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    const double scan = summary.Seconds("MixedScan"), floor = summary.Seconds("MixedFloor");
    if (scan > 0 && floor > 0)
        std::printf("\nMixed card of %d recordings (%s): scan %.1f ms, floor %.1f ms, scan / floor %.2f (%s %.1fx)\n",
                    kRecordings, families.c_str(), scan * 1e3, floor * 1e3, scan / floor,
                    scan / floor <= kFloorBound ? "within" : "OUTSIDE", kFloorBound);
    benchmark::Shutdown();
    g_card.reset();
    return 0;
}
