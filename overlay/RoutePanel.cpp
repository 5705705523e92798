/*
 * Draws the route panel. DrawStatic fits an equirectangular projection to the span's route and
 * projects every route point into m_points, keeping their clip times in m_times. It also paints
 * the sketch frame, a north arrow and the whole route with a start marker into the background.
 * DrawMoment paints over that the part driven up to the moment's clip time, the current position
 * with a heading arrow, and the coordinates or a no-fix warning. Project, used by both, depends on
 * m_cosLat, m_scale, m_midX, m_midY and m_sketchCentre, which only DrawStatic sets.
 */
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "overlay/OverlayFormat.h"
#include "overlay/OverlayPanels.h"
#include "overlay/OverlayStyle.h"

using namespace overlay_style;

namespace {

constexpr double kPi = 3.14159265358979323846;

// At most count points are used; the first starts the path and each later one adds a line. A count
// of 0 gives an empty path.
QPainterPath Polyline(const std::vector<QPointF>& points, size_t count) {
    QPainterPath path;
    for (size_t i = 0; i < count && i < points.size(); ++i) i ? path.lineTo(points[i]) : path.moveTo(points[i]);
    return path;
}

}  // namespace

QPointF RoutePanel::Project(double latitude, double longitude) const {
    // Longitude is shrunk by the stored cosine and latitude is negated, so north is up. The
    // route's middle maps to the sketch centre.
    return m_sketchCentre + QPointF((longitude * m_cosLat - m_midX) * m_scale, -(latitude - m_midY) * m_scale);
}

void RoutePanel::DrawStatic(QPainter& p, const OverlaySpan& span) {
    // The sketch fills the panel's width less 18-unit margins and is 228 units tall. Its bottom at
    // 246 units is where the coordinate lines below are measured from.
    const QRectF sketch(U(18), U(18), Width() - U(36), U(228));
    m_sketchCentre = sketch.center();
    m_times.clear();
    m_points.clear();
    if (!span.route.empty()) {
        // An equirectangular projection about the route's middle latitude, fitted with a margin.
        double minLat = 90, maxLat = -90, minX = 1e9, maxX = -1e9;
        for (const RoutePoint& r : span.route) minLat = std::min(minLat, r.latitude), maxLat = std::max(maxLat, r.latitude);
        // At the middle latitude, the cosine makes a degree of longitude about as long as a degree
        // of latitude. Example: at 60° the cosine is 0.5, so a degree of longitude counts as half.
        m_cosLat = std::cos((minLat + maxLat) / 2 * kPi / 180);
        for (const RoutePoint& r : span.route) {
            minX = std::min(minX, r.longitude * m_cosLat);
            maxX = std::max(maxX, r.longitude * m_cosLat);
        }
        m_midX = (minX + maxX) / 2;
        m_midY = (minLat + maxLat) / 2;
        const double inner = U(20);
        // A route with no extent along an axis (a single point, or a due north or due east line)
        // gives a huge scale there, so the other axis or the cap decides.
        const double sx = (maxX - minX) > 1e-9 ? (sketch.width() - 2 * inner) / (maxX - minX) : 1e12;
        const double sy = (maxLat - minLat) > 1e-9 ? (sketch.height() - 2 * inner) / (maxLat - minLat) : 1e12;
        // Example: a sketch 228 units tall is capped at 1,140,000 units per degree, so a
        // stationary route sits as one point at the centre.
        m_scale = std::min({sx, sy, sketch.height() / 0.0002});  // a few metres never fill the sketch
        for (const RoutePoint& r : span.route) {
            // m_times stays parallel to m_points; the upper_bound in DrawMoment needs it
            // ascending, as the route's clip times come.
            m_times.push_back(r.clipUs);
            m_points.push_back(Project(r.latitude, r.longitude));
        }
    }
    p.setPen(QPen(kGrid, std::max(1.0, U(1))));
    p.setBrush(QColor(255, 255, 255, 10));
    p.drawRoundedRect(sketch, U(8), U(8));

    // North, right of the coordinates below the sketch (where the route never runs).
    const double capHeight = QFontMetricsF(Font(U(27), true)).capHeight();
    // The arrow is right-aligned 14 units from the sketch's edge, level with the coordinate lines
    // drawn in DrawMoment.
    const QPointF north(sketch.right() - U(14), sketch.bottom() + U(26) + capHeight + U(7));
    p.setPen(Qt::NoPen);
    p.setBrush(kDim);
    p.drawPolygon(QPolygonF({north + QPointF(0, -U(12)), north + QPointF(U(7), U(8)), north + QPointF(-U(7), U(8))}));
    const QFont n = Font(U(16), true);
    p.setFont(n);
    p.setPen(kDim);
    p.drawText(QPointF(north.x() - QFontMetricsF(n).horizontalAdvance(QStringLiteral("N")) / 2, north.y() - U(16)),
               QStringLiteral("N"));

    // With no route, only the frame and north arrow go into the background.
    if (m_points.empty()) return;
    p.setBrush(Qt::NoBrush);
    // A wider dark pass under the blue line gives the route an outline.
    p.setPen(QPen(QColor(0, 0, 0, 120), U(7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(Polyline(m_points, m_points.size()));
    p.setPen(QPen(kRoute, U(4), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(Polyline(m_points, m_points.size()));
    p.setPen(QPen(kText, U(2)));
    p.setBrush(QColor(10, 12, 16));
    // The hollow circle marks the route's first point.
    p.drawEllipse(m_points.front(), U(6), U(6));
}

void RoutePanel::DrawMoment(QPainter& p, const OverlayMoment& m) {
    // driven counts the route points with a clip time at or before now. Example: times {0, 1e6,
    // 2e6} at 1.5e6 give 2.
    const size_t driven = size_t(std::upper_bound(m_times.begin(), m_times.end(), m.clipUs) - m_times.begin());
    // A single driven point only has a line to draw when there is a fix to connect it to; no
    // driven points draws nothing.
    if (driven > 1 || (driven == 1 && m.fix)) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kAccent, U(4.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path = Polyline(m_points, driven);
        // Joining the driven line to the current fix makes it reach the arrow between route
        // samples.
        if (m.fix) path.lineTo(Project(m.latitude, m.longitude));
        p.drawPath(path);
    }
    const QFont coordinates = Font(U(27), true);
    // The latitude line sits just below the sketch, 16 units plus the cap height past its bottom
    // at 246.
    const double first = U(246) + U(16) + QFontMetricsF(coordinates).capHeight();
    const double second = first + U(14) + QFontMetricsF(coordinates).capHeight();
    if (!m.fix) {
        p.setPen(kWarning);
        FittedText(p, Font(U(27), true), Width() / 2, (first + second) / 2, Width() - U(100), m_texts.noFix, true);
        return;
    }
    // The current point with its heading.
    const QPointF at = Project(m.latitude, m.longitude);
    p.save();
    p.translate(at);
    // Qt turns positive angles clockwise in y-down coordinates, so the arrow, which points up
    // (north), turns to the heading in degrees.
    p.rotate(m.headingDeg);
    p.setPen(QPen(QColor(0, 0, 0, 200), std::max(1.0, U(2))));
    p.setBrush(kText);
    // A dart shape: its tip 15 units ahead, wings 9 units out and a notch at the back.
    p.drawPolygon(QPolygonF({QPointF(0, -U(15)), QPointF(U(9), U(9)), QPointF(0, U(4)), QPointF(-U(9), U(9))}));
    p.restore();
    p.setPen(kText);
    FittedText(p, coordinates, U(22), first, Width() - U(80), OverlayLatitudeText(m.latitude), false);
    FittedText(p, coordinates, U(22), second, Width() - U(80), OverlayLongitudeText(m.longitude), false);
}
