/*
 * Wraps a radio button so that onClick runs both for a user's click and for code that chooses the
 * option.
 */
#include "platform/forms/optionbutton.h"

#include "platform/text.h"

namespace platform::forms {

OptionButton::OptionButton(QWidget* container, const QString& name, int index)
    : ControlOf<QRadioButton>(container, name, index) {
    KeepBoxWhite(*this);
    // Qt emits clicked for the user's action but not for setChecked, so SetValue calls onClick
    // itself.
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (onClick) {
            onClick();
        }
    });
}

std::string OptionButton::Caption() const {
    return fromQt(text());
}

void OptionButton::SetCaption(const std::string& caption) {
    setText(toQt(caption));
}

void OptionButton::SetValue(bool value) {
    if (value == isChecked()) {
        return;
    }
    if (!value) {
        // An exclusive option cannot be cleared on its own.
        setAutoExclusive(false);
        // Clearing fires no onClick.
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    setChecked(true);
    if (onClick) {
        onClick();
    }
}

void OptionButton::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    // A model of another type gives no caption.
    if (auto* other = dynamic_cast<const OptionButton*>(&model)) {
        setText(other->text());
    }
}

} // namespace platform::forms
