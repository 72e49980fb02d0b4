#pragma once

#include "platform/forms/control.h"

#include <QFrame>

namespace platform::forms {

// The 3-D panel: a raised container with an optional caption drawn in its middle.
class SSPanel : public ControlOf<QFrame> {
public:
    SSPanel(QWidget* container, const QString& name, int index = -1);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    QWidget* ChildArea() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string caption_;
};

} // namespace platform::forms
