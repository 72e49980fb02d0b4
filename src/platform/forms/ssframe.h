#pragma once

#include "platform/forms/control.h"

#include <QGroupBox>

namespace platform::forms {

// The 3-D frame: a captioned container; its controls are placed relative to its top-left corner.
class SSFrame : public ControlOf<QGroupBox> {
public:
    SSFrame(QWidget* container, const QString& name, int index = -1);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    QWidget* ChildArea() override { return this; }
};

} // namespace platform::forms
