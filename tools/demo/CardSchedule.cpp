#include "tools/demo/CardSchedule.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// A place on the route: metres from where a street begins (negative: before it); no street: the end.
struct Place {
    const char* street;
    double offsetM;
};

struct StopPlan {
    Place at;
    double standS;  // standing after the stop
    bool hard;      // an emergency stop
};

struct DrivePlan {
    fixture::Kind kind;
    CalendarFields start;
    Place from;
    std::vector<StopPlan> stops;  // the last one is where the car parks
    int knockAtStop;              // the car is knocked while standing at this stop; -1: no knock
};

// A Saturday morning in Chicago: up Blue Island Avenue to a shop on Harrison Street, out along the
// Eisenhower Expressway under the Old Post Office into the Loop, and on along Jackson Boulevard.
const DrivePlan kDrives[] = {
    // Earlier, a car with a camera of another family (freeGPS boxes) drives up Blue Island Avenue.
    {fixture::Kind::FreeGps,
     {2026, 5, 16, 8, 40, 10},
     {"South Blue Island Avenue", 0},
     {{{"South Blue Island Avenue", 300}, 5, false},
      {{"South Halsted Street", -35}, 0, false}},
     -1},
    {fixture::Kind::Atoms,
     {2026, 5, 16, 9, 12, 4},
     {"South Blue Island Avenue", 0},
     {{{"South Blue Island Avenue", 300}, 5, false},  // a stop sign
      {{"South Halsted Street", -35}, 0, false}},
     0},
    {fixture::Kind::MetaTrack,
     {2026, 5, 16, 9, 31, 40},
     {"South Halsted Street", -35},
     {{{"South Wells Street", -3}, 6, false},  // the lights at Wells Street
      {{"South Wells Street", 120}, 0, false}},
     -1},
    {fixture::Kind::Atoms,
     {2026, 5, 16, 10, 5, 22},
     {"South Wells Street", 120},
     {{{"West Jackson Boulevard", -3}, 5, false},  // the lights at Jackson Boulevard
      {{"West Jackson Boulevard", 240}, 3, true},  // someone steps out between parked cars
      {{nullptr, 0}, 0, false}},
     -1},
};

constexpr double kCityMs = 50 / 3.6;
constexpr double kExpresswayMs = 90 / 3.6;
constexpr double kParkwayMs = 60 / 3.6;
constexpr double kHardBrakeMs2 = 5.9;   // about 0.6 g
constexpr double kKnockAfterStopS = 2;  // the knock comes this long after the car has stopped
constexpr double kEventMarginS = 1.5;   // an event lies at least this far inside its recording
constexpr int kMaxExtraWaitS = 40;

DrivingStyle Style() {
    DrivingStyle s;
    s.cruiseMs = kCityMs;
    s.hardBrakeMs2 = kHardBrakeMs2;
    s.streetCruiseMs = {{"Eisenhower Expressway", kExpresswayMs},
                        {kTunnelStreet, kExpresswayMs},
                        {"Congress Parkway", kParkwayMs}};
    return s;
}

double Where(const RoutePath& route, const Place& p) {
    return p.street ? route.StartOf(p.street) + p.offsetM : route.Length();
}

int64_t LocalTime(const CalendarFields& f) {
    const auto t = LocalTimeFromFields(f);
    if (!t) throw std::runtime_error("the demo card's start times cannot be represented in this time zone");
    return *t;
}

std::vector<DriveLeg> Legs(const RoutePath& route, const DrivePlan& p) {
    std::vector<DriveLeg> legs;
    double from = Where(route, p.from);
    for (const StopPlan& stop : p.stops) {
        const double to = Where(route, stop.at);
        legs.push_back({from, to, stop.hard, stop.standS});
        from = to;
    }
    return legs;
}

// The length of the drive's recordings: the one from 20 to 30 s that leaves the shortest tail of
// standing after the car has parked, the nearer to 25 s on a tie.
int ClipSeconds(double drivenS) {
    int best = kShortestClipSeconds;
    double bestTail = 1e9;
    for (int s = kShortestClipSeconds; s <= kLongestClipSeconds; ++s) {
        const double tail = std::ceil(drivenS / s) * s - drivenS;
        if (tail < bestTail - 1e-9 ||
            (std::fabs(tail - bestTail) < 1e-9 && std::abs(s - 25) < std::abs(best - 25))) {
            best = s;
            bestTail = tail;
        }
    }
    return best;
}

// The moments that must not be cut by the start of a new recording: the emergency stop, the tunnel
// and the knock.
std::vector<std::pair<double, double>> Events(const ScheduledDrive& d) {
    std::vector<std::pair<double, double>> events;
    if (d.motion->HardBrakeStart() >= 0)
        events.push_back({d.motion->HardBrakeStart(), d.motion->HardBrakeStart() + 4});
    if (d.knockAtS >= 0) events.push_back({d.knockAtS - 1, d.knockAtS + 1});
    double lostAt = -1;  // while the fix is lost
    for (double t = 0; t <= d.motion->MovingUntil(); t += 0.1) {
        const bool fix = d.HasFix(t);
        if (!fix && lostAt < 0) lostAt = t;
        if (fix && lostAt >= 0) {
            events.push_back({lostAt, t});
            lostAt = -1;
        }
    }
    return events;
}

bool EventsInsideClips(const ScheduledDrive& d, int clipSeconds) {
    for (const auto& [from, to] : Events(d)) {
        const double clipStart = std::floor(from / clipSeconds) * clipSeconds;
        if (from - clipStart < kEventMarginS || to > clipStart + clipSeconds - kEventMarginS) return false;
    }
    return true;
}

// The car stands a little longer before pulling away until every event falls well inside one recording.
ScheduledDrive PlanDrive(const RoutePath& route, const DrivePlan& p, int& clipSeconds) {
    const std::vector<DriveLeg> legs = Legs(route, p);
    ScheduledDrive d;
    d.kind = p.kind;
    d.startTime = LocalTime(p.start);
    d.route = &route;
    for (int wait = 0; wait <= kMaxExtraWaitS; ++wait) {
        d.motion = std::make_unique<DriveMotion>(route, legs, 1.0 + wait, Style());
        d.knockAtS = p.knockAtStop < 0
                         ? -1
                         : std::ceil(d.motion->Arrivals()[size_t(p.knockAtStop)] + kKnockAfterStopS);
        clipSeconds = ClipSeconds(d.motion->MovingUntil());
        if (EventsInsideClips(d, clipSeconds)) return d;
    }
    throw std::runtime_error("the demo card's events cannot be placed inside single recordings");
}

void CutIntoClips(int driveIndex, const ScheduledDrive& drive, int clipSeconds, CardSchedule& out) {
    const double brake = drive.motion->HardBrakeStart();
    for (double offset = 0; offset < drive.motion->MovingUntil(); offset += clipSeconds) {
        ScheduledClip c;
        c.drive = driveIndex;
        c.kind = drive.kind;
        c.offsetS = offset;
        c.seconds = clipSeconds;
        const auto inside = [&](double t) { return t >= offset && t < offset + clipSeconds; };
        if ((brake >= 0 && inside(brake)) || (drive.knockAtS >= 0 && inside(drive.knockAtS)))
            c.role = ClipRole::GSensorEvent;
        c.startTime = drive.startTime + int64_t(std::lround(offset));
        out.clips.push_back(c);
    }
}

}  // namespace

bool ScheduledDrive::HasFix(double t) const {
    const auto inTunnel = [&](double at) {
        return route->StreetAt(motion->At(at).distanceM) == kTunnelStreet;
    };
    return !inTunnel(t) && !inTunnel(t - 1.0);
}

double ScheduledDrive::KnockG(double t) const {
    if (knockAtS < 0) return 0;
    const double dt = t - knockAtS;
    // Pushed forward, rocking back on the springs, settling.
    if (dt >= 0 && dt < 0.1) return 1.7;
    if (dt >= 0.1 && dt < 0.2) return -0.6;
    if (dt >= 0.2 && dt < 0.4) return 0.25;
    return 0;
}

std::string ScheduledClip::Folder() const { return role == ClipRole::Normal ? "DCIM/MOVIE" : "DCIM/EVENT"; }

std::string ScheduledClip::FileName() const {
    const char* prefix = role == ClipRole::GSensorEvent  ? "EVGS"
                         : role == ClipRole::SwitchEvent ? "EVSW"
                                                         : "NORM";
    char name[16];
    if (kind == fixture::Kind::FreeGps)  // the other camera's names and container
        std::snprintf(name, sizeof name, "NVTK%04d.MP4", number % 10000);
    else
        std::snprintf(name, sizeof name, "%s%04d.MOV", prefix, number % 10000);
    return name;
}

CardSchedule MakeCardSchedule(const RoutePath& route) {
    CardSchedule s;
    std::vector<int> clipSeconds;
    for (const DrivePlan& p : kDrives) {
        int seconds = 0;
        s.drives.push_back(PlanDrive(route, p, seconds));
        clipSeconds.push_back(seconds);
    }
    for (size_t i = 0; i < s.drives.size(); ++i) CutIntoClips(int(i), s.drives[i], clipSeconds[i], s);
    // The driver presses the event button once during the meta-track drive, out on the expressway.
    size_t meta = 0;
    while (meta + 1 < s.drives.size() && s.drives[meta].kind != fixture::Kind::MetaTrack) ++meta;
    for (auto& c : s.clips)
        if (c.drive == int(meta) && c.offsetS >= clipSeconds[meta] && c.role == ClipRole::Normal) {
            c.role = ClipRole::SwitchEvent;
            break;
        }
    // Each camera counts its own files.
    int firstCamera = 0, freeGpsCamera = 0;
    for (size_t i = 0; i < s.clips.size(); ++i) {
        s.clips[i].number = s.clips[i].kind == fixture::Kind::FreeGps ? ++freeGpsCamera : ++firstCamera;
        const auto fields = LocalFieldsFromTime(s.clips[i].startTime);
        if (!fields) throw std::runtime_error("a start time of the demo card cannot be shown in local time");
        s.clips[i].start = *fields;
    }
    return s;
}
