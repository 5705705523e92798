/*
 * Plans the demo card and writes it to disk. MakePlan loads the route, schedules the drives and
 * lists each recording and odd file. PlanText turns that plan and the route file's hash into the
 * marker text that decides whether an existing folder can be kept. When the folder cannot be kept,
 * the card is written into a staging folder from BeginCardFolder and then moved over outDir by
 * FinishCardFolder; on failure the staging folder is removed. Clips are encoded on several worker
 * threads, and the first error stops them and is rethrown.
 */
#include "tools/demo/DemoCard.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tools/demo/CardSchedule.h"
#include "tools/demo/ClipTelemetry.h"
#include "tools/demo/OddFiles.h"
#include "tools/demo/OutputFolder.h"
#include "tools/demo/Route.h"
#include "tools/fixture/RealClip.h"

namespace fs = std::filesystem;

namespace {

struct Plan {
    std::unique_ptr<RoutePath> route;  // the drives refer to it, so it must not move
    CardSchedule schedule;
    DemoCard card;
};

Plan MakePlan(const DemoCardOptions& options) {
    // An empty route path falls back to the route named at build time.
    const std::string routePath = options.routePath.empty() ? DefaultRoutePath() : options.routePath;
    Plan p;
    p.route = std::make_unique<RoutePath>(LoadRoute(routePath));
    p.schedule = MakeCardSchedule(*p.route);
    p.card.drives = int(p.schedule.drives.size());
    for (const ScheduledClip& clip : p.schedule.clips) {
        const fixture::Kind kind = p.schedule.drives[size_t(clip.drive)].kind;
        DemoRecording r;
        r.path = clip.RelativePath();
        r.kind = kind;
        r.drive = clip.drive;
        r.startTime = clip.startTime;
        r.start = clip.start;
        r.seconds = clip.seconds;
        // GPS points are the clip's length times its kind's rate: a 25 s meta-track clip has 25 ×
        // 5 = 125.
        r.gpsPoints = clip.seconds * (kind == fixture::Kind::Atoms       ? kAtomGpsRate
                                      : kind == fixture::Kind::MetaTrack ? kMetaRate
                                                                         : kFreeGpsRate);
        r.readOnly = clip.ReadOnly();
        p.card.recordings.push_back(r);
    }
    p.card.oddFiles = OddFileList();
    return p;
}

// The street where the recording starts, burned in before the clock.
std::string Label(const ScheduledClip& clip, const RoutePath& route, const ScheduledDrive& drive) {
    // The street at the distance the car has reached at the clip's first moment.
    return route.StreetAt(drive.motion->At(clip.offsetS).distanceM);
}

// Bump when the pictures or the telemetry change in a way the plan below does not show.
constexpr int kCardRevision = 4;

// What the card holds, written into its marker: a card is made again only when this changes.
std::string PlanText(const Plan& p, const std::string& routePath) {
    // The route file's bytes go into the marker through a hash, so an edited route rebuilds the
    // card even when the schedule text is unchanged.
    std::ifstream routeFile(routePath, std::ios::binary);
    std::ostringstream route;
    route << routeFile.rdbuf();
    std::ostringstream text;
    text << "revision " << kCardRevision << "\nroute " << std::hex << std::hash<std::string>{}(route.str())
         << std::dec << '\n';
    // One line per recording and odd file; any change in a path, kind, start or length changes the
    // text and so forces a rebuild.
    for (const DemoRecording& r : p.card.recordings)
        text << r.path << ' ' << int(r.kind) << ' ' << r.startTime << ' ' << r.seconds << '\n';
    for (const DemoOddFile& f : p.card.oddFiles) text << f.path << '\n';
    return text.str();
}

void ClearWriteBits(const fs::path& path) {
    // Removes write permission for owner, group and others after the file is written, since
    // writing needed it.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

void WriteClip(const std::string& card, const Plan& plan, const ScheduledClip& clip,
               const DemoCardOptions& options) {
    const ScheduledDrive& drive = plan.schedule.drives[size_t(clip.drive)];
    fixture::RealClipDesc desc;
    desc.ffmpeg = options.ffmpeg;
    FillClipTelemetry(clip, drive, desc);
    desc.label = Label(clip, *plan.route, drive);
    // Each drive gets its own audio tone: 330, 440, 550 and 660 Hz for drives 0 to 3.
    desc.toneHz = 330 + 110 * clip.drive;
    const fs::path path = fs::path(card) / clip.RelativePath();
    fixture::WriteRealClip(path.string(), desc);
    if (clip.ReadOnly()) ClearWriteBits(path);
}

// The recordings are encoded by as many ffmpeg processes at a time as there are processors.
void WriteClips(const std::string& card, const Plan& plan, const DemoCardOptions& options) {
    const auto& clips = plan.schedule.clips;
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto worker = [&] {
        // The atomic counter hands each clip index to exactly one worker.
        for (size_t i = next++; i < clips.size(); i = next++) {
            try {
                WriteClip(card, plan, clips[i], options);
            } catch (...) {
                std::lock_guard lock(failureLock);
                // Only the first failure is kept and rethrown after all threads join.
                if (!failure) failure = std::current_exception();
                // Pushing the counter to the end stops workers taking new clips; clips already
                // being written still finish.
                next = clips.size();
            }
        }
    };
    std::vector<std::thread> workers;
    // Between 1 and 4 threads; hardware_concurrency returning 0 gives 1.
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    for (size_t i = 0; i < count; ++i) workers.emplace_back(worker);
    for (auto& w : workers) w.join();
    if (failure) std::rethrow_exception(failure);
}

void WriteCard(const std::string& card, const Plan& plan, const DemoCardOptions& options) {
    // Both folders must exist before any clip is written, because normal and event clips go to
    // different ones.
    fs::create_directories(fs::path(card) / "DCIM" / "MOVIE");
    fs::create_directories(fs::path(card) / "DCIM" / "EVENT");
    WriteClips(card, plan, options);
    // The odd files are copies and cuts of one of the first camera's recordings.
    for (const DemoRecording& r : plan.card.recordings)
        if (!r.readOnly && r.kind != fixture::Kind::FreeGps) {
            WriteOddFiles(card, r.path);
            break;
        }
}

}  // namespace

std::string DefaultRoutePath() { return NORVIK_DEMO_ROUTE; }

DemoCard PlanDemoCard(const DemoCardOptions& options) { return MakePlan(options).card; }

DemoCard BuildDemoCard(const DemoCardOptions& options) {
    if (options.outDir.empty()) throw std::runtime_error("no folder given for the demo card");
    const Plan plan = MakePlan(options);
    const std::string planText =
        PlanText(plan, options.routePath.empty() ? DefaultRoutePath() : options.routePath);
    // With rebuild set, the marker is not consulted and the card is always written again.
    if (!options.rebuild && HoldsCardOfPlan(options.outDir, planText)) {
        DemoCard kept = plan.card;
        kept.kept = true;
        return kept;
    }
    const std::string staging = BeginCardFolder(options.outDir, planText);
    try {
        WriteCard(staging, plan, options);
        FinishCardFolder(staging, options.outDir);
        return plan.card;
    } catch (const fs::filesystem_error& e) {
        RemoveTree(staging);
        throw std::runtime_error(e.what());
    } catch (...) {
        RemoveTree(staging);
        throw;
    }
}
