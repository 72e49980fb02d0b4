/*
 * Keeps the caption as the group box's title, converting between std::string and Qt text in each
 * direction.
 */
#include "platform/forms/ssframe.h"

#include "platform/text.h"

namespace platform::forms {

SSFrame::SSFrame(QWidget* container, const QString& name, int index)
    : ControlOf<QGroupBox>(container, name, index) {}

std::string SSFrame::Caption() const {
    return fromQt(title());
}

void SSFrame::SetCaption(const std::string& caption) {
    setTitle(toQt(caption));
}

} // namespace platform::forms
