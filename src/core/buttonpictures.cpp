/*
 * Draws the tool bar's button pictures with QPainter calls, so no image files are needed.
 * HotButtonPicture looks a name up in a table of drawing functions and hands the one it finds to
 * DrawnPicture with the size. Most entries are put together from small shared helpers that draw
 * windows, pages, code lines, clipboards and marks. All of them work on one painter: pen and brush
 * stay as the last call left them, and later shapes cover earlier ones, so the order of calls
 * inside an entry matters.
 */
#include "core/buttonpictures.h"

#include "core/picturedrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <map>

namespace core {

namespace {

const QColor kInk(40, 40, 40);
const QColor kCode(90, 90, 90);
const QColor kGreen(0, 128, 0);
const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 160);
const QColor kPaper(255, 255, 255);

void Window(QPainter& p, const QRectF& r) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(r);
    // Comes after drawRect, whose paper fill would cover it. With a left edge of 0.5 and a width
    // of 9 the bar runs from 1 to 10, so it starts inside the left outline and ends level with the
    // outer side of the right one.
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width(), 2.5), kBlue);
}

void Page(QPainter& p, const QRectF& r) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(r);
}

// Lines of code from x to x + length at the given rows.
void CodeLines(QPainter& p, const std::vector<std::pair<double, double>>& startsAndLengths,
               double firstRow) {
    p.setPen(QPen(kCode, 1));
    double y = firstRow;
    for (auto [x, length] : startsAndLengths) {
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
        // Rows are three units apart: four entries from 3.5 land on 3.5, 6.5, 9.5 and 12.5.
        y += 3;
    }
}

// The lens is centred on (5.5, 5.5) and filled, so an entry must call this first and draw its mark
// afterwards. The thick brown handle pen stays set, which is why each such entry uses fillRect or
// sets its own pen.
void Magnifier(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
    p.setPen(QPen(QColor(120, 70, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 9), QPointF(14, 14));
}

void Clipboard(QPainter& p, const QRectF& r) {
    p.setPen(kInk);
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(r);
    p.setBrush(kPaper);
    // The sheet leaves a wider margin at the top for the clip. A board at (0.5, 1.5) of 9 by 11
    // gets a sheet from (2, 4) to (8, 11).
    p.drawRect(r.adjusted(1.5, 2.5, -1.5, -1.5));
    p.setBrush(QColor(160, 160, 160));
    // The clip rises one unit above the board, so r.top() has to be at least 1.5 for its outline
    // to stay inside the picture.
    p.drawRect(QRectF(r.center().x() - 2, r.top() - 1, 4, 2.5));
}

void Cross(QPainter& p, const QRectF& r, const QColor& color, double width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Plus(QPainter& p, QPointF c, double half, const QColor& color) {
    // The default square cap adds half the pen width to each end: with half 2.5 around 12.5 the
    // stroke covers 9 to 16, just reaching the picture's edge.
    p.setPen(QPen(color, 2));
    p.drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
}

// Code lines, each behind a green comment mark.
void CommentedLines(QPainter& p) {
    CodeLines(p, {{6, 8}, {6, 6}, {6, 8}, {6, 5}}, 3.5);
    p.setPen(QPen(kGreen, 1.5));
    // Each mark starts one unit above its code line and ends one below, such as 2.5 to 4.5 around
    // the row at 3.5. These values must follow the first row and the spacing of CodeLines.
    for (double y : {2.5, 5.5, 8.5, 11.5}) {
        p.drawLine(QPointF(3, y), QPointF(2.5, y + 2));
    }
}

using Painter = std::function<void(QPainter&)>;

// The table is built on the first call and stays unchanged until the program ends, so iterators
// into it remain valid. Keys are compared exactly, letter case included: "tbprint" is found,
// "tbPrint" is not.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters = {
        {"tbComment", CommentedLines},
        {"tbUncomment",
         [](QPainter& p) {
             CommentedLines(p);
             p.setPen(QPen(kRed, 1.5));
             // Drawn last so that the stroke lies over the green marks it strikes out.
             p.drawLine(QPointF(0.5, 14.5), QPointF(5.5, 1.5));
         }},
        {"tbIndent",
         [](QPainter& p) {
             // The rows fall on 1.5, 4.5, 7.5, 10.5 and 13.5. The middle three start at 7, which
             // leaves room for the arrow that ends at 5.5 on the third row.
             CodeLines(p, {{1, 13}, {7, 8}, {7, 7}, {7, 8}, {1, 12}}, 1.5);
             Arrow(p, QPointF(1, 7.5), QPointF(5.5, 7.5), kBlue);
         }},
        {"tbprint",
         [](QPainter& p) {
             Page(p, QRectF(4.5, 0.5, 7, 6));
             p.setPen(kInk);
             p.setBrush(QColor(180, 180, 180));
             p.drawRect(QRectF(1.5, 6.5, 13, 6));
             p.fillRect(QRectF(4, 10, 8, 1), kInk);
             Page(p, QRectF(4.5, 12.5, 7, 3));
         }},
        {"tbCloseWindows",
         [](QPainter& p) {
             Window(p, QRectF(0.5, 0.5, 9, 8));
             Window(p, QRectF(4.5, 4.5, 10, 9));
             // The front window's title bar ends at 7.5, so the cross, starting at 8.5, sits
             // wholly in its paper area.
             Cross(p, QRectF(7.5, 8.5, 4, 4), kRed, 1.5);
         }},
        {"tbTileVertical",
         [](QPainter& p) {
             // With their outlines the two windows cover 0 to 8 and 8 to 16, filling the width
             // without overlap.
             Window(p, QRectF(0.5, 1.5, 7, 13));
             Window(p, QRectF(8.5, 1.5, 7, 13));
         }},
        {"tbLastPosition",
         [](QPainter& p) {
             // A page and an arrow turning back to it.
             Page(p, QRectF(0.5, 4.5, 7, 10));
             CodeLines(p, {{2, 4}, {2, 3}, {2, 4}}, 7.5);
             QPainterPath path(QPointF(13, 14));
             path.cubicTo(QPointF(15, 6), QPointF(12, 2), QPointF(7, 2.5));
             p.setPen(QPen(kBlue, 1.5));
             // Page left the paper brush set; drawPath would fill the area under the open curve
             // with it.
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             ArrowHead(p, QPointF(5, 2.5), -1, 0, kBlue);
         }},
        {"SSCommand6",
         [](QPainter& p) {
             // Clone: a page and its copy, with a plus for the generated code.
             Page(p, QRectF(0.5, 0.5, 8, 10));
             Page(p, QRectF(4.5, 3.5, 8, 10));
             CodeLines(p, {{6, 5}, {6, 4}, {6, 5}}, 6.5);
             Plus(p, QPointF(12.5, 12.5), 2.5, kGreen);
         }},
        {"SSCommand7",
         [](QPainter& p) {
             // Error handling: a warning sign.
             p.setPen(QPen(kInk, 1));
             p.setBrush(QColor(255, 210, 0));
             p.drawPolygon(QPolygonF({QPointF(8, 0.5), QPointF(15.5, 14.5), QPointF(0.5, 14.5)}));
             p.setPen(QPen(kInk, 2));
             p.drawLine(QPointF(8, 5), QPointF(8, 10));
             // The point takes the pen's width of 2, which makes it the dot below the stroke.
             p.drawPoint(QPointF(8, 12.5));
         }},
        {"SSCommand4",
         [](QPainter& p) {
             Clipboard(p, QRectF(0.5, 1.5, 9, 11));
             Clipboard(p, QRectF(5.5, 4.5, 10, 11));
         }},
        {"SSCommand3",
         [](QPainter& p) {
             // Controls spaced out evenly.
             p.setPen(kInk);
             p.setBrush(QColor(200, 200, 255));
             // Boxes 3 wide at a step of 6 leave equal gaps of 3, and the middle box is centred on
             // 8, where both arrows start.
             for (double x : {0.5, 6.5, 12.5}) {
                 p.drawRect(QRectF(x, 0.5, 3, 8));
             }
             Arrow(p, QPointF(8, 12.5), QPointF(15, 12.5), kRed);
             Arrow(p, QPointF(8, 12.5), QPointF(1, 12.5), kRed);
         }},
        {"SSCommand2",
         [](QPainter& p) {
             // Tab order: boxes visited in turn.
             p.setPen(kInk);
             p.setBrush(kPaper);
             p.drawRect(QRectF(0.5, 0.5, 5, 4));
             p.drawRect(QRectF(10.5, 5.5, 5, 4));
             p.drawRect(QRectF(0.5, 11.5, 5, 4));
             Arrow(p, QPointF(6, 3), QPointF(10, 6.5), kBlue);
             Arrow(p, QPointF(10, 9), QPointF(6, 12.5), kBlue);
         }},
        {"tbToolbox",
         [](QPainter& p) {
             p.setPen(kInk);
             p.setBrush(QColor(200, 30, 30));
             p.drawRect(QRectF(0.5, 6.5, 15, 8));
             // Without this the handle would be filled with the red of the box.
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(kInk, 1.5));
             p.drawRect(QRectF(5, 3, 6, 3.5));
             p.fillRect(QRectF(0.5, 9.5, 15, 1), kInk);
         }},
        {"tbFindDefinition",
         [](QPainter& p) {
             Magnifier(p);
             // "Dim": the place a name is declared, a filled box.
             p.fillRect(QRectF(3.5, 3.5, 4, 4), kGreen);
         }},
        {"tbFindModifiers",
         [](QPainter& p) {
             Magnifier(p);
             // An assignment.
             p.setPen(QPen(kRed, 1.2));
             p.drawLine(QPointF(3.5, 4.5), QPointF(7.5, 4.5));
             p.drawLine(QPointF(3.5, 6.5), QPointF(7.5, 6.5));
         }},
        {"tbDebugWindow",
         [](QPainter& p) {
             Magnifier(p);
             // Every occurrence.
             p.setPen(QPen(kBlue, 1.5));
             for (QPointF dot : {QPointF(4, 4), QPointF(7, 4), QPointF(4, 7), QPointF(7, 7)}) {
                 p.drawPoint(dot);
             }
         }},
        {"tbConcatenate",
         [](QPainter& p) {
             Clipboard(p, QRectF(0.5, 1.5, 11, 14));
             Plus(p, QPointF(12, 4), 3, kGreen);
         }},
        {"SSCommand5",
         [](QPainter& p) {
             // The editor: a page and a pencil.
             Page(p, QRectF(0.5, 0.5, 10, 14));
             CodeLines(p, {{2, 7}, {2, 5}, {2, 7}}, 3.5);
             p.setPen(QPen(QColor(200, 150, 0), 3, Qt::SolidLine, Qt::FlatCap));
             // The flat cap ends the shaft exactly at (7.5, 12). The point at (5.5, 14) lies on
             // the same diagonal, so shaft and head must be moved together.
             p.drawLine(QPointF(14.5, 5), QPointF(7.5, 12));
             ArrowHead(p, QPointF(5.5, 14), -0.7, 0.7, kInk);
         }},
        {"tbPrintOrient",
         [](QPainter& p) {
             // Move: arrows in four directions.
             const QPointF c(8, 8);
             Arrow(p, c, QPointF(8, 0.5), kInk);
             Arrow(p, c, QPointF(8, 15.5), kInk);
             Arrow(p, c, QPointF(0.5, 8), kInk);
             Arrow(p, c, QPointF(15.5, 8), kInk);
         }},
        {"tbMinimize",
         [](QPainter& p) {
             Window(p, QRectF(0.5, 0.5, 15, 11));
             p.fillRect(QRectF(3, 13, 10, 2.5), kInk);
         }},
    };
    return painters;
}

} // namespace

QPixmap HotButtonPicture(const std::string& name) {
    auto it = Painters().find(name);
    if (it == Painters().end()) {
        // A default constructed QPixmap is null, so a caller can test the result with isNull().
        return {};
    }
    // The coordinates in the table are written for a 16 by 16 area and have to be revised if this
    // size changes.
    return DrawnPicture(QSize(16, 16), it->second);
}

} // namespace core
