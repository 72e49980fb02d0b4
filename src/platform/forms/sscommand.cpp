/*
 * Wraps a push button: its clicked signal calls onClick, and the caption is stored as the button's
 * text. The full-size picture is kept beside the icon so that the icon can be fitted again on each
 * resize. Default and Cancel are plain flags, kept unique by clearing them on the window's other
 * command buttons.
 */
#include "platform/forms/sscommand.h"

#include "platform/text.h"

namespace platform::forms {

SSCommand::SSCommand(QWidget* container, const QString& name, int index)
    : ControlOf<QPushButton>(container, name, index) {
    // onClick is looked up at each click, so it may be set or replaced at any time.
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) {
            onClick();
        }
    });
}

std::string SSCommand::Caption() const {
    return fromQt(text());
}

void SSCommand::SetCaption(const std::string& caption) {
    setText(toQt(caption));
}

void SSCommand::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    setIcon(QIcon(picture));
    // Leaves 4 pixels in all per direction: a 22-pixel button shows at most 18. A smaller picture
    // is not enlarged.
    setIconSize(picture.size().boundedTo(size() - QSize(4, 4)));
}

void SSCommand::SetDefault(bool on) {
    if (on && window()) {
        for (QPushButton* other : window()->findChildren<QPushButton*>()) {
            if (auto* button = dynamic_cast<SSCommand*>(other)) {
                button->default_ = false;
            }
        }
    }
    default_ = on;
}

void SSCommand::SetCancel(bool on) {
    if (on && window()) {
        for (QPushButton* other : window()->findChildren<QPushButton*>()) {
            if (auto* button = dynamic_cast<SSCommand*>(other)) {
                button->cancel_ = false;
            }
        }
    }
    cancel_ = on;
}

// The default and cancel flags and the click handler are not copied.
void SSCommand::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    if (auto* other = dynamic_cast<const SSCommand*>(&model)) {
        setText(other->text());
        SetPicture(other->picture_);
    }
}

void SSCommand::resizeEvent(QResizeEvent* event) {
    ControlOf<QPushButton>::resizeEvent(event);
    if (!picture_.isNull()) {
        setIconSize(picture_.size().boundedTo(size() - QSize(4, 4)));
    }
}

} // namespace platform::forms
