/*
 * Maps Qt's three check states to the numbers 0, 1 and 2, and forwards each state change to
 * onClick, whichever side caused it.
 */
#include "platform/forms/checkbox.h"

#include "platform/text.h"

namespace platform::forms {

CheckBox::CheckBox(QWidget* container, const QString& name, int index)
    : ControlOf<QCheckBox>(container, name, index) {
    KeepBoxWhite(*this);
    QObject::connect(this, &QCheckBox::stateChanged, this, [this](int) {
        // Qt sends stateChanged only when the state differs from before, so setting the same Value
        // twice runs the handler once.
        if (onClick) {
            onClick();
        }
    });
}

std::string CheckBox::Caption() const {
    return fromQt(text());
}

void CheckBox::SetCaption(const std::string& caption) {
    setText(toQt(caption));
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::SetValue(int value) {
    if (value == 2) {
        setTristate(true);
        setCheckState(Qt::PartiallyChecked);
    } else {
        // Any other non-zero number ticks the box: -1 sets Checked and reads back as 1.
        setCheckState(value != 0 ? Qt::Checked : Qt::Unchecked);
    }
}

void CheckBox::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    if (auto* other = dynamic_cast<const CheckBox*>(&model)) {
        setText(other->text());
    }
}

} // namespace platform::forms
