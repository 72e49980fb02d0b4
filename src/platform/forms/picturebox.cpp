/*
 * Keeps a picture box's content in an image that drawing calls change and paintEvent copies to the
 * screen. PaintPicture, Line, PSet and SetPicture go through Draw, which first makes the image
 * large enough and then asks for a repaint. The image grows with the box but never shrinks with
 * it.
 */
#include "platform/forms/picturebox.h"

#include "platform/forms/look.h"

#include <QPainter>
#include <QResizeEvent>

namespace platform::forms {

PictureBox::PictureBox(QWidget* container, const QString& name, int index)
    : ControlOf<QWidget>(container, name, index) {
    // At least one pixel each way, since a QImage without size is null and cannot be painted on.
    image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    image_.fill(ToQColor(BackColor()));
}

// Cropped to the box: after shrinking from 200 to 120 pixels wide, image_ is still 200 wide but
// the result is 120.
QImage PictureBox::Image() const {
    return image_.copy(0, 0, std::max(1, width()), std::max(1, height()));
}

void PictureBox::SetPicture(const QPixmap& picture) {
    Cls();
    Draw([&](QPainter& p) { p.drawPixmap(0, 0, picture); });
}

void PictureBox::Cls() {
    growTo(size());
    image_.fill(ToQColor(BackColor()));
    update();
}

void PictureBox::Draw(const std::function<void(QPainter&)>& draw) {
    // A hidden box has its size before its resize event comes: draw on the whole of it.
    growTo(size());
    {
        // The inner block ends the painter before the repaint is requested, so it no longer holds
        // image_.
        QPainter painter(&image_);
        draw(painter);
    }
    update();
}

void PictureBox::PaintPicture(const QPixmap& picture, double x, double y) {
    Draw([&](QPainter& p) { p.drawPixmap(PixelsX(x), PixelsY(y), picture); });
}

void PictureBox::Line(double x1, double y1, double x2, double y2, long color) {
    Draw([&](QPainter& p) {
        p.setPen(ToQColor(color));
        p.drawLine(PixelsX(x1), PixelsY(y1), PixelsX(x2), PixelsY(y2));
    });
}

void PictureBox::PSet(double x, double y, long color) {
    Draw([&](QPainter& p) {
        p.setPen(ToQColor(color));
        p.drawPoint(PixelsX(x), PixelsY(y));
    });
}

void PictureBox::SetBorderStyle(int style) {
    border_ = style;
    update();
}

void PictureBox::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    if (auto* other = dynamic_cast<const PictureBox*>(&model)) {
        fillColor_ = other->fillColor_;
        border_ = other->border_;
        // Only the size of the model's image is taken over; the fill wipes its drawing.
        image_ = other->image_.copy();
        image_.fill(ToQColor(BackColor()));
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    Look look;
    look.rect = rect();
    look.opaque = false; // the image is its background
    look.border = border_ != 0;
    DrawPictureBox(painter, look);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    ControlOf<QWidget>::resizeEvent(event);
    growTo(event->size());
}

void PictureBox::growTo(QSize size) {
    size = size.expandedTo(QSize(1, 1));
    if (size.width() > image_.width() || size.height() > image_.height()) {
        // The image grows with the box and keeps what was drawn.
        QImage grown(size.expandedTo(image_.size()), QImage::Format_RGB32);
        grown.fill(ToQColor(BackColor()));
        // The temporary painter ends with this statement, before grown is assigned to image_.
        QPainter(&grown).drawImage(0, 0, image_);
        image_ = grown;
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    ControlOf<QWidget>::mouseReleaseEvent(event);
    if (IsClick(*this, *event) && onClick) {
        onClick();
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    ControlOf<QWidget>::mouseDoubleClickEvent(event);
    if (onDblClick) {
        onDblClick();
    }
}

} // namespace platform::forms
