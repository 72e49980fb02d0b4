#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QSize>

#include <functional>

namespace core {

// A transparent pixmap of the given size, drawn antialiased by draw.
QPixmap DrawnPicture(QSize size, const std::function<void(QPainter&)>& draw);

// A filled arrowhead at tip, pointing along the unit vector (dx, dy).
void ArrowHead(QPainter& p, QPointF tip, double dx, double dy, const QColor& color);

// A line from from to to with an arrowhead at to.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color);

} // namespace core
