/*
 * Paints a message box icon with vector shapes on a 32 by 32 grid, which the painter scales to the
 * requested pixel size. MessagePicture checks the icon value, prepares a transparent pixmap and
 * hands its painter to one of the drawing helpers. Each helper lays down a shifted translucent
 * shadow first and then the figure over it.
 */
#include "platform/messagepictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

namespace platform {

namespace {

const QColor kInk(0, 0, 0);
const QColor kRed(224, 0, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kYellow(255, 232, 0);
const QColor kBlue(0, 0, 192);
const QColor kPaper(255, 255, 255);
const QColor kShadow(0, 0, 0, 96);

// A white speech balloon with a blue character in it, on a 32 by 32 grid.
void Balloon(QPainter& p, const QString& sign) {
    QPainterPath balloon;
    balloon.addEllipse(QRectF(2.5, 1.5, 27, 24));
    QPainterPath tail;
    tail.moveTo(9, 21);
    tail.lineTo(7, 30.5);
    tail.lineTo(16, 24);
    tail.closeSubpath();
    // United into one path, so that the outline runs round balloon and tail together instead of
    // crossing where they overlap.
    balloon = balloon.united(tail);
    p.fillPath(balloon.translated(1.5, 1.5), kShadow);
    p.fillPath(balloon, kPaper);
    p.strokePath(balloon, QPen(kInk, 1.2));
    QFont f(QStringLiteral("Liberation Serif"));
    // The font size is in grid units and grows with the painter's scale: 20 becomes 40 pixels in a
    // 64 pixel picture.
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kBlue);
    p.drawText(QRectF(2.5, 2, 27, 23), Qt::AlignCenter, sign);
}

void Stop(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawEllipse(QRectF(3.5, 3.5, 27, 27));
    p.setBrush(kRed);
    p.setPen(QPen(kDarkRed, 1.2));
    p.drawEllipse(QRectF(2, 2, 27, 27));
    p.setPen(QPen(kPaper, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(21, 21));
    p.drawLine(QPointF(21, 10), QPointF(10, 21));
}

void Exclamation(QPainter& p) {
    const QPolygonF triangle({{16, 2.5}, {30, 28.5}, {2, 28.5}});
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawPolygon(triangle.translated(1.5, 1.5));
    p.setBrush(kYellow);
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawPolygon(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{14.2, 10}, {17.8, 10}, {17, 20}, {15, 20}}));
    p.drawEllipse(QPointF(16, 24), 1.9, 1.9);
}

} // namespace

QPixmap MessagePicture(int icon, int size) {
    if (icon != 16 && icon != 32 && icon != 48 && icon != 64) {
        return QPixmap();
    }
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared before anything is blended onto it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A size of 48 gives a factor of 1.5, so grid point (16, 24) lands on pixel (24, 36).
    p.scale(size / 32.0, size / 32.0);
    switch (icon) {
    case 16:
        Stop(p);
        break;
    case 32:
        Balloon(p, QStringLiteral("?"));
        break;
    case 48:
        Exclamation(p);
        break;
    // Only 64 gets here, because the check at the top has turned away the other values.
    default:
        Balloon(p, QStringLiteral("i"));
        break;
    }
    return pixmap;
}

} // namespace platform
