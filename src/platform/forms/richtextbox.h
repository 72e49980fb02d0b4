#pragma once

#include "platform/forms/textbox.h"

namespace platform::forms {

// The rich text box as the tools use it: a multi-line text with both scroll bars, worked through
// Text, SelStart, SelLength and SelText only.
class RichTextBox : public TextBox {
public:
    RichTextBox(QWidget* container, const QString& name, int index = -1);
};

} // namespace platform::forms
