/*
 * Draws the pictures of the window's geometry and clear-text buttons in code. ApperTabPicture()
 * looks up a button's name and index in a table of sizes and drawing functions and has the match
 * painted into a pixmap. Most drawings exist once, for the horizontal or left-edge case, and a
 * transform turns them for the other directions.
 */
#include "layout/layoutpictures.h"

#include "core/picturedrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <functional>
#include <map>
#include <utility>

namespace layout {

namespace {

const QColor kInk(40, 40, 40);
const QColor kControl(200, 200, 255);
const QColor kPaper(255, 255, 255);
const QColor kText(90, 90, 90);
const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 160);

// The pictures are drawn for the horizontal (or left-edge) case; these turn them.
const QTransform kTranspose(0, 1, 1, 0, 0, 0);
// Maps x to 16 - x, so the edge drawn at x = 1 lands at 15, on the right.
const QTransform kMirrorX(-1, 0, 0, 1, 16, 0);
// Maps (x, y) to (y, 16 - x), so the left edge at x = 1 becomes a bottom edge at y = 15.
const QTransform kTransposeMirrorY(0, -1, 1, 0, 0, 16);

void Box(QPainter& p, const QRectF& r) {
    p.setPen(kInk);
    p.setBrush(kControl);
    p.drawRect(r);
}

void Edge(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(from, to);
}

// Both arrows start in the middle, so that each points outward to its own end.
void DoubleArrow(QPainter& p, QPointF a, QPointF b) {
    const QPointF middle = (a + b) / 2;
    core::Arrow(p, middle, a, kRed);
    core::Arrow(p, middle, b, kRed);
}

// Controls of different widths lined up against an edge on the left.
void AlignLeft(QPainter& p) {
    Edge(p, QPointF(1, 0.5), QPointF(1, 15.5));
    Box(p, QRectF(2.5, 1.5, 11, 3.5));
    Box(p, QRectF(2.5, 6.5, 6, 3.5));
    Box(p, QRectF(2.5, 11.5, 9, 3.5));
}

// Two controls of one width, the width marked below.
void SameWidth(QPainter& p) {
    Box(p, QRectF(2.5, 0.5, 11, 4));
    Box(p, QRectF(2.5, 6.5, 11, 4));
    DoubleArrow(p, QPointF(1, 13.5), QPointF(15, 13.5));
}

void SameSize(QPainter& p) {
    Box(p, QRectF(0.5, 0.5, 10, 10));
    DoubleArrow(p, QPointF(0.5, 13.5), QPointF(11, 13.5));
    DoubleArrow(p, QPointF(13.5, 0.5), QPointF(13.5, 11));
}

// Two controls with the gap between them marked.
void SpaceAcross(QPainter& p) {
    Box(p, QRectF(0.5, 2.5, 3, 11));
    Box(p, QRectF(12.5, 2.5, 3, 11));
    DoubleArrow(p, QPointF(4.5, 8), QPointF(11.5, 8));
}

// Three controls spread evenly over the whole span.
void DistributeAcross(QPainter& p) {
    // Boxes 3 wide that start 6 apart leave equal gaps of 3 and end at 15.5, the span that the
    // arrow below marks.
    for (double x : {0.5, 6.5, 12.5}) {
        Box(p, QRectF(x, 0.5, 3, 9));
    }
    DoubleArrow(p, QPointF(0.5, 13), QPointF(15.5, 13));
}

// Three controls of one size, side by side, filling the span between two edges.
void FillAcross(QPainter& p) {
    // The step equals the width, 4.5, so the boxes touch and run from 1 to 14.5, exactly between
    // the two edges.
    for (double x : {1.0, 5.5, 10.0}) {
        Box(p, QRectF(x, 0.5, 4.5, 9));
    }
    Edge(p, QPointF(1, 10.5), QPointF(1, 15.5));
    Edge(p, QPointF(14.5, 10.5), QPointF(14.5, 15.5));
    DoubleArrow(p, QPointF(2, 13), QPointF(13.5, 13));
}

// The transform has to be set first because it affects only what is painted after it. The drawing
// must keep to a 16 by 16 area, since the mirrored turns reflect about that size.
void Turned(QPainter& p, const QTransform& turn, void (*draw)(QPainter&)) {
    p.setTransform(turn);
    draw(p);
}

void Undo(QPainter& p) {
    Box(p, QRectF(0.5, 9.5, 7, 5));
    QPainterPath path(QPointF(12, 14));
    path.cubicTo(QPointF(16, 9), QPointF(14, 2.5), QPointF(7, 3));
    p.setPen(QPen(kBlue, 1.5));
    // The painter still has the brush that Box() set, and drawPath() would fill the open curve
    // with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    core::ArrowHead(p, QPointF(3.5, 3.5), -1, 0.15, kBlue);
}

// A text box whose text is crossed out.
void ClearText(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(QRectF(0.5, 0.5, 14, 11));
    p.setPen(QPen(kText, 1.5));
    p.drawLine(QPointF(3, 4), QPointF(12, 4));
    p.drawLine(QPointF(3, 8), QPointF(10, 8));
    // The cross stands to the right of the box, which ends at 14.5; this is why the picture is 24
    // wide and not 16.
    p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 2.5), QPointF(22.5, 9.5));
    p.drawLine(QPointF(22.5, 2.5), QPointF(17.5, 9.5));
}

struct Picture {
    QSize size;
    std::function<void(QPainter&)> draw;
};

using Key = std::pair<std::string, int>;

Picture Square(std::function<void(QPainter&)> draw) {
    return {QSize(16, 16), std::move(draw)};
}

// The lambda copies the transform and the function pointer, because it is kept in the table long
// after this call has returned.
Picture SquareTurned(const QTransform& turn, void (*draw)(QPainter&)) {
    return Square([turn, draw](QPainter& p) { Turned(p, turn, draw); });
}

// Built on the first call and kept from then on. Index -1 marks a button outside a control array,
// and a new picture must differ from the others to pass the window's test.
const std::map<Key, Picture>& Pictures() {
    static const std::map<Key, Picture> pictures = {
        {{"pbAlign", 0}, Square(AlignLeft)},
        {{"pbAlign", 1}, SquareTurned(kTranspose, AlignLeft)},
        {{"pbAlign", 2}, SquareTurned(kTransposeMirrorY, AlignLeft)},
        {{"pbAlign", 3}, SquareTurned(kMirrorX, AlignLeft)},
        {{"pbSize", 0}, Square(SameWidth)},
        {{"pbSize", 1}, SquareTurned(kTranspose, SameWidth)},
        {{"pbSize", 2}, Square(SameSize)},
        {{"pbSpaceHorizontal", -1}, Square(SpaceAcross)},
        {{"pbSpaceVertical", -1}, SquareTurned(kTranspose, SpaceAcross)},
        {{"pbUndo", -1}, Square(Undo)},
        {{"pbDistributeHorizontal", -1}, Square(DistributeAcross)},
        {{"pbDistributeVertical", -1}, SquareTurned(kTranspose, DistributeAcross)},
        {{"pbFillHorizontal", -1}, Square(FillAcross)},
        {{"pbFillVertical", -1}, SquareTurned(kTranspose, FillAcross)},
        {{"pbClearText", -1}, {QSize(24, 12), ClearText}},
    };
    return pictures;
}

} // namespace

// Name and index must both match: "pbUndo" is found with -1 but not with 0. A pair that isn't in
// the table gives a null pixmap, which the caller can test with isNull().
QPixmap ApperTabPicture(const std::string& name, int index) {
    auto it = Pictures().find({name, index});
    if (it == Pictures().end()) {
        return {};
    }
    return core::DrawnPicture(it->second.size, it->second.draw);
}

} // namespace layout
