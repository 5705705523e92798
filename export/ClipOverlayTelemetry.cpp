#include "export/ClipOverlayTelemetry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "export/ClipSpan.h"

namespace {

constexpr int8_t kRawNoData = -128;

struct Piece {
    int64_t clipUs = 0;    // the recording's first picture in the clip ...
    int64_t sourceUs = 0;  // ... and in the recording
    int64_t startMs = 0;   // the recording's start, camera clock
    int64_t fromUs = std::numeric_limits<int64_t>::min();  // the part of the clip it fills
    int64_t toUs = std::numeric_limits<int64_t>::max();
    int64_t ClipUs(double intoMs) const { return clipUs + int64_t(std::llround(intoMs * 1000.0)) - sourceUs; }
};

struct GpsPoint {
    int64_t clipUs = 0;
    int64_t intervalUs = 0;  // between the recording's samples
    bool fix = false;
    double latitude = 0, longitude = 0, speedKmh = 0, headingDeg = 0;
};

struct GPoint {
    int64_t clipUs = 0;
    int64_t intervalUs = 0;
    std::array<double, 2> horizontal{};
    double vertical = 0;
};

double Lerp(double a, double b, double f) { return a + (b - a) * f; }

double HeadingLerp(double a, double b, double f) {
    double d = std::fmod(b - a + 540.0, 360.0) - 180.0;  // the shorter way round
    return std::fmod(a + d * f + 360.0, 360.0);
}

// Index of the first point after t.
template <class Point>
size_t After(const std::vector<Point>& points, int64_t t) {
    return size_t(std::upper_bound(points.begin(), points.end(), t,
                                   [](int64_t v, const Point& p) { return v < p.clipUs; }) -
                  points.begin());
}

class TrackTelemetry : public IOverlayTelemetry {
public:
    TrackTelemetry(const std::vector<SpanTelemetry>& parts, const std::vector<CopiedPiece>& pieces,
                   int64_t durationUs) {
        for (size_t i = 0; i < parts.size() && i < pieces.size(); ++i) {
            Piece p;
            p.clipUs = pieces[i].clipUs;
            p.sourceUs = pieces[i].sourceUs;
            p.startMs = EntryStartMs(*parts[i].entry);
            if (i > 0) p.fromUs = p.clipUs;
            if (i + 1 < pieces.size()) p.toUs = pieces[i + 1].clipUs;
            m_pieces.push_back(p);
        }
        m_span.durationUs = durationUs;
        const std::array<int, 3> axes = Axes(parts);
        for (size_t i = 0; i < m_pieces.size(); ++i) AddTrack(m_pieces[i], *parts[i].entry, parts[i].track, axes);
        for (const GpsPoint& g : m_gps)
            if (g.fix && g.clipUs >= 0 && g.clipUs <= durationUs)
                m_span.route.push_back({g.clipUs, g.latitude, g.longitude});
        std::sort(m_span.events.begin(), m_span.events.end(),
                  [](const OverlayEvent& a, const OverlayEvent& b) { return a.startUs < b.startUs; });
        for (OverlayEvent& e : m_span.events) e.peakHorizontalG = StrongestHorizontal(e.startUs, e.endUs);
    }

    OverlayMoment At(int64_t clipUs) const override {
        OverlayMoment m;
        m.clipUs = clipUs;
        if (!m_pieces.empty()) {
            const Piece& p = PieceAt(clipUs);
            const int64_t intoUs = p.sourceUs + clipUs - p.clipUs;
            m.cameraMs = p.startMs + (intoUs >= 0 ? intoUs / 1000 : -((-intoUs + 999) / 1000));
        }
        Position(clipUs, m);
        Forces(clipUs, m);
        return m;
    }

    const OverlaySpan& Span() const override { return m_span; }

private:
    // The gravity axis over the whole clip, its sign, and the two horizontal axes.
    static std::array<int, 3> Axes(const std::vector<SpanTelemetry>& parts) {
        std::vector<GSensorSample> all;
        double sum = 0;
        for (const SpanTelemetry& part : parts) all.insert(all.end(), part.track.gsensor.begin(), part.track.gsensor.end());
        const int gravity = std::max(GravityAxis(all), 0);
        for (const GSensorSample& s : all) {
            const int8_t v[3] = {s.x, s.y, s.z};
            if (s.x != kRawNoData && s.y != kRawNoData && s.z != kRawNoData) sum += v[gravity];
        }
        return {gravity, sum < 0 ? -1 : 1, gravity == 0 ? 1 : 0};
    }

    const Piece& PieceAt(int64_t clipUs) const {
        size_t k = 0;
        while (k + 1 < m_pieces.size() && m_pieces[k + 1].clipUs <= clipUs) ++k;
        return m_pieces[k];
    }

    void AddTrack(const Piece& p, const RecordingEntry& entry, const TelemetryTrack& track,
                  const std::array<int, 3>& axes) {
        const VideoInfo& info = entry.info;
        const int rate = std::max(GpsRate(info), 1);
        for (size_t i = 0; i < track.gps.size(); ++i) {
            const GpsSample& s = track.gps[i];
            GpsPoint g;
            g.clipUs = p.ClipUs(double(i) * 1000.0 / rate);
            if (g.clipUs < p.fromUs || g.clipUs >= p.toUs) continue;
            g.intervalUs = 1000000 / rate;
            if (const auto d = SampleDegrees(info.layout, s)) {
                g.fix = true;
                g.latitude = d->first;
                g.longitude = d->second;
                g.speedKmh = s.speedKmh;
                g.headingDeg = HeadingDegrees(s);
            }
            m_gps.push_back(g);
        }
        const double perMs = GSensorRatePerMs(info, track.gsensor.size());
        if (perMs > 0 && std::isfinite(perMs)) {
            const int scale = GSensorFullScale(info);
            const int gravity = axes[0], h1 = axes[2], h2 = gravity == 2 ? 1 : 2;
            for (size_t i = 0; i < track.gsensor.size(); ++i) {
                const GSensorSample& s = track.gsensor[i];
                if (s.x == kRawNoData || s.y == kRawNoData || s.z == kRawNoData) continue;
                GPoint g;
                g.clipUs = p.ClipUs(double(i) / perMs);
                if (g.clipUs < p.fromUs || g.clipUs >= p.toUs) continue;
                g.intervalUs = int64_t(1000.0 / perMs);
                const int8_t v[3] = {s.x, s.y, s.z};
                g.horizontal = {GSensorToG(v[h1], scale), GSensorToG(v[h2], scale)};
                g.vertical = axes[1] * GSensorToG(v[gravity], scale);
                m_g.push_back(g);
            }
        }
        for (const GEvent& e : RecordingEvents(info, track)) {
            OverlayEvent o;
            o.kind = e.kind;
            o.startUs = p.ClipUs(e.startMs);
            o.endUs = p.ClipUs(e.endMs);
            o.peakG = e.peakG;
            if (o.startUs >= p.fromUs && o.startUs < p.toUs && o.endUs >= 0 && o.startUs <= m_span.durationUs)
                m_span.events.push_back(o);
        }
    }

    // Between two fixed samples: interpolated; beside one, held up to half the way to the next sample.
    void Position(int64_t t, OverlayMoment& m) const {
        const size_t b = After(m_gps, t);
        const GpsPoint* before = b > 0 ? &m_gps[b - 1] : nullptr;
        const GpsPoint* after = b < m_gps.size() ? &m_gps[b] : nullptr;
        const GpsPoint* held = nullptr;
        if (before && after && before->fix && after->fix && after->clipUs - before->clipUs <= 2 * before->intervalUs) {
            const double f = double(t - before->clipUs) / double(after->clipUs - before->clipUs);
            m.fix = true;
            m.latitude = Lerp(before->latitude, after->latitude, f);
            m.longitude = Lerp(before->longitude, after->longitude, f);
            m.speedKmh = Lerp(before->speedKmh, after->speedKmh, f);
            m.headingDeg = HeadingLerp(before->headingDeg, after->headingDeg, f);
            return;
        }
        const auto reach = [](const GpsPoint* p, const GpsPoint* other) {
            return other ? std::min((std::abs(other->clipUs - p->clipUs) + 1) / 2, p->intervalUs) : p->intervalUs;
        };
        if (before && before->fix && t - before->clipUs <= reach(before, after)) held = before;
        if (!held && after && after->fix && after->clipUs - t < reach(after, before)) held = after;
        if (!held) return;
        m.fix = true;
        m.latitude = held->latitude;
        m.longitude = held->longitude;
        m.speedKmh = held->speedKmh;
        m.headingDeg = held->headingDeg;
    }

    void Forces(int64_t t, OverlayMoment& m) const {
        const size_t b = After(m_g, t);
        const GPoint* before = b > 0 ? &m_g[b - 1] : nullptr;
        const GPoint* after = b < m_g.size() ? &m_g[b] : nullptr;
        if (before && after && after->clipUs - before->clipUs <= 2 * before->intervalUs) {
            const double f = double(t - before->clipUs) / double(after->clipUs - before->clipUs);
            m.hasG = true;
            m.horizontalG = {Lerp(before->horizontal[0], after->horizontal[0], f),
                             Lerp(before->horizontal[1], after->horizontal[1], f)};
            m.verticalG = Lerp(before->vertical, after->vertical, f);
            return;
        }
        const GPoint* near = before && t - before->clipUs <= before->intervalUs ? before
                             : after && after->clipUs - t <= after->intervalUs  ? after
                                                                                : nullptr;
        if (!near) return;
        m.hasG = true;
        m.horizontalG = near->horizontal;
        m.verticalG = near->vertical;
    }

    std::array<double, 2> StrongestHorizontal(int64_t fromUs, int64_t toUs) const {
        std::array<double, 2> best{};
        double bestMagnitude = -1;
        for (size_t i = After(m_g, fromUs - 1); i < m_g.size() && m_g[i].clipUs <= toUs; ++i) {
            const double magnitude = std::hypot(m_g[i].horizontal[0], m_g[i].horizontal[1]);
            if (magnitude > bestMagnitude) {
                bestMagnitude = magnitude;
                best = m_g[i].horizontal;
            }
        }
        return best;
    }

    std::vector<Piece> m_pieces;
    std::vector<GpsPoint> m_gps;
    std::vector<GPoint> m_g;
    OverlaySpan m_span;
};

}  // namespace

std::unique_ptr<IOverlayTelemetry> ClipOverlayTelemetry(const std::vector<SpanTelemetry>& parts,
                                                        const std::vector<CopiedPiece>& pieces,
                                                        int64_t durationUs) {
    return std::make_unique<TrackTelemetry>(parts, pieces, durationUs);
}
