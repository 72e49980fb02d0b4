/*
 * Draws the tile at a requested pixel size, with shapes scaled from that size, and combines three
 * such drawings into one shared icon.
 */
#include "core/programicon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace core {

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, s - 2, s - 2), s / 6, s / 6);
    p.fillPath(tile, QColor(0, 0, 160));
    p.fillRect(QRectF(s * 0.15, s * 0.74, s * 0.7, s * 0.1), QColor(255, 224, 64));
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Qt takes whole pixels here, so the product is cut: size 32 gives 17.6 and a 17-pixel letter.
    font.setPixelSize(static_cast<int>(s * 0.55));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, s, s * 0.78), Qt::AlignCenter, "M");
    return pixmap;
}

QIcon ProgramIcon() {
    // The lambda runs on the first call only; pixmaps need a running QGuiApplication, so that call
    // must come after its creation.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48}) {
            i.addPixmap(ProgramPixmap(size));
        }
        return i;
    }();
    return icon;
}

} // namespace core
