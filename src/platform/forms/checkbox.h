#pragma once

#include "platform/forms/control.h"

#include <QCheckBox>

namespace platform::forms {

// A check box: Value 0 clear, 1 ticked, 2 grey. Click fires on every change of Value, by the user
// or by code.
class CheckBox : public ControlOf<QCheckBox> {
public:
    CheckBox(QWidget* container, const QString& name, int index = -1);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int Value() const;
    void SetValue(int value);
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick;

protected:
    // The whole control takes the click, not only its box and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace platform::forms
