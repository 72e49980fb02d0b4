#pragma once

#include "platform/forms/optionbutton.h"

namespace platform::forms {

// The 3-D option button; it behaves as OptionButton.
class SSOption : public OptionButton {
public:
    using OptionButton::OptionButton;
};

} // namespace platform::forms
