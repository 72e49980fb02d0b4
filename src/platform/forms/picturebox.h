#pragma once

#include "platform/forms/control.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

namespace platform::forms {

// A picture box with a persistent image: what is drawn into it stays (it is repainted from the
// image) and is what Image gives, e.g. to save or copy it. Cls clears it to the back colour. It
// can hold controls of its own.
class PictureBox : public ControlOf<QWidget> {
public:
    PictureBox(QWidget* container, const QString& name, int index = -1);

    // The persistent image at the box's size.
    QImage Image() const;
    // Loads a picture: it is drawn at the top-left corner of a cleared image.
    void SetPicture(const QPixmap& picture);
    void Cls();
    // Draws into the image (pixel coordinates) and shows the result.
    void Draw(const std::function<void(QPainter&)>& draw);
    void PaintPicture(const QPixmap& picture, double x, double y); // twips
    void Line(double x1, double y1, double x2, double y2, long color);
    void PSet(double x, double y, long color);
    long FillColor() const { return fillColor_; }
    void SetFillColor(long color) { fillColor_ = color; }
    // 0 none, 1 a single line around it.
    int BorderStyle() const { return border_; }
    void SetBorderStyle(int style);
    QWidget* ChildArea() override { return this; }
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick, onDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Grows the persistent image to cover size, keeping what was drawn.
    void growTo(QSize size);
    QImage image_;
    long fillColor_ = 0;
    int border_ = 1;
};

} // namespace platform::forms
