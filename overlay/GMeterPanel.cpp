/*
 * Draws the G meter panel. DrawStatic runs once per clip through Prepare: it fixes the circle and
 * bar geometry, paints the ring, half ring, crosshair and 0–2 g bar into the background, and keeps
 * the span's events. DrawMoment runs on each picture through Draw and paints over a fresh copy of
 * that background. It draws the event marks, the total horizontal g as a header, a fading
 * one-second trail of dot positions, the dot, the vertical bar fill and a chip naming a recent
 * event. DotAt and DrawMoment read m_centre, m_radius and m_bar, which DrawStatic sets. m_trail
 * carries over from one picture to the next.
 */
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "overlay/OverlayPanels.h"
#include "overlay/OverlayStyle.h"

using namespace overlay_style;

namespace {

// Length of the trail in clip microseconds: one second.
constexpr int64_t kTrailUs = 1000000;
constexpr int64_t kEventNamedAfterUs = 3000000;  // an event's name stays this long after its end
// The g value at the top of the bar. The bar maps 0 to 2 g over its height, so 1 g sits exactly at
// its middle.
constexpr double kBarTopG = 2.0;

// A triangle pointing up, with each corner at distance size from at; 0.87 is about sin 60°.
QPolygonF Triangle(QPointF at, double size) {
    return QPolygonF({at + QPointF(0, -size), at + QPointF(size * 0.87, size * 0.5), at + QPointF(-size * 0.87, size * 0.5)});
}

}  // namespace

QPointF GMeterPanel::DotAt(const std::array<double, 2>& g) const {
    // y is negated because screen y grows downward, so a positive second axis moves the dot up. A
    // length of 1 g lands on the ring.
    QPointF v(g[0], -g[1]);
    const double length = std::hypot(v.x(), v.y());
    // Example: g = (2, 0) has length 2 and is scaled by 0.55 to (1.1, 0), so the dot rests 1.1
    // radii right of the centre.
    if (length > 1.1) v *= 1.1 / length;  // beyond the ring the dot rests just outside it
    return m_centre + v * m_radius;
}

void GMeterPanel::DrawStatic(QPainter& p, const OverlaySpan& span) {
    // DrawMoment walks these in stored order and stops at the first event that starts after the
    // moment, so the break there treats them as sorted by startUs.
    m_events = span.events;
    // A new clip starts with no trail, so no line joins it to the last clip's dots.
    m_trail.clear();
    m_radius = U(96);
    // With the radius at 96 units, the circle spans x 20–212 and y 64–256, leaving room for the
    // header above. The bar starts at x 250 and spans the same 192 units of height.
    m_centre = QPointF(U(20) + m_radius, U(64) + m_radius);
    m_bar = QRectF(U(250), U(64), U(20), 2 * m_radius);

    p.setBrush(QColor(255, 255, 255, 14));
    p.setPen(QPen(kGrid, std::max(1.0, U(2))));
    p.drawEllipse(m_centre, m_radius, m_radius);
    p.setBrush(Qt::NoBrush);
    QPen dashed(kGrid, std::max(1.0, U(1.5)), Qt::DashLine);
    p.setPen(dashed);
    p.drawEllipse(m_centre, m_radius / 2, m_radius / 2);
    p.setPen(QPen(kGrid, std::max(1.0, U(1))));
    p.drawLine(m_centre - QPointF(m_radius, 0), m_centre + QPointF(m_radius, 0));
    p.drawLine(m_centre - QPointF(0, m_radius), m_centre + QPointF(0, m_radius));

    p.setPen(QPen(kGrid, std::max(1.0, U(1.5))));
    p.setBrush(QColor(255, 255, 255, 14));
    p.drawRoundedRect(m_bar, U(4), U(4));
    const QFont ticks = Font(U(17), false);
    p.setFont(ticks);
    p.setPen(kDim);
    const double cap = QFontMetricsF(ticks).capHeight();
    for (int g = 0; g <= 2; ++g) {
        // g = 0 at the bar's bottom, 1 at its middle, 2 at its top. Adding half the cap height
        // centres each label on its tick.
        const double y = m_bar.bottom() - m_bar.height() * g / kBarTopG;
        p.drawText(QPointF(m_bar.right() + U(8), y + cap / 2), QStringLiteral("%1g").arg(g));
    }
    p.setPen(QPen(kDim, std::max(1.0, U(2))));
    // A line marks 1 g, the fill's zero point in DrawMoment.
    const double one = m_bar.center().y();
    p.drawLine(QPointF(m_bar.left() - U(4), one), QPointF(m_bar.right() + U(4), one));
}

void GMeterPanel::DrawMoment(QPainter& p, const OverlayMoment& m) {
    // The events so far as marks; the newest still going on, or just over, also by name.
    const OverlayEvent* named = nullptr;
    for (const OverlayEvent& e : m_events) {
        // Events are sorted by start, so the first one not yet started ends the loop.
        if (e.startUs > m.clipUs) break;
        p.setPen(QPen(QColor(0, 0, 0, 160), std::max(1.0, U(1.5))));
        p.setBrush(EventColour(e.kind));
        p.drawPolygon(Triangle(DotAt(e.peakHorizontalG), U(9)));
        // A later event that qualifies replaces an earlier one, so the newest is named. Example:
        // an event that ended 2 s ago is still named, since 2 s is within kEventNamedAfterUs.
        if (m.clipUs <= e.endUs + kEventNamedAfterUs) named = &e;
    }

    const double headerBaseline = U(20) + QFontMetricsF(Font(U(30), true)).capHeight();
    // Dropping the trail while there is no reading keeps the next reading from drawing a line
    // across the gap.
    if (!m.hasG) {
        m_trail.clear();
        p.setPen(kDim);
        FittedText(p, Font(U(30), true), U(20), headerBaseline, U(140), QStringLiteral("-- g"), false);
    } else {
        p.setPen(kText);
        FittedText(p, Font(U(30), true), U(20), headerBaseline, U(140),
                   QStringLiteral("%1 g").arg(std::hypot(m.horizontalG[0], m.horizontalG[1]), 0, 'f', 2), false);
        // The last second as a fading trail, then the dot.
        if (!m_trail.empty() && m_trail.back().first > m.clipUs) m_trail.clear();
        while (!m_trail.empty() && m.clipUs - m_trail.front().first > kTrailUs) m_trail.pop_front();
        // The lines above clear the trail when clip time jumps backwards and drop points more than
        // kTrailUs older than now. The new dot is then appended as the newest point.
        const QPointF dot = DotAt(m.horizontalG);
        m_trail.emplace_back(m.clipUs, dot);
        for (size_t i = 1; i < m_trail.size(); ++i) {
            // age runs from 0 at now to 1 at a second ago, and each segment fades by its newer
            // end. Example: a segment ending 0.5 s ago gets alpha 0.7 × 0.5 = 0.35.
            const double age = double(m.clipUs - m_trail[i].first) / kTrailUs;
            QColor c = kAccent;
            c.setAlphaF(float(0.7 * (1 - age)));
            p.setPen(QPen(c, U(4), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(m_trail[i - 1].second, m_trail[i].second);
        }
        p.setPen(QPen(QColor(0, 0, 0, 200), std::max(1.0, U(2))));
        p.setBrush(kAccent);
        p.drawEllipse(dot, U(10), U(10));

        // Values outside 0–2 g are pinned to the bar's ends, so any negative reading shows as 0.
        const double v = std::clamp(m.verticalG, 0.0, kBarTopG);
        const double y = m_bar.bottom() - m_bar.height() * v / kBarTopG, one = m_bar.center().y();
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        // The fill runs from the 1 g line to the value: upwards above 1 g, downwards below it.
        // Example: 1.5 g puts y three quarters up the bar and fills the quarter between the middle
        // and y.
        p.drawRect(QRectF(QPointF(m_bar.left() + U(3), std::min(y, one)), QPointF(m_bar.right() - U(3), std::max(y, one))));
        p.setBrush(kText);
        // A pointer left of the bar marks the value's height.
        p.drawPolygon(QPolygonF({QPointF(m_bar.left() - U(2), y), QPointF(m_bar.left() - U(12), y - U(7)),
                                 QPointF(m_bar.left() - U(12), y + U(7))}));
    }

    if (named) {
        const QFont font = Font(U(21), true);
        const QString text = m_texts.Event(named->kind).toUpper();
        // The chip is capped so it leaves 170 units on the left; FittedText then shrinks a name
        // too long for the capped chip.
        const double maxWidth = Width() - U(170);
        const double width = std::min(QFontMetricsF(font).horizontalAdvance(text) + U(24), maxWidth);
        // The chip is right-aligned 18 units from the panel's right edge, near the top.
        const QRectF chip(Width() - U(18) - width, U(14), width, U(36));
        p.setPen(Qt::NoPen);
        p.setBrush(EventColour(named->kind));
        p.drawRoundedRect(chip, U(8), U(8));
        p.setPen(QColor(12, 12, 12));
        FittedText(p, font, chip.center().x(), chip.center().y() + QFontMetricsF(font).capHeight() / 2,
                   chip.width() - U(16), text, true);
    }
}
