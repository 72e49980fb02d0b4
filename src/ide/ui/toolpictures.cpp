/*
 * Draws the 20 by 20 tool icons in code instead of loading image files. A static map ties each
 * tool name to a small drawing function, and ToolPicture looks the name up, prepares a transparent
 * pixmap and runs the function on it. The helpers above the map draw the shapes that several icons
 * share. They leave their pen and brush set on the painter, and many icons build on that state, so
 * the order of calls within an icon matters.
 */
#include "ide/ui/toolpictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <map>

namespace ide {
namespace {

const QColor kInk(0, 0, 0);
const QColor kFace(192, 192, 192);
const QColor kShade(128, 128, 128);
const QColor kPaper(255, 255, 255);
const QColor kBlue(0, 0, 160);
const QColor kYellow(255, 224, 64);

// Sets the font but not the pen, so the text takes whatever pen colour is current. OLE and Custom
// therefore set the blue pen after Box, which would otherwise leave it black.
void Text(QPainter& p, const QRectF& r, const QString& text, int pixels, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

// Leaves the ink pen and the given fill on the painter. Callers pass edges at half pixels: a
// one-pixel line centred on 1.5 covers exactly the pixel from 1 to 2, so it stays sharp under
// antialiasing.
void Box(QPainter& p, const QRectF& r, const QColor& fill) {
    p.setPen(kInk);
    p.setBrush(fill);
    p.drawRect(r);
}

void ScrollBar(QPainter& p, bool horizontal) {
    const QRectF bar = horizontal ? QRectF(1.5, 6.5, 17, 7) : QRectF(6.5, 1.5, 7, 17);
    Box(p, bar, kFace);
    p.setBrush(kInk);
    // The arrows are filled without an outline, so the pen Box has left must be switched off
    // first.
    p.setPen(Qt::NoPen);
    if (horizontal) {
        p.drawPolygon(QPolygonF({{3, 10}, {6, 7.5}, {6, 12.5}}));
        p.drawPolygon(QPolygonF({{17, 10}, {14, 7.5}, {14, 12.5}}));
    } else {
        p.drawPolygon(QPolygonF({{10, 3}, {7.5, 6}, {12.5, 6}}));
        p.drawPolygon(QPolygonF({{10, 17}, {7.5, 14}, {12.5, 14}}));
    }
}

// Draws strokes 8 long and 3 apart that stand for rows of text. In ComboBox, top 12 and count 3
// give strokes at y = 12, 15 and 18.
void Lines(QPainter& p, double left, double top, int count) {
    p.setPen(kInk);
    for (int i = 0; i < count; ++i) {
        p.drawLine(QPointF(left, top + i * 3), QPointF(left + 8, top + i * 3));
    }
}

using Painter = std::function<void(QPainter&)>;

// The map is built on the first call and the same object is returned after that, so iterators from
// separate calls can be compared, as ToolPicture does.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters = {
        {"Pointer",
         [](QPainter& p) {
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawPolygon(
                 QPolygonF({{6, 2}, {6, 16}, {9, 13}, {11.5, 18}, {13.5, 17}, {11, 12}, {15, 12}}));
         }},
        {"PictureBox",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 3.5, 17, 13), kPaper);
             p.setBrush(kYellow);
             // From here on the shapes have no outline; the frame had to be drawn before the pen
             // was switched off.
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(6, 7.5), 2, 2);
             p.setBrush(QColor(0, 128, 0));
             p.drawPolygon(QPolygonF({{2, 16}, {8, 9}, {12, 13}, {14, 11}, {18, 16}}));
         }},
        {"Label", [](QPainter& p) { Text(p, QRectF(0, 0, 20, 20), "A", 16, true); }},
        {"TextBox",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 4.5, 17, 11), kPaper);
             Text(p, QRectF(1, 4, 13, 12), "ab", 9);
             // The text caret, drawn with the ink pen that Box set and Text left alone.
             p.drawLine(QPointF(15, 6.5), QPointF(15, 13.5));
         }},
        {"Frame",
         [](QPainter& p) {
             p.setPen(kInk);
             // No brush has been set on the fresh painter, so the rectangle stays hollow.
             p.drawRect(QRectF(1.5, 6.5, 17, 11));
             // Covers the part of the frame's top edge behind the caption; it has to come after
             // the rectangle and before the text.
             p.fillRect(QRectF(3, 2, 12, 8), kFace);
             Text(p, QRectF(3, 2, 12, 8), "xyz", 7);
         }},
        {"CommandButton",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 5.5, 17, 10), kFace);
             // Light lines along the top and left and a dark one along the bottom make the face
             // look raised.
             p.setPen(kPaper);
             p.drawLine(QPointF(2.5, 6.5), QPointF(17.5, 6.5));
             p.drawLine(QPointF(2.5, 6.5), QPointF(2.5, 14.5));
             p.setPen(kShade);
             p.drawLine(QPointF(3, 14.5), QPointF(17.5, 14.5));
         }},
        {"CheckBox",
         [](QPainter& p) {
             Box(p, QRectF(4.5, 4.5, 11, 11), kPaper);
             p.setPen(QPen(kInk, 2));
             p.drawPolyline(QPolygonF({{6.5, 10}, {9, 12.5}, {13.5, 7}}));
         }},
        {"OptionButton",
         [](QPainter& p) {
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawEllipse(QPointF(10, 10), 6, 6);
             p.setBrush(kInk);
             p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
         }},
        {"ComboBox",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 2.5, 17, 6), kPaper);
             // The drop-down button ends at x = 18.5, the same right edge as the field, so the two
             // outlines coincide there.
             Box(p, QRectF(12.5, 2.5, 6, 6), kFace);
             Box(p, QRectF(1.5, 9.5, 11, 9), kPaper);
             Lines(p, 3, 12, 3);
         }},
        {"ListBox",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 2.5, 17, 15), kPaper);
             Box(p, QRectF(13.5, 2.5, 5, 15), kFace);
             // Strokes at y = 5.5, 8.5, 11.5 and 14.5 end at x = 11.5, short of the scroll bar
             // that begins at 13.5.
             Lines(p, 3.5, 5.5, 4);
         }},
        {"HScrollBar", [](QPainter& p) { ScrollBar(p, true); }},
        {"VScrollBar", [](QPainter& p) { ScrollBar(p, false); }},
        {"Timer",
         [](QPainter& p) {
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawEllipse(QPointF(10, 10.5), 7, 7);
             p.drawLine(QPointF(10, 10.5), QPointF(10, 5.5));
             p.drawLine(QPointF(10, 10.5), QPointF(13.5, 12));
         }},
        {"DriveListBox",
         [](QPainter& p) {
             Box(p, QRectF(2.5, 7.5, 15, 7), kFace);
             // fillRect ignores the pen, so this patch has no outline, unlike a Box.
             p.fillRect(QRectF(13, 10, 3, 2), QColor(0, 160, 0));
         }},
        {"DirListBox",
         [](QPainter& p) {
             p.setPen(kInk);
             p.setBrush(kYellow);
             p.drawPolygon(QPolygonF(
                 {{2.5, 5.5}, {8, 5.5}, {9.5, 7.5}, {17.5, 7.5}, {17.5, 16.5}, {2.5, 16.5}}));
         }},
        {"FileListBox",
         [](QPainter& p) {
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawPolygon(
                 QPolygonF({{4.5, 2.5}, {12, 2.5}, {15.5, 6}, {15.5, 17.5}, {4.5, 17.5}}));
             Lines(p, 6.5, 8.5, 3);
         }},
        {"Shape",
         [](QPainter& p) {
             Box(p, QRectF(2.5, 8.5, 9, 9), QColor(0, 128, 128));
             p.setBrush(kYellow);
             // Drawn second so that it overlaps the square; its outline is still the ink pen from
             // Box.
             p.drawEllipse(QPointF(13, 7), 5, 5);
         }},
        {"Line",
         [](QPainter& p) {
             p.setPen(QPen(kInk, 1.5));
             p.drawLine(QPointF(3, 17), QPointF(17, 3));
         }},
        {"Image",
         [](QPainter& p) {
             p.setPen(QPen(kShade, 1, Qt::DotLine));
             // Still no brush here, so the inside of the dotted frame stays transparent around the
             // hills.
             p.drawRect(QRectF(1.5, 3.5, 17, 13));
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 128, 0));
             p.drawPolygon(QPolygonF({{3, 15}, {8, 8}, {12, 12}, {14, 10}, {17, 15}}));
         }},
        {"Data",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 6.5, 17, 7), kFace);
             p.setBrush(kInk);
             p.setPen(Qt::NoPen);
             p.drawPolygon(QPolygonF({{3, 10}, {6, 8}, {6, 12}}));
             p.drawPolygon(QPolygonF({{17, 10}, {14, 8}, {14, 12}}));
         }},
        {"OLE",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 4.5, 17, 11), kPaper);
             p.setPen(kBlue);
             Text(p, QRectF(1, 4, 18, 12), "OLE", 8, true);
         }},
        {"CommonDialog",
         [](QPainter& p) {
             Box(p, QRectF(1.5, 2.5, 17, 15), kFace);
             // The title bar starts half a pixel inside the frame's path, which keeps most of the
             // outline visible.
             p.fillRect(QRectF(2, 3, 16, 3), kBlue);
             Box(p, QRectF(3.5, 8.5, 8, 3), kPaper);
             Box(p, QRectF(12.5, 8.5, 4, 3), kFace);
             Box(p, QRectF(12.5, 13.5, 4, 2), kFace);
         }},
        {"Custom", // a custom control with no picture of its own
         [](QPainter& p) {
             Box(p, QRectF(2.5, 2.5, 15, 15), kFace);
             p.setPen(kBlue);
             Text(p, QRectF(2, 2, 16, 16), "?", 12, true);
         }},
    };
    return painters;
}

} // namespace

// The name must match a key exactly, including case; "label" finds nothing and gives the empty
// pixmap.
QPixmap ToolPicture(const std::string& tool) {
    const auto it = Painters().find(tool);
    if (it == Painters().end()) {
        return QPixmap();
    }
    QPixmap pixmap(20, 20);
    // A new QPixmap has undefined contents, so it must be cleared before painting; what an icon
    // does not cover stays transparent.
    pixmap.fill(Qt::transparent);
    // Each call makes its own painter, so pen, brush and font never carry over from one icon to
    // the next. Icons such as Label and Frame count on these defaults.
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    it->second(p);
    return pixmap;
}

} // namespace ide
