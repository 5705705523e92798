// The four instruments, each drawn into its own image: a panel background made once per clip, the
// moment's values drawn over a copy of it for every picture.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <deque>
#include <vector>

#include "common/SpeedUnit.h"
#include "export/OverlayTelemetry.h"
#include "overlay/OverlayTexts.h"

class OverlayPanel {
public:
    virtual ~OverlayPanel() = default;
    void Prepare(const QRect& rect, double unit, const OverlaySpan& span);
    const QImage& Draw(const OverlayMoment& moment);
    const QRect& Rect() const { return m_rect; }

protected:
    virtual void DrawStatic(QPainter&, const OverlaySpan&) {}
    virtual void DrawMoment(QPainter& painter, const OverlayMoment& moment) = 0;
    double U(double v) const { return v * m_unit; }  // 1080-line pixels to this picture's
    double Width() const { return m_rect.width(); }
    double Height() const { return m_rect.height(); }
    // Draws text in the font shrunk until it fits the width; left edge at x, or centred on it.
    static void FittedText(QPainter& p, QFont font, double x, double baseline, double width, const QString& text,
                           bool centred);

private:
    QRect m_rect;
    double m_unit = 1;
    QImage m_background, m_image;
};

class ClockPanel : public OverlayPanel {
protected:
    void DrawStatic(QPainter&, const OverlaySpan& span) override { m_utcLine = span.utcKnown; }
    void DrawMoment(QPainter& painter, const OverlayMoment& moment) override;

private:
    bool m_utcLine = false;
};

class SpeedPanel : public OverlayPanel {
public:
    SpeedPanel(SpeedUnit unit, const OverlayTexts& texts) : m_unit(unit), m_texts(texts) {}

protected:
    void DrawMoment(QPainter& painter, const OverlayMoment& moment) override;

private:
    SpeedUnit m_unit;
    const OverlayTexts& m_texts;
};

// The horizontal force as a dot in a circle (edge 1 g, the first horizontal axis to the right, the second
// up) with its last second as a trail, the vertical force as a bar (0 to 2 g), and each G-force event as a
// mark at its strongest reading from the moment it starts, named while it lasts and a little after.
class GMeterPanel : public OverlayPanel {
public:
    explicit GMeterPanel(const OverlayTexts& texts) : m_texts(texts) {}

protected:
    void DrawStatic(QPainter& painter, const OverlaySpan& span) override;
    void DrawMoment(QPainter& painter, const OverlayMoment& moment) override;

private:
    QPointF DotAt(const std::array<double, 2>& g) const;
    const OverlayTexts& m_texts;
    std::vector<OverlayEvent> m_events;
    std::deque<std::pair<int64_t, QPointF>> m_trail;
    QPointF m_centre;
    double m_radius = 1;
    QRectF m_bar;
};

// The span's route north up, fitted into the panel, the part driven so far in amber and the current
// point; latitude and longitude below it.
class RoutePanel : public OverlayPanel {
public:
    explicit RoutePanel(const OverlayTexts& texts) : m_texts(texts) {}

protected:
    void DrawStatic(QPainter& painter, const OverlaySpan& span) override;
    void DrawMoment(QPainter& painter, const OverlayMoment& moment) override;

private:
    QPointF Project(double latitude, double longitude) const;
    const OverlayTexts& m_texts;
    std::vector<int64_t> m_times;
    std::vector<QPointF> m_points;
    double m_cosLat = 1, m_scale = 1, m_midX = 0, m_midY = 0;
    QPointF m_sketchCentre;
};
