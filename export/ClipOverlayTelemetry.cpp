#include "export/ClipOverlayTelemetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "telemetry/TrackInterpolation.h"

namespace {

// One recording of the clip: where its pictures lie in the clip, and its track.
struct Piece {
    int64_t clipUs = 0;    // the recording's first picture in the clip ...
    int64_t sourceUs = 0;  // ... and in the recording
    int64_t fromUs = std::numeric_limits<int64_t>::min();  // the part of the clip it fills
    int64_t toUs = std::numeric_limits<int64_t>::max();
    const TelemetryTrack* track = nullptr;

    int64_t ClipUs(double intoMs) const { return clipUs + int64_t(std::llround(intoMs * 1000.0)) - sourceUs; }
    int64_t IntoUs(int64_t clip) const { return sourceUs + clip - clipUs; }
    bool Fills(int64_t clip) const { return clip >= fromUs && clip < toUs; }
};

// Floor division of microseconds into milliseconds.
int64_t FloorMs(int64_t us) { return us >= 0 ? us / 1000 : -((-us + 999) / 1000); }

// Which axis carries gravity (its sign: +1 when it reads +1 g at rest) and the two horizontal ones.
struct GravityAxes {
    int gravity = 2;
    double sign = 1;
    int h1 = 0, h2 = 1;

    explicit GravityAxes(const std::vector<SpanTelemetry>& parts) {
        std::vector<AccelSample> all;
        for (const SpanTelemetry& part : parts) all.insert(all.end(), part.track.accel.begin(), part.track.accel.end());
        gravity = std::max(GravityAxis(all), 0);
        double sum = 0;
        for (const AccelSample& s : all)
            if (std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z)) sum += Axis(s, gravity);
        sign = sum < 0 ? -1 : 1;
        h1 = gravity == 0 ? 1 : 0;
        h2 = gravity == 2 ? 1 : 2;
    }
    static double Axis(const AccelSample& s, int axis) { return axis == 0 ? s.x : axis == 1 ? s.y : s.z; }
    std::array<double, 2> Horizontal(const AccelSample& s) const { return {Axis(s, h1), Axis(s, h2)}; }
    double Vertical(const AccelSample& s) const { return sign * Axis(s, gravity); }
};

// Every moment reads the track of the recording whose pictures it shows, at its own time in that
// recording, through the model's interpolation: the position rule, the hold after a last fix and the
// blending between samples are the ones the map, the read-out and the exports follow.
class TrackTelemetry : public IOverlayTelemetry {
public:
    TrackTelemetry(const std::vector<SpanTelemetry>& parts, const std::vector<CopiedPiece>& pieces,
                   int64_t durationUs)
        : m_axes(parts) {
        for (size_t i = 0; i < parts.size() && i < pieces.size(); ++i) {
            Piece p;
            p.clipUs = pieces[i].clipUs;
            p.sourceUs = pieces[i].sourceUs;
            p.track = &parts[i].track;
            if (i > 0) p.fromUs = p.clipUs;
            if (i + 1 < pieces.size()) p.toUs = pieces[i + 1].clipUs;
            m_pieces.push_back(p);
        }
        m_span.durationUs = durationUs;
        for (const Piece& p : m_pieces) AddSpan(p);
        std::sort(m_span.events.begin(), m_span.events.end(),
                  [](const OverlayEvent& a, const OverlayEvent& b) { return a.startUs < b.startUs; });
    }

    OverlayMoment At(int64_t clipUs) const override {
        OverlayMoment m;
        m.clipUs = clipUs;
        if (m_pieces.empty()) return m;
        const Piece& p = PieceAt(clipUs);
        const TelemetryTrack& track = *p.track;
        const int64_t intoUs = p.IntoUs(clipUs);
        const double intoMs = double(intoUs) / 1000.0;
        m.cameraMs = track.startMs + FloorMs(intoUs);
        if (track.clockOffsetFromUtcMs) m.utcMs = m.cameraMs - *track.clockOffsetFromUtcMs;
        if (const std::optional<GpsPoint> g = GpsAt(track, intoMs)) {
            m.fix = true;
            m.latitude = g->latitude;
            m.longitude = g->longitude;
            m.speedKmh = g->speedKmh;
            m.headingDeg = g->headingDeg;
        }
        if (const std::optional<AccelSample> a = AccelAt(track, intoMs)) {
            m.hasG = true;
            m.horizontalG = m_axes.Horizontal(*a);
            m.verticalG = m_axes.Vertical(*a);
        }
        return m;
    }

    const OverlaySpan& Span() const override { return m_span; }

private:
    const Piece& PieceAt(int64_t clipUs) const {
        size_t k = 0;
        while (k + 1 < m_pieces.size() && m_pieces[k + 1].clipUs <= clipUs) ++k;
        return m_pieces[k];
    }

    // The recording's usable positions and G-force events in the part of the clip it fills.
    void AddSpan(const Piece& p) {
        const TelemetryTrack& track = *p.track;
        for (const GpsPoint& g : track.gps) {
            const int64_t clipUs = p.ClipUs(g.timeMs);
            if (IsUsablePosition(g) && p.Fills(clipUs) && clipUs >= 0 && clipUs <= m_span.durationUs)
                m_span.route.push_back({clipUs, g.latitude, g.longitude});
        }
        if (track.clockOffsetFromUtcMs) m_span.utcKnown = true;
        for (const GEvent& e : RecordingEvents(track)) {
            OverlayEvent o;
            o.kind = e.kind;
            o.startUs = p.ClipUs(e.startMs);
            o.endUs = p.ClipUs(e.endMs);
            o.peakG = e.peakG;
            o.peakHorizontalG = StrongestHorizontal(track, e.startMs, e.endMs);
            if (p.Fills(o.startUs) && o.endUs >= 0 && o.startUs <= m_span.durationUs) m_span.events.push_back(o);
        }
    }

    std::array<double, 2> StrongestHorizontal(const TelemetryTrack& track, double fromMs, double toMs) const {
        std::array<double, 2> best{};
        double bestMagnitude = -1;
        for (const AccelSample& s : track.accel) {
            if (s.timeMs < fromMs || s.timeMs > toMs) continue;
            const std::array<double, 2> h = m_axes.Horizontal(s);
            const double magnitude = std::hypot(h[0], h[1]);
            if (magnitude > bestMagnitude) {
                bestMagnitude = magnitude;
                best = h;
            }
        }
        return best;
    }

    GravityAxes m_axes;
    std::vector<Piece> m_pieces;
    OverlaySpan m_span;
};

}  // namespace

std::unique_ptr<IOverlayTelemetry> ClipOverlayTelemetry(const std::vector<SpanTelemetry>& parts,
                                                        const std::vector<CopiedPiece>& pieces,
                                                        int64_t durationUs) {
    return std::make_unique<TrackTelemetry>(parts, pieces, durationUs);
}
