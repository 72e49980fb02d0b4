/*
 * Filters a form file's text in one pass over its lines: the names on Begin lines are gathered,
 * and Sub headers are tested against them. The pass relies on the description standing ahead of
 * the code, because a procedure met before its control's Begin line would be judged with that name
 * absent. Keep carries the state from line to line, so one DeadEventScan serves one file.
 */
#include "maintenance/deadevents.h"

#include "core/basicline.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <algorithm>
#include <string_view>

namespace maintenance {

namespace {

// A whole name of the event list, letter case ignored.
bool IsListedEvent(std::string_view event) {
    const std::string folded = vbrt::UCase(event);
    std::string_view list = kEventList;
    // Each round compares one name and cuts it off with its "_": Paint, then Resize, and so on.
    // GotFocus has no "_" behind it, so it is compared before the search gives up.
    for (;;) {
        const size_t cut = list.find('_');
        if (vbrt::UCase(list.substr(0, cut)) == folded) {
            return true;
        }
        if (cut == std::string_view::npos) {
            return false;
        }
        list.remove_prefix(cut + 1);
    }
}

} // namespace

bool DeadEventScan::IsDeadHeader(const std::string& line) const {
    if (folded_.empty()) {
        return false;
    }
    const std::optional<core::ProcHeader> head =
        core::ReadProcHeader(core::ReadBasicLine(line).code);
    if (!head || head->kind != core::ProcKind::Sub) {
        return false;
    }
    // The last "_" splits the name, so Panel_1_Click gives the control PANEL_1 and the event
    // Click.
    const size_t cut = head->name.rfind('_');
    if (cut == std::string::npos || cut == 0) {
        return false;
    }
    const std::string control = vbrt::UCase(head->name.substr(0, cut));
    if (control == "FORM" || control == "MDIFORM") {
        return false;
    }
    return IsListedEvent(head->name.substr(cut + 1)) &&
           std::find(folded_.begin(), folded_.end(), control) == folded_.end();
}

bool DeadEventScan::Keep(const std::string& line) {
    if (skipping_) {
        // A missing End Sub ends the skip at the next procedure's header.
        const std::string_view code = core::ReadBasicLine(line).code;
        if (!core::ReadProcHeader(code)) {
            skipping_ = !core::IsProcEnd(code, core::ProcKind::Sub);
            return false;
        }
        // The header that ended the skip falls through and is judged like any other line, as it
        // may be dead too.
        skipping_ = false;
    }
    const core::FormLine block = form_.Read(line);
    if (block.kind == core::FormLineKind::Begin) {
        names_ += block.name + "|";
        folded_.push_back(vbrt::UCase(block.name));
        return true;
    }
    if (IsDeadHeader(line)) {
        skipping_ = true;
        // IsDeadHeader was true, so the line has a header and the optional holds a value.
        dropped_.emplace_back(core::ReadProcHeader(core::ReadBasicLine(line).code)->name);
        return false;
    }
    return true;
}

std::string RemoveDeadEvents(const std::string& formText, std::vector<std::string>* dropped) {
    DeadEventScan scan;
    std::string out;
    for (const std::string_view line : core::SplitLines(formText)) {
        if (scan.Keep(std::string(line))) {
            out.append(line).append("\r\n");
        }
    }
    if (dropped != nullptr) {
        *dropped = scan.Dropped();
    }
    return out;
}

std::string BackupBase(const std::string& formFile) {
    const size_t slash = formFile.rfind('\\');
    const size_t dot = formFile.rfind('.');
    // A dot ahead of the last backslash belongs to a folder: C:\MY.PROJ\frmMain has no extension
    // and is returned whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return formFile;
    }
    return formFile.substr(0, dot);
}

} // namespace maintenance
