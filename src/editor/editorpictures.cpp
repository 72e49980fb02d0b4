/*
 * Supplies the small pictures of the editor's tool buttons and of its replace dialog. Buttons that
 * share a command with the tool bar borrow its picture by name, and the rest is painted on
 * request. Nothing is cached here, so each call asks for or draws its picture again.
 */
#include "editor/editorpictures.h"

#include "core/buttonpictures.h"
#include "core/picturedrawing.h"

#include <QFont>
#include <QPen>

namespace editor {

QPixmap EditorButtonPicture(const std::string& name) {
    // Pairs a button's name with the name its picture goes by in the tool bar. The comparison is
    // exact, letter case included, and the two names may differ in case alone, as tbPrint and
    // tbprint do.
    static const struct {
        const char* button;
        const char* hotButton;
    } kSame[] = {{"tbComment", "tbComment"},
                 {"tbUncomment", "tbUncomment"},
                 {"Command3D1", "tbIndent"},
                 {"Command3D3", "tbConcatenate"},
                 {"tbPrint", "tbprint"}};
    for (const auto& same : kSame) {
        if (name == same.button) {
            return core::HotButtonPicture(same.hotButton);
        }
    }
    if (name != "Command3D2") {
        return QPixmap();
    }
    // "x" over "VB", joined by an arrow.
    return core::DrawnPicture(QSize(16, 16), [](QPainter& p) {
        QFont font(QStringLiteral("Liberation Sans Narrow"));
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(128, 0, 0));
        p.drawText(QRectF(0, 0, 7, 8), Qt::AlignCenter, QStringLiteral("x"));
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF(4, 8, 12, 8), Qt::AlignCenter, QStringLiteral("VB"));
        core::Arrow(p, QPointF(6.5, 4), QPointF(13, 4), QColor(0, 128, 0));
    });
}

QPixmap ReplacePicture(int size) {
    return core::DrawnPicture(QSize(size, size), [size](QPainter& p) {
        // All coordinates below are on a 24 by 24 grid, scaled to the size asked for. The divisor
        // is a floating-point number because in whole numbers 16 / 24 would be 0 and nothing would
        // show.
        p.scale(size / 24.0, size / 24.0);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0));
        p.drawText(QRectF(0, 0, 12, 10), Qt::AlignCenter, QStringLiteral("ab"));
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF(11, 13, 13, 10), Qt::AlignCenter, QStringLiteral("ac"));
        core::Arrow(p, QPointF(6, 11), QPointF(10.5, 17.5), QColor(0, 128, 0));
        // The magnifier over the found text.
        p.setPen(QPen(QColor(64, 64, 64), 1.5));
        // The fill is partly transparent, so the "ab" already painted beneath stays readable.
        p.setBrush(QColor(160, 208, 255, 110));
        p.drawEllipse(QPointF(6, 5), 5, 5);
        p.setPen(QPen(QColor(96, 48, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The handle starts just outside the lens: a circle of radius 5 around (6, 5) reaches
        // about (9.5, 8.5) on the diagonal.
        p.drawLine(QPointF(9.8, 8.8), QPointF(13, 12));
    });
}

} // namespace editor
