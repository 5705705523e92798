/*
 * Grabs the widget's area from the primary screen, so whatever covers it counts too, and samples a
 * grid every step pixels across and down.
 */
#include "tests/support/ScreenPixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <algorithm>

double LitShareOnScreen(QWidget* widget, int step) {
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height())
                            .toImage();
    if (shot.isNull()) return 0;
    int lit = 0, all = 0;
    for (int y = 0; y < shot.height(); y += step)
        for (int x = 0; x < shot.width(); x += step, ++all) {
            const QColor c = shot.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) > 128) ++lit;
        }
    // A widget of zero size samples nothing and gives 0 instead of dividing by zero.
    return all ? lit / double(all) : 0;
}
