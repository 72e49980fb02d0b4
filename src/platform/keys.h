#pragma once

#include "platform/windows.h"

#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

namespace platform::keys {

// One key press of a keystroke string: a Qt key code with its modifiers. A typed character
// also carries its text (one byte of the system code page, in the case it was written).
struct Stroke {
    int key = 0; // Qt::Key
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    std::string text; // "" for named keys

    Qt::KeyboardModifiers modifiers() const;
    bool operator==(const Stroke&) const = default;
};

// Parses the keystroke notation: "+" Shift, "^" Control, "%" Alt, each for the next key or a
// group in parentheses; "~" Enter; braces for named keys ("{ENTER}", "{F7}", "{LEFT 3}") and
// for the literal characters ("{+}", "{{}", "{}}"); every other character is typed as it
// stands. A syntax error throws error 5.
std::vector<Stroke> Parse(const std::string& keys);

// The text with every character that means something in the notation braced.
std::string EscapeSendKeys(const std::string& text);

// Sends keys to the active window. With wait the call returns after they were handled;
// without, they are handled at the next yield. A window with a key interpreter gets the
// strokes through it; a window of the program gets real key events at its focused widget
// (or at an open popup menu). Keys for no window, or a foreign window without an
// interpreter, are dropped.
void SendKeys(const std::string& keys, bool wait = false);

// A window's own handling of keys, one stroke at a time; an empty function removes it.
using Interpreter = std::function<void(const Stroke&)>;
void SetInterpreter(windows::Hwnd hwnd, Interpreter interpreter);

// The strokes sent so far and not yet handled.
size_t Pending();

} // namespace platform::keys
