// The instruments' look: the skin's dark panels with amber accents, sizes in pixels of a 1080-line
// picture scaled to the picture at hand.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include "telemetry/GEvents.h"

namespace overlay_style {

inline const QColor kText{244, 244, 240};
inline const QColor kDim{176, 180, 186};
inline const QColor kAccent{255, 176, 32};    // the skin's amber
inline const QColor kWarning{255, 120, 80};   // "no fix"
inline const QColor kRoute{96, 160, 255};     // the map's drive line
inline const QColor kGrid{255, 255, 255, 56};

// The same colours as the G-sensor curve's event marks.
QColor EventColour(GEventKind kind);

// Liberation Sans (metric-compatible with the skin's Arial), DejaVu Sans where it is missing.
QFont Font(double pixelSize, bool bold);

// A semi-transparent dark rounded panel of the size, premultiplied ARGB.
QImage PanelImage(QSize size, double unit);

}  // namespace overlay_style
