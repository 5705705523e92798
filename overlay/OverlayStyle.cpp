/*
 * Holds the overlay's shared look: colours for event kinds, one font family picked once for all
 * text, and the semi-transparent rounded panel that every panel's background starts from.
 */
#include "overlay/OverlayStyle.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace overlay_style {

QColor EventColour(GEventKind kind) {
    switch (kind) {
        case GEventKind::Braking:
            return {255, 70, 70};
        case GEventKind::Acceleration:
            return {60, 170, 255};
        case GEventKind::Cornering:
            return {255, 165, 0};
        case GEventKind::Knock:
            return {255, 60, 255};
        case GEventKind::Harsh:
            // Harsh, like any value not listed, falls through to white.
            break;
    }
    return {255, 255, 255};
}

QFont Font(double pixelSize, bool bold) {
    // The static is set up on first use only, so the installed families are searched once and
    // every later call reuses the choice.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"Liberation Sans", "DejaVu Sans"})
            if (installed.contains(QLatin1String(candidate))) return QString::fromLatin1(candidate);
        return QFont().defaultFamily();
    }();
    QFont font(family);
    // Rounded to whole pixels and never below 1, so tiny scale factors still give a valid font.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage PanelImage(QSize size, double unit) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double edge = std::max(1.0, 1.5 * unit);
    // Insetting by half the pen width keeps the whole outline inside the image; the pen is never
    // thinner than 1 pixel.
    const QRectF r = QRectF(image.rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    QPainterPath path;
    path.addRoundedRect(r, 14 * unit, 14 * unit);
    p.fillPath(path, QColor(10, 12, 16, 170));
    p.setPen(QPen(QColor(255, 255, 255, 46), edge));
    p.drawPath(path);
    return image;
}

}  // namespace overlay_style
