#pragma once

#include "platform/forms/control.h"

#include <QRadioButton>

namespace platform::forms {

// An option button: the options of one container exclude each other. Click fires when the user
// chooses it and when code sets Value to true on an option that was not chosen.
class OptionButton : public ControlOf<QRadioButton> {
public:
    OptionButton(QWidget* container, const QString& name, int index = -1);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Value() const { return isChecked(); }
    void SetValue(bool value);
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick;

protected:
    // The whole control takes the click, not only its box and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace platform::forms
