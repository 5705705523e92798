/*
 * Finds acceleration events in a recording. The gravity axis is the one with the largest summed
 * absolute value, and the other two give the horizontal magnitude. Runs over kHarshG lasting at
 * least kHarshMinSamples become harsh events, and any sample with an axis at or above kKnockG
 * becomes a knock. Events are sorted by start and merged across short gaps. Each remaining harsh
 * event is then named braking, acceleration or cornering from the GPS speeds on either side of it.
 */
#include "telemetry/GEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace gevents;

namespace {

bool HasData(const AccelSample& s) { return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z); }

std::array<double, 3> Axes(const AccelSample& s) { return {s.x, s.y, s.z}; }

// The speed nearest before (or at) t, or after it when after is set; none within the window.
std::optional<double> SpeedNear(const std::vector<SpeedPoint>& speeds, double t, bool after) {
    std::optional<double> best;
    // Only points within kSpeedWindowMs count, and the closest wins. Equal distances pass the
    // test, so the later point in the list wins a tie.
    double bestDistance = kSpeedWindowMs;
    for (const SpeedPoint& p : speeds) {
        const double distance = after ? p.timeMs - t : t - p.timeMs;
        if (distance < 0 || distance > bestDistance) continue;
        bestDistance = distance;
        best = p.kmh;
    }
    return best;
}

GEventKind HarshKind(const std::vector<SpeedPoint>& speeds, double startMs, double endMs) {
    const std::optional<double> before = SpeedNear(speeds, startMs, false);
    const std::optional<double> after = SpeedNear(speeds, endMs, true);
    // Without a speed on both sides the event stays Harsh.
    if (!before || !after) return GEventKind::Harsh;
    const double change = *after - *before;
    // The speed after minus the speed before: a drop of at least kSpeedChangeKmh is braking, a
    // rise is acceleration, and anything smaller is cornering.
    if (change <= -kSpeedChangeKmh) return GEventKind::Braking;
    if (change >= kSpeedChangeKmh) return GEventKind::Acceleration;
    return GEventKind::Cornering;
}

}  // namespace

const char* GEventKindName(GEventKind kind) {
    switch (kind) {
        case GEventKind::Braking:
            return "braking";
        case GEventKind::Acceleration:
            return "acceleration";
        case GEventKind::Cornering:
            return "cornering";
        case GEventKind::Knock:
            return "knock";
        case GEventKind::Harsh:
            break;
    }
    // Harsh, and any value outside the named cases, is reported as "harsh".
    return "harsh";
}

int GravityAxis(const std::vector<AccelSample>& samples) {
    std::array<double, 3> sum{};
    size_t count = 0;
    for (const AccelSample& s : samples) {
        if (!HasData(s)) continue;
        sum[0] += std::abs(s.x);
        sum[1] += std::abs(s.y);
        sum[2] += std::abs(s.z);
        ++count;
    }
    // -1 when no sample has all three axes finite; DetectGEvents then returns nothing.
    if (count == 0) return -1;
    int axis = 0;
    // The strict comparison gives ties to the lower axis.
    for (int a = 1; a < 3; ++a)
        if (sum[size_t(a)] > sum[size_t(axis)]) axis = a;
    return axis;
}

std::vector<GEvent> DetectGEvents(const std::vector<AccelSample>& samples,
                                  const std::vector<SpeedPoint>& speeds) {
    std::vector<GEvent> found;
    const int gravity = GravityAxis(samples);
    if (gravity < 0) return found;
    // The two axes other than gravity: gravity 0 gives 1 and 2, gravity 1 gives 0 and 2, and
    // gravity 2 gives 0 and 1.
    const int h1 = gravity == 0 ? 1 : 0;
    const int h2 = gravity == 2 ? 1 : 2;
    const auto timeOf = [&samples](size_t i) { return samples[i].timeMs; };

    // Harsh stretches: runs of samples whose horizontal magnitude exceeds the threshold.
    size_t runStart = 0, runLength = 0;
    double runPeak = 0;
    // end is one past the run's last sample, so the event ends at end - 1. Runs shorter than
    // kHarshMinSamples are dropped; either way the run resets.
    const auto closeRun = [&](size_t end) {
        if (runLength >= size_t(kHarshMinSamples))
            found.push_back({GEventKind::Harsh, timeOf(runStart), timeOf(end - 1), runPeak});
        runLength = 0;
        runPeak = 0;
    };
    for (size_t i = 0; i < samples.size(); ++i) {
        if (!HasData(samples[i])) {
            // A sample with a non-finite axis ends the current run.
            closeRun(i);
            continue;
        }
        const std::array<double, 3> g = Axes(samples[i]);
        const double horizontal = std::hypot(g[size_t(h1)], g[size_t(h2)]);
        double largest = 0;
        for (double v : g) largest = std::max(largest, std::abs(v));
        // Knocks are recorded on their own and can also lie inside a harsh run.
        if (largest >= kKnockG) found.push_back({GEventKind::Knock, timeOf(i), timeOf(i), largest});
        if (horizontal > kHarshG) {
            if (runLength == 0) runStart = i;
            ++runLength;
            runPeak = std::max(runPeak, horizontal);
        } else {
            closeRun(i);
        }
    }
    closeRun(samples.size());
    // A harsh event is pushed only when its run closes, after the knocks inside it, so sorting is
    // needed. The stable sort keeps push order for equal starts.
    std::stable_sort(found.begin(), found.end(), [](const GEvent& a, const GEvent& b) { return a.startMs < b.startMs; });

    // Merge events closer than the gap; a knock makes the merged event a knock.
    std::vector<GEvent> merged;
    for (const GEvent& e : found) {
        // Events are merged when the next start is less than kMergeGapMs after the merged end. A
        // knock takes over a merged non-knock with its own peak, and same kinds keep the larger
        // peak. Any other mix keeps the existing kind and peak.
        if (!merged.empty() && e.startMs - merged.back().endMs < kMergeGapMs) {
            GEvent& m = merged.back();
            m.endMs = std::max(m.endMs, e.endMs);
            if (e.kind == GEventKind::Knock && m.kind != GEventKind::Knock) {
                m.kind = GEventKind::Knock;
                m.peakG = e.peakG;
            } else if (e.kind == m.kind) {
                m.peakG = std::max(m.peakG, e.peakG);
            }
            continue;
        }
        merged.push_back(e);
    }
    for (GEvent& e : merged)
        if (e.kind == GEventKind::Harsh) e.kind = HarshKind(speeds, e.startMs, e.endMs);
    return merged;
}

std::vector<SpeedPoint> SpeedPoints(const TelemetryTrack& track) {
    std::vector<SpeedPoint> speeds;
    for (const GpsPoint& p : track.gps)
        if (IsUsablePosition(p)) speeds.push_back({p.timeMs, p.speedKmh});
    return speeds;
}

std::vector<GEvent> RecordingEvents(const TelemetryTrack& track) {
    return DetectGEvents(track.accel, SpeedPoints(track));
}
