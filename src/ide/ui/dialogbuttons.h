#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace ide {

// A check box and an option button of the environment's dialogs: a click anywhere in the
// control's rectangle takes it, as with the system's own controls, not only one on its box or
// caption.
class DialogCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class DialogOptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace ide
