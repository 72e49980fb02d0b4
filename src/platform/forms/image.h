#pragma once

#include "platform/forms/control.h"

#include <QLabel>
#include <QPixmap>

namespace platform::forms {

// An image control: shows a picture at its size (Stretch) or as it is; Click on a left click.
class Image : public ControlOf<QLabel> {
public:
    Image(QWidget* container, const QString& name, int index = -1);

    QPixmap Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return hasScaledContents(); }
    void SetStretch(bool on) { setScaledContents(on); }
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick, onDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace platform::forms
