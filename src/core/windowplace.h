#pragma once

namespace platform::forms {
class Form;
}

namespace core {

// Centres the window on the screen.
void CenterForm(platform::forms::Form& form);
// Centres a dialog over the window it serves, kept inside the screen.
void CenterOver(platform::forms::Form& dialog, const platform::forms::Form& owner);
// Makes the window topmost (and shows it) or not, keeping its position and size.
void SetOnTop(platform::forms::Form& form);
void SetNotOnTop(platform::forms::Form& form);

} // namespace core
