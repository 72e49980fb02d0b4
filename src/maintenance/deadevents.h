#pragma once

#include <string>

namespace maintenance {

// The events whose procedures go with their control, joined by "_".
inline constexpr const char* kEventList =
    "Paint_Resize_Click_Change_Click_DblClick_MouseDown_MouseUp_MouseMove_DragOver_DragDrop_"
    "KeyDown_KeyPress_KeyUp_LinkClose_LinkOpen_LinkNotify_LinkError_LostFocus_GotFocus";

// Walks a form file line by line and tells which lines stay: the event procedures of
// controls that the form's description no longer holds go, from their header to their
// "End Sub". A file without a form description (a code module) keeps every line.
class DeadEventScan {
public:
    // Whether the line goes into the rewritten file.
    bool Keep(const std::string& line);
    // The names of the form and its controls, each followed by "|".
    const std::string& Names() const { return names_; }
    // At least one procedure was dropped.
    bool Dropped() const { return dropped_; }

private:
    bool IsDeadHeader(const std::string& line) const;

    std::string names_;
    bool skipping_ = false;
    bool dropped_ = false;
};

// The whole text of a form file without its dead event procedures (lines end in CR LF).
std::string RemoveDeadEvents(const std::string& formText);

// The backup names of a form file: the path without its extension plus ".bk$" (the form
// file) and ".bx$" (its binary companion, path without extension plus ".frx").
std::string BackupBase(const std::string& formFile);

} // namespace maintenance
