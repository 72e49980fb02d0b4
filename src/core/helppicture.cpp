/*
 * Draws the help picture with painter calls and fits it to a control. HelpPicture paints in a
 * fixed 32 by 32 space scaled to the size asked for, and ShowHelpPicture takes that size from the
 * control's widget.
 */
#include "core/helppicture.h"

#include "core/picturedrawing.h"
#include "platform/forms/image.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace core {

QPixmap HelpPicture(int size) {
    return DrawnPicture(QSize(size, size), [size](QPainter& p) {
        p.scale(size / 32.0, size / 32.0);
        const QColor ink(0, 0, 0);
        // The pages' edge, then the cover over them.
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(QPolygonF({{8, 27}, {27, 27}, {29, 24.5}, {29, 4}, {10, 4}, {8, 6}}));
        p.setBrush(QColor(0, 64, 176));
        p.drawRoundedRect(QRectF(4.5, 3.5, 20, 24), 2, 2);
        p.setPen(QPen(QColor(96, 144, 224), 1));
        p.drawLine(QPointF(7.5, 5), QPointF(7.5, 26));
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 224, 0));
        p.drawText(QRectF(8, 4, 16, 22), Qt::AlignCenter, QStringLiteral("?"));
    });
}

void ShowHelpPicture(platform::forms::Image& image) {
    const QSize place = image.Widget()->size();
    // The shorter side keeps the square inside the place: 40 by 24 gives 24. A side of 0 is raised
    // to 1.
    image.SetPicture(HelpPicture(std::max(1, std::min(place.width(), place.height()))));
}

} // namespace core
