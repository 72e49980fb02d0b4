#pragma once

#include <cstddef>
#include <string>

namespace designers {

// What the MsgBox designer's controls hold when code is generated or tested.
struct MsgBoxDesign {
    char boxType = 'S';    // 'S' the MsgBox statement, 'F' the MsgBox function
    int buttonSet = 0;     // 0 OK ... 5 Retry and Cancel
    int icon = 16;         // 16, 32, 48, 64 or 0
    int systemModal = 0;   // 0 or 4096
    int defaultButton = 1; // the selected Default Button option, 1 to 3
    std::string title;     // untrimmed
    std::string message;   // lines ended by CR LF
};

// The text as a string expression of the language: quoted, inner double quotes doubled, and
// each line break (CR LF, a lone CR or a lone LF) written as Chr$(13) and Chr$(10) joined to
// the quoted parts with " & ", so that no literal is broken across lines.
std::string CodeLiteral(const std::string& text);

// The longest line the language loads.
constexpr std::size_t kMaxCodeLine = 1023;

// The code with every line longer than limit split into lines that are not, joined by " _"
// continuations: inside a string literal (closed before " & _" and opened again on the next
// line) or at a " & " between two parts. A line that offers neither stays as it is.
std::string SplitLongLines(const std::string& code, std::size_t limit = kMaxCodeLine);

// Default button + button set + system modal + the icon unless system modal.
int MsgBoxTypeNumber(const MsgBoxDesign& design);
// The statements that show the designed message box, no line too long to load.
std::string MsgBoxCode(const MsgBoxDesign& design);
// The message's lines joined by CR LF, as the designed box shows them.
std::string MsgBoxPrompt(const std::string& message);

// The statements that ask for a text with the input box; each text is trimmed of blanks; no
// line too long to load.
std::string InputBoxCode(const std::string& prompt, const std::string& caption,
                         const std::string& defaultText);

} // namespace designers
