/*
 * Passes multi-line mode to TextBox, then turns on both scroll bars.
 */
#include "platform/forms/richtextbox.h"

namespace platform::forms {

RichTextBox::RichTextBox(QWidget* container, const QString& name, int index)
    : TextBox(container, name, index, true) {
    SetScrollBars(3);
}

} // namespace platform::forms
