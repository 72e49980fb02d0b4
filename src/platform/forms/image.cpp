/*
 * Keeps the assigned picture beside the label that draws it, and turns mouse releases and double
 * clicks into the onClick and onDblClick callbacks once the base class has handled the event.
 */
#include "platform/forms/image.h"

namespace platform::forms {

Image::Image(QWidget* container, const QString& name, int index)
    : ControlOf<QLabel>(container, name, index) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    setPixmap(picture);
}

void Image::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    // A model of another type passes on only what Control::CopyDesign copies; the callbacks are
    // not copied here.
    if (auto* other = dynamic_cast<const Image*>(&model)) {
        SetStretch(other->Stretch());
        SetPicture(other->picture_);
    }
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    ControlOf<QLabel>::mouseReleaseEvent(event);
    if (IsClick(*this, *event) && onClick) {
        onClick();
    }
}

void Image::mouseDoubleClickEvent(QMouseEvent* event) {
    ControlOf<QLabel>::mouseDoubleClickEvent(event);
    if (onDblClick) {
        onDblClick();
    }
}

} // namespace platform::forms
