#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace maintenance {

// The events whose procedures go with their control, joined by "_".
inline constexpr const char* kEventList =
    "Paint_Resize_Click_Change_Click_DblClick_MouseDown_MouseUp_MouseMove_DragOver_DragDrop_"
    "KeyDown_KeyPress_KeyUp_LinkClose_LinkOpen_LinkNotify_LinkError_LostFocus_GotFocus";

// A form file's text without its dead event procedures, and what was kept and why.
struct DeadEvents {
    std::string text;                    // the rewritten file, lines ended by CR LF
    std::string names;                   // the form's and its controls' names, each with "|"
    std::vector<std::string> dropped;    // in file order
    std::vector<std::string> called;     // kept: other code of the form calls them
    std::vector<std::string> withEvents; // kept: events of the form's WithEvents variables
};

// The event procedures of controls that the form's description no longer holds go, from their
// header to their End Sub, each with one blank line next to it. Such a procedure is one by the
// language's rules: a Sub header (never a comment), a name that is not a control's in any
// letter case (no element of a control array either), "_" and a whole name of the event list.
// The form's own events stay, and so do the events of a WithEvents variable of the form and
// procedures that other code of the form (what stays of it) calls by name. A file without a
// form description (a code module) keeps every line.
DeadEvents RemoveDeadEvents(std::string_view formText);

// The backup names of a form file: the path without its extension plus ".bk$" (the form
// file) and ".bx$" (its binary companion, path without extension plus ".frx").
std::string BackupBase(const std::string& formFile);

} // namespace maintenance
