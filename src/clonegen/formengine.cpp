/*
 * Reads a form file as text and picks out what the clone commands need: the names nested in marked
 * controls, the menu blocks, and the procedures that belong to marked controls. The three walks
 * pass lines in file order through a FormDescriptionReader, which tells description from code, so
 * that an "End" in one is not taken for an "End" in the other. They hold their place as a nesting
 * depth and do not recurse. Names gathered by the first two walks can serve as the marks that
 * steer the procedure walk. The walks take text and marks as arguments; only EmptyMarks changes
 * the engine's shared state.
 */
#include "clonegen/formengine.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/stringlib.h"
#include "vbrt/modulestate.h"
#include "vbrt/strings.h"

#include <algorithm>
#include <utility>

namespace clonegen {

using kernels::Lines;
using kernels::Trimmed;

EngineState& Engine() {
    return vbrt::ModuleState<EngineState>();
}

bool IsMenuClass(std::string_view cls) {
    const std::string upper = vbrt::UCase(cls);
    return upper == "VB.MENU" || upper == "MENU";
}

std::string ProcHeaderName(std::string_view line) {
    // Only the code part of the line is parsed, so a header that is commented out with ' or Rem
    // gives no name.
    const std::optional<core::ProcHeader> head =
        core::ReadProcHeader(core::ReadBasicLine(line).code);
    return head ? std::string(head->name) : std::string();
}

bool IsProcEndLine(std::string_view line) {
    return core::IsAnyProcEnd(core::ReadBasicLine(line).code);
}

bool IsEventName(std::string_view name) {
    // The events of the forms, intrinsic controls and common custom controls of the era.
    static const std::string_view events[]{
        "Activate",
        "AfterColUpdate",
        "AfterDelete",
        "AfterInsert",
        "AfterLabelEdit",
        "AfterUpdate",
        "BeforeColUpdate",
        "BeforeDelete",
        "BeforeInsert",
        "BeforeLabelEdit",
        "BeforeUpdate",
        "ButtonClick",
        "Change",
        "Click",
        "Collapse",
        "ColumnClick",
        "Compare",
        "DblClick",
        "Deactivate",
        "DownClick",
        "DragDrop",
        "DragOver",
        "DropDown",
        "EnterCell",
        "Error",
        "Expand",
        "GotFocus",
        "Initialize",
        "ItemClick",
        "KeyDown",
        "KeyPress",
        "KeyUp",
        "LeaveCell",
        "LinkClose",
        "LinkError",
        "LinkExecute",
        "LinkNotify",
        "LinkOpen",
        "Load",
        "LostFocus",
        "MouseDown",
        "MouseMove",
        "MouseUp",
        "NodeClick",
        "ObjectMove",
        "OLECompleteDrag",
        "OLEDragDrop",
        "OLEDragOver",
        "OLEGiveFeedback",
        "OLESetData",
        "OLEStartDrag",
        "OnComm",
        "Paint",
        "PanelClick",
        "PanelDblClick",
        "PathChange",
        "PatternChange",
        "QueryUnload",
        "ReadProperties",
        "Reposition",
        "Resize",
        "RowColChange",
        "RowLoaded",
        "Scroll",
        "SelChange",
        "StateChanged",
        "Terminate",
        "Timer",
        "Unload",
        "UpClick",
        "Updated",
        "Validate",
        "WriteProperties",
        "BeginDrag",
        "Done",
        "Ended",
        "Notify",
        "PositionChanged",
        "SpinDown",
        "SpinUp",
        "Unbound",
        "UnboundAddData",
        "UnboundDeleteRow",
        "UnboundReadData",
        "UnboundWriteData",
        "ColResize",
        "RowResize",
        "HeadClick",
        "Fetch",
        "FirstClick",
        "SplitChange",
        "NewRow",
        "Connect",
        "Disconnect",
        "DataArrival",
    };
    // Whole names are compared with letter case ignored, so the order of the table does not
    // matter.
    return std::any_of(std::begin(events), std::end(events),
                       [&](std::string_view e) { return vbrt::UCase(e) == vbrt::UCase(name); });
}

std::string EventControl(std::string_view procName) {
    // The cut is at the last "_" because a control's name may hold one itself: "Panel_1_Click"
    // gives "Panel_1", while "Command1_a_Click" gives "Command1_a" and not "Command1".
    const std::size_t cut = procName.rfind('_');
    if (cut == std::string_view::npos || cut == 0 || !IsEventName(procName.substr(cut + 1))) {
        return {};
    }
    return std::string(procName.substr(0, cut));
}

void EmptyMarks() {
    Engine().gCloneMarkedControls.clear();
}

bool IsMarkedControlProc(std::string_view procName, const Marks& marks) {
    const std::string control = vbrt::UCase(EventControl(procName));
    // The empty test comes first because a mark may have an empty name, which would otherwise
    // match every procedure that is not an event procedure.
    return !control.empty() && std::any_of(marks.begin(), marks.end(), [&](const ControlObject& c) {
        return vbrt::UCase(c.ControlName) == control;
    });
}

namespace {

void AddControlNameToMarks(const core::FormLine& begin, Marks& marks) {
    ControlObject mark;
    mark.ControlName = begin.name;
    marks.push_back(std::move(mark));
}

// The procedure whose header is lines[at], through its End line; at moves to its last line.
void AppendProcedureText(std::string& procText, const std::vector<std::string>& lines,
                         std::size_t& at) {
    // Since at is the caller's own index, the caller's loop goes on after the procedure and does
    // not read its body again.
    procText += vbrt::RTrim(lines[at]) + "\r\n";
    while (at + 1 < lines.size()) {
        const std::string& line = lines[++at];
        procText += vbrt::RTrim(line) + "\r\n";
        // The line is appended before this test, so the End line is kept. With no End line the
        // loop stops at the last line and keeps all it has read.
        if (IsProcEndLine(line)) {
            return;
        }
    }
}

} // namespace

void GetImpliedControlNames(std::string_view formText, Marks& marks) {
    core::FormDescriptionReader form;
    int markedAt = 0; // the depth of the marked block the walk is in, 0 outside
    for (const std::string& text : Lines(formText)) {
        const core::FormLine line = form.Read(text);
        if (line.part == core::FormPart::Code) {
            return;
        }
        if (line.kind == core::FormLineKind::Begin) {
            // Inside a marked block each Begin line adds a mark, menus included and without a look
            // for duplicates. With Frame1 and Option1 marked, the nested Option1 stands twice
            // afterwards.
            if (markedAt != 0) {
                AddControlNameToMarks(line, marks);
            } else if (IsMenuClass(line.cls)) {
                return;
            } else if (std::any_of(marks.begin(), marks.end(), [&](const ControlObject& c) {
                           return c.ControlName == line.name;
                       })) {
                markedAt = line.depth;
            }
        } else if (line.kind == core::FormLineKind::End && line.depth == markedAt) {
            markedAt = 0;
        }
    }
}

MenuBlocks CollectControlBlocks(std::string_view formText) {
    MenuBlocks menus;
    core::FormDescriptionReader form;
    int menuAt = 0; // the depth of the menu block being copied, 0 outside
    for (const std::string& text : Lines(formText)) {
        const core::FormLine line = form.Read(text);
        if (line.part == core::FormPart::Code) {
            break;
        }
        if (line.part == core::FormPart::Head) {
            continue;
        }
        // While a block is being copied menuAt is not 0, so a submenu does not replace the depth
        // at which copying must stop. The outermost block is the form itself, which the depth test
        // passes over.
        if (menuAt == 0 && line.kind == core::FormLineKind::Begin && line.depth > 1 &&
            IsMenuClass(line.cls)) {
            menuAt = line.depth;
        }
        if (menuAt == 0) {
            continue;
        }
        menus.text += text + "\r\n";
        // Property lines are copied but give no name. For mnuFile holding mnuOpen and mnuExit the
        // names come out in that order, the outer item first.
        if (line.kind == core::FormLineKind::Begin) {
            menus.names.push_back(line.name);
        } else if (line.kind == core::FormLineKind::End && line.depth == menuAt) {
            menuAt = 0;
        }
    }
    return menus;
}

std::string CollectMarkedControlProcs(std::string_view formText, const Marks& marks) {
    std::string procText;
    const std::vector<std::string> lines = Lines(formText);
    core::FormDescriptionReader form;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        // The reader must see the description lines to know where the code begins. The lines taken
        // by AppendProcedureText bypass it, but by then it has reached the code part.
        if (form.Read(lines[at]).part != core::FormPart::Code) {
            continue;
        }
        const std::string name = ProcHeaderName(Trimmed(lines[at]));
        if (!name.empty() && IsMarkedControlProc(name, marks)) {
            AppendProcedureText(procText, lines, at);
        }
    }
    return procText;
}

} // namespace clonegen
