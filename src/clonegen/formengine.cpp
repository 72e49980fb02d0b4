#include "clonegen/formengine.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/procedures.h"
#include "core/stringlib.h"
#include "vbrt/modulestate.h"
#include "vbrt/strings.h"

#include <algorithm>
#include <set>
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

std::optional<core::ProcHeader> ProcHeaderOf(std::string_view line) {
    return core::ReadProcHeader(core::ReadBasicLine(line).code);
}

std::string ProcHeaderName(std::string_view line) {
    const std::optional<core::ProcHeader> head = ProcHeaderOf(line);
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

bool IsIntrinsicClass(std::string_view cls) {
    const std::size_t dot = cls.find('.');
    return dot == std::string_view::npos || vbrt::UCase(cls.substr(0, dot)) == "VB";
}

bool IsControlEventProc(std::string_view procName, core::ProcKind kind, std::string_view control,
                        std::string_view cls) {
    if (control.empty() || procName.size() <= control.size() + 1 ||
        procName[control.size()] != '_' ||
        vbrt::UCase(procName.substr(0, control.size())) != vbrt::UCase(control)) {
        return false;
    }
    const std::string_view event = procName.substr(control.size() + 1);
    if (IsIntrinsicClass(cls)) {
        return IsEventName(event);
    }
    return kind == core::ProcKind::Sub && event.find('_') == std::string_view::npos;
}

void EmptyMarks() {
    Engine().gCloneMarkedControls.clear();
}

const ControlObject* MarkedControlOf(std::string_view procName, core::ProcKind kind,
                                     const Marks& marks) {
    const ControlObject* owner = nullptr;
    for (const ControlObject& c : marks) {
        if ((owner == nullptr || c.ControlName.size() > owner->ControlName.size()) &&
            IsControlEventProc(procName, kind, c.ControlName, c.ControlClass)) {
            owner = &c;
        }
    }
    return owner;
}

namespace {

void AddControlNameToMarks(const core::FormLine& begin, Marks& marks) {
    ControlObject mark;
    mark.ControlName = begin.name;
    mark.ControlClass = begin.cls;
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
            if (markedAt != 0) {
                AddControlNameToMarks(line, marks);
            } else if (IsMenuClass(line.cls)) {
                return;
            } else {
                for (ControlObject& c : marks) {
                    if (c.ControlName == line.name) {
                        markedAt = line.depth;
                        if (c.ControlClass.empty()) {
                            c.ControlClass = line.cls;
                        }
                    }
                }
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
        if (form.Read(lines[at]).part != core::FormPart::Code) {
            continue;
        }
        const std::optional<core::ProcHeader> head = ProcHeaderOf(lines[at]);
        if (head && IsMarkedControlProc(head->name, head->kind, marks)) {
            AppendProcedureText(procText, lines, at);
        }
    }
    return procText;
}

std::string ProceduresToAdd(std::string_view procedures, std::string_view targetText,
                            std::vector<std::string>* skipped) {
    std::set<std::string> existing;
    for (const std::string_view line : core::SplitLines(targetText)) {
        if (const std::optional<core::ProcHeader> head = ProcHeaderOf(line)) {
            existing.insert(vbrt::UCase(head->name));
        }
    }
    const std::vector<std::string_view> lines = core::SplitLines(procedures);
    std::string added;
    for (const core::ProcedureSpan& span : core::ProcedureSpans(lines)) {
        if (!existing.insert(vbrt::UCase(span.name)).second) {
            if (skipped != nullptr) {
                skipped->push_back(span.name);
            }
            continue;
        }
        for (std::size_t i = span.first; i <= span.last; ++i) {
            added.append(lines[i]).append("\r\n");
        }
    }
    return core::AppendProcedures(targetText, added).substr(targetText.size());
}

} // namespace clonegen
