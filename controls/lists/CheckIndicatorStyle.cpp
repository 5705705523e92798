/*
 * Replaces only the drawing of item-view check boxes: a dark square with a light frame, plus a
 * tick when checked.
 */
#include "controls/lists/CheckIndicatorStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <algorithm>

const QColor CheckIndicatorStyle::kFrame{176, 176, 176};
const QColor CheckIndicatorStyle::kTick{110, 190, 255};

void CheckIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const {
    // Other primitives, or a missing option, go to the base style unchanged.
    if (element != PE_IndicatorItemViewItemCheck || !option) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The box is at most 14 pixels, or smaller when the cell is smaller: a 20 x 28 cell gives 14.
    // The box is centred in the cell.
    const int side = std::min({option->rect.width(), option->rect.height(), 14});
    QRect box(0, 0, side, side);
    box.moveCenter(option->rect.center());
    // save and restore keep the pen, brush and antialiasing from leaking into later drawing.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(kFrame, 1));
    painter->setBrush(QColor(18, 18, 18));
    // The half-pixel inset puts the 1-pixel frame on pixel centres, so it stays sharp.
    painter->drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    // Only State_On draws the tick; a partial state shows an empty box.
    if (option->state & State_On) {
        QPainterPath tick;
        tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
        tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.74);
        tick.lineTo(box.left() + side * 0.80, box.top() + side * 0.28);
        painter->setPen(QPen(kTick, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    painter->restore();
}
