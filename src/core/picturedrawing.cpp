#include "core/picturedrawing.h"

#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace core {

QPixmap DrawnPicture(QSize size, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

void ArrowHead(QPainter& p, QPointF tip, double dx, double dy, const QColor& color) {
    const QPointF back(tip.x() - dx * 3, tip.y() - dy * 3);
    const QPointF side(-dy * 2.5, dx * 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 1.5));
    p.drawLine(from, to);
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    ArrowHead(p, to, dx / length, dy / length, color);
}

} // namespace core
