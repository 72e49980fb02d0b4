#pragma once

#include "platform/forms/checkbox.h"

namespace platform::forms {

// The 3-D check box; it behaves as CheckBox (any value but 0 ticks it).
class SSCheck : public CheckBox {
public:
    using CheckBox::CheckBox;
};

} // namespace platform::forms
