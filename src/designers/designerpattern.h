#pragma once

#include <string>

namespace platform::forms {
class Form;
class TextBox;
class Image;
class SSCommand;
} // namespace platform::forms

namespace designers {

// Enter in a one-line box moves the focus on instead of beeping.
void EnterMovesOn(platform::forms::TextBox& box);
// On getting the focus the box selects as many characters as its trimmed text has.
void SelectOnFocus(platform::forms::TextBox& box);
// The Help button and the help icon of a designer window.
void WireHelp(platform::forms::SSCommand& helpButton, platform::forms::Image& helpIcon);
void WireHelpIcon(platform::forms::Image& helpIcon);

// Show Code: the text into gGeneratedCode, then the preview shown modally.
void ShowGeneratedCode(const std::string& code);
// Paint It: the text on the clipboard, pending messages processed, the designer unloaded,
// the environment activated by gVBCaption and its paste keys sent with wait. When the
// environment's window cannot be activated the keys are not sent (the code stays on the
// clipboard) and the error is reported.
void PaintCode(platform::forms::Form& designer, const std::string& code);

} // namespace designers
