// norvik-demo-card OUTDIR: writes a demo camera card for trying the player.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/demo/DemoCard.h"

namespace {

constexpr const char* kUsage =
    R"(usage: norvik-demo-card [--route ROUTE.csv] [--ffmpeg PROGRAM] [--rebuild] OUTDIR

Replaces OUTDIR with a camera card's folder tree: real recordings of three drives through Chicago's
West Loop (both MOV kinds, GPS and G-sensor telemetry) and a few files the player must leave out.
OUTDIR must be missing, empty or an earlier demo card. A card made from the same plan and route is
kept as it is unless --rebuild is given.
)";

// Any kind other than Atoms and MetaTrack is printed as freegps.
const char* KindName(fixture::Kind k) {
    return k == fixture::Kind::Atoms ? "atoms" : k == fixture::Kind::MetaTrack ? "meta-track" : "freegps";
}

// Prints one line per recording, one per file left out, then totals summed over the recordings.
void PrintSummary(const DemoCard& card, const std::string& outDir) {
    int seconds = 0, points = 0;
    for (const DemoRecording& r : card.recordings) {
        std::printf("%-26s %-10s %04d-%02d-%02d %02d:%02d:%02d %3d s %4d GPS points%s\n", r.path.c_str(),
                    KindName(r.kind), r.start.year, r.start.month, r.start.day, r.start.hour, r.start.minute,
                    r.start.second, r.seconds, r.gpsPoints, r.readOnly ? "  read-only" : "");
        seconds += r.seconds;
        points += r.gpsPoints;
    }
    for (const DemoOddFile& f : card.oddFiles)
        std::printf("%-26s left out: %s\n", f.path.c_str(), f.why.c_str());
    std::printf("%zu recordings in %d drives, %d s, %d GPS points, %zu files to leave out, in %s\n",
                card.recordings.size(), card.drives, seconds, points, card.oddFiles.size(), outDir.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    DemoCardOptions options;
    // The first argument not starting with a dash is OUTDIR. A second such argument, an unknown
    // option, or --route or --ffmpeg as the last argument with no value, reaches the error branch
    // and exits with 2.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--rebuild") {
            options.rebuild = true;
        } else if ((a == "--route" || a == "--ffmpeg") && i + 1 < args.size()) {
            (a == "--route" ? options.routePath : options.ffmpeg) = args[++i];
        } else if (!a.starts_with("-") && options.outDir.empty()) {
            options.outDir = a;
        } else {
            std::fprintf(stderr, "norvik-demo-card: unexpected argument \"%s\"\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    // Without OUTDIR the usage goes to standard error with exit status 2, the same as a bad
    // argument.
    if (options.outDir.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        const DemoCard card = BuildDemoCard(options);
        // kept means BuildDemoCard left an existing card of the same plan in place, so only its
        // recording count is printed.
        if (card.kept)
            std::printf("%s already holds the demo card (%zu recordings); --rebuild makes it again\n",
                        options.outDir.c_str(), card.recordings.size());
        else
            PrintSummary(card, options.outDir);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norvik-demo-card: %s\n", e.what());
        return 1;
    }
}
