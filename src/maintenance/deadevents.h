#pragma once

#include "core/formdescription.h"

#include <string>
#include <vector>

namespace maintenance {

// The events whose procedures go with their control, joined by "_".
inline constexpr const char* kEventList =
    "Paint_Resize_Click_Change_Click_DblClick_MouseDown_MouseUp_MouseMove_DragOver_DragDrop_"
    "KeyDown_KeyPress_KeyUp_LinkClose_LinkOpen_LinkNotify_LinkError_LostFocus_GotFocus";

// Walks a form file line by line and tells which lines stay: the event procedures of
// controls that the form's description no longer holds go, from their header to their
// End Sub. A procedure is a control's event procedure by the language's rules: a Sub header
// (never a comment), the control's name compared without regard to letter case (any element
// of a control array), "_" and a whole name of the event list. The form's own events stay.
// A file without a form description (a code module) keeps every line.
class DeadEventScan {
public:
    // Whether the line goes into the rewritten file.
    bool Keep(const std::string& line);
    // The names of the form and its controls, each followed by "|".
    const std::string& Names() const { return names_; }
    // The names of the procedures dropped so far, in file order.
    const std::vector<std::string>& Dropped() const { return dropped_; }

private:
    bool IsDeadHeader(const std::string& line) const;

    core::FormDescriptionReader form_;
    std::string names_;
    std::vector<std::string> folded_; // the names in capitals
    bool skipping_ = false;
    std::vector<std::string> dropped_;
};

// The whole text of a form file without its dead event procedures (lines end in CR LF);
// the names of the dropped procedures go to dropped when given.
std::string RemoveDeadEvents(const std::string& formText,
                             std::vector<std::string>* dropped = nullptr);

// The backup names of a form file: the path without its extension plus ".bk$" (the form
// file) and ".bx$" (its binary companion, path without extension plus ".frx").
std::string BackupBase(const std::string& formFile);

} // namespace maintenance
