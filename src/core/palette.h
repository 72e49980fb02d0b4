#pragma once

#include <string>

namespace platform::forms {
class Control;
class Form;
class Label;
class SSCommand;
} // namespace platform::forms

namespace core {

// Behaviour the tool palettes share.

// The palettes' small font: "Small Fonts", 6.75 points.
void SmallFont(platform::forms::Control& control);

// Moves the window into the screen's bottom-right corner.
void PlaceBottomRight(platform::forms::Form& form);

// The "Set Stay On Top" button: makes the window topmost or not, names the next step on the
// button and puts the tool bar back on top. Returns the new state.
bool ToggleStayOnTop(platform::forms::Form& form, bool onTop, platform::forms::SSCommand& button);

// The tip strip: shows the tip while the pointer is over the control.
void ShowTipOnHover(platform::forms::Control& control, platform::forms::Label& strip,
                    const std::string& tip);
void ShowTip(platform::forms::Label& strip, const std::string& tip);
void HideTip(platform::forms::Label& strip);

} // namespace core
