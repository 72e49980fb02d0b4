#pragma once

#include "platform/forms/control.h"

#include <QGroupBox>

namespace platform::forms {

// The 3-D frame: a captioned container; its controls are placed relative to its top-left corner.
// Its caption stands on its top line, as the era draws it (see DrawFrame).
class SSFrame : public ControlOf<QGroupBox> {
public:
    SSFrame(QWidget* container, const QString& name, int index = -1);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    QWidget* ChildArea() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform::forms
