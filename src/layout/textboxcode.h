#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace layout {

// The behaviours checked in the frame "Behind Text Boxes".
struct TextBoxOptions {
    bool enterToTab = true;    // KeyDown
    bool selectOnFocus = true; // GotFocus
    bool killBeep = true;      // KeyPress
    bool upperCase = true;     // LostFocus
};

// A selected control as far as it could be read.
struct CodeTarget {
    std::optional<std::string> name;
    std::optional<long> index; // 0 or more for an element of a control array
};

// The event procedures for the controls: per control KeyDown, GotFocus, KeyPress, LostFocus as
// checked; the first array element met gets the array forms and later elements get nothing. A
// control whose name can't be read gets nothing. A procedure named in `existing` (letter case
// ignored) is left out, and its name added to `skipped`.
std::string TextBoxCode(const std::vector<CodeTarget>& targets, const TextBoxOptions& options,
                        const std::set<std::string>& existing = {},
                        std::vector<std::string>* skipped = nullptr);

// The names of the procedures in the code part of a form file's text, upper-cased.
std::set<std::string> FormProcedureNames(const std::string& formFile);

// Pastes the code for the selected controls into the form being designed, once the environment
// has saved it; otherwise the message "Code Not Pasted". Procedures the saved form already has
// are not pasted again, and a message names them.
void PasteTextBoxCode(const TextBoxOptions& options);

} // namespace layout
