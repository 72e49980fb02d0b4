/*
 * Finds the picture for an editor tool button by its name. Names in a small table borrow a picture
 * from core::HotButtonPicture, Command3D2 gets one drawn here, and other names give an empty
 * pixmap.
 */
#include "editor/editorpictures.h"

#include "core/buttonpictures.h"
#include "core/picturedrawing.h"

#include <QFont>
#include <QPen>

namespace editor {

QPixmap EditorButtonPicture(const std::string& name) {
    static const struct {
        const char* button;
        const char* hotButton;
    } kSame[] = {{"tbComment", "tbComment"},
                 {"tbUncomment", "tbUncomment"},
                 {"Command3D1", "tbIndent"},
                 {"Command3D3", "tbConcatenate"},
                 {"tbPrint", "tbprint"}};
    for (const auto& same : kSame) {
        // Compares the characters and minds their case; tbPrint therefore needs its own row to
        // reach "tbprint".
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
        // The two text boxes overlap in x but not in y: "x" fills rows 0 to 8, and "VB" starts at
        // (4, 8) and ends at the corner (16, 16).
        p.drawText(QRectF(0, 0, 7, 8), Qt::AlignCenter, QStringLiteral("x"));
        p.setPen(QColor(0, 0, 160));
        p.drawText(QRectF(4, 8, 12, 8), Qt::AlignCenter, QStringLiteral("VB"));
        core::Arrow(p, QPointF(6.5, 4), QPointF(13, 4), QColor(0, 128, 0));
    });
}

} // namespace editor
