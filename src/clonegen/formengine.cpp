#include "clonegen/formengine.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/stringlib.h"
#include "vbrt/modulestate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace clonegen {

namespace {

using kernels::StartsWith;
using kernels::Trimmed;
using kernels::Upper;

std::string RTrimmed(std::string_view s) {
    const std::size_t b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(0, b + 1));
}

} // namespace

EngineState& Engine() {
    return vbrt::ModuleState<EngineState>();
}

FormText::FormText(std::string text) : text_(std::move(text)) {}

std::string FormText::ReadLine() {
    const std::size_t lf = text_.find('\n', pos_);
    std::size_t end = lf == std::string::npos ? text_.size() : lf;
    std::string line = text_.substr(pos_, end - pos_);
    pos_ = lf == std::string::npos ? text_.size() : lf + 1;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

bool IsBeginLine(std::string_view line) {
    const std::string t = Trimmed(line);
    return Trimmed(std::string_view(t).substr(0, 6)) == "Begin";
}

bool IsEndLine(std::string_view line) {
    const std::string t = Trimmed(line);
    return Trimmed(std::string_view(t).substr(0, 4)) == "End";
}

bool IsMenuWalkBegin(std::string_view line) {
    return StartsWith(Trimmed(line), "Begin ");
}

bool IsMenuWalkEnd(std::string_view line) {
    const std::string t = Trimmed(line);
    return StartsWith(t, "End") && !StartsWith(t, "EndP");
}

std::string ProcHeaderName(std::string_view line) {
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
    return std::any_of(std::begin(events), std::end(events),
                       [&](std::string_view e) { return Upper(e) == Upper(name); });
}

std::string EventControl(std::string_view procName) {
    const std::size_t cut = procName.rfind('_');
    if (cut == std::string_view::npos || cut == 0 || !IsEventName(procName.substr(cut + 1))) {
        return {};
    }
    return std::string(procName.substr(0, cut));
}

void EmptyMarks() {
    Engine().gCloneMarkedControls.clear();
}

void AddControlNameToMarks() {
    EngineState& s = Engine();
    core::GetNextToken(s.gParseLine, "._");
    core::GetNextToken(s.gParseLine, "._");
    ControlObject mark;
    mark.ControlName = core::GetNextToken(s.gParseLine, "._");
    s.gCloneMarkedControls.push_back(std::move(mark));
}

bool IsMarkedControlProc(std::string_view procName) {
    const std::string control = Upper(EventControl(procName));
    return !control.empty() &&
           std::any_of(Engine().gCloneMarkedControls.begin(), Engine().gCloneMarkedControls.end(),
                       [&](const ControlObject& c) { return Upper(c.ControlName) == control; });
}

void NestedWalk::GetImpliedControlNames() {
    EngineState& s = Engine();
    depth_ = 0;
    bool blockSeen = false;
    while (!file_.AtEnd()) {
        const std::string line = Trimmed(file_.ReadLine());
        if (IsBeginLine(line)) {
            ++depth_;
            s.gParseLine = line;
            core::GetNextToken(s.gParseLine, "");
            const std::string cls = core::GetNextToken(s.gParseLine, ".");
            if (cls == "VB.Menu") {
                return;
            }
            const std::string name = core::GetNextToken(s.gParseLine, "_");
            blockSeen = true;
            const auto& marks = s.gCloneMarkedControls;
            if (std::any_of(marks.begin(), marks.end(),
                            [&](const ControlObject& c) { return c.ControlName == name; })) {
                GetChildNames();
                continue;
            }
        }
        if (IsEndLine(line)) {
            --depth_;
        }
        if (blockSeen && depth_ == 0) {
            return;
        }
    }
}

// Walks with a counter of open blocks in place of recursion, so that no nesting of a
// malformed file can exhaust the stack.
void NestedWalk::GetChildNames() {
    EngineState& s = Engine();
    int open = 1;
    while (!file_.AtEnd()) {
        const std::string line = Trimmed(file_.ReadLine());
        if (IsBeginLine(line)) {
            ++depth_;
            s.gParseLine = line;
            AddControlNameToMarks();
            ++open;
        } else if (IsEndLine(line)) {
            --depth_;
            if (--open == 0) {
                return;
            }
        }
    }
}

// The walk's recursive calls are kept as a stack of their modes.
void CollectControlBlocks(FormText& file, char mode, char menu) {
    (void)menu;
    EngineState& s = Engine();
    std::vector<char> calls{mode};
    while (!calls.empty()) {
        if (file.AtEnd() || s.gFormBlockDone) {
            return;
        }
        const bool copy = calls.back() == 'C';
        s.gFormLine = file.ReadLine();
        s.gParseLine = s.gFormLine;
        if (IsMenuWalkEnd(s.gFormLine)) {
            --s.gBlockDepth;
            if (copy) {
                s.gMenuBlockText += s.gFormLine + "\r\n";
            }
            if (s.gBlockDepth == 0) {
                s.gFormBlockDone = true;
            }
            calls.pop_back();
            continue;
        }
        if (!IsMenuWalkBegin(s.gFormLine)) {
            if (copy) {
                s.gMenuBlockText += s.gFormLine + "\r\n";
            }
            continue;
        }
        if (copy) {
            AddControlNameToMarks();
            ++s.gBlockDepth;
            s.gMenuBlockText += s.gFormLine + "\r\n";
            calls.push_back('C');
        } else if (s.gBlockDepth == 0) {
            s.gBlockDepth = 1;
            calls.push_back('B');
        } else {
            core::GetNextToken(s.gParseLine, "._");
            const std::string cls = core::GetNextToken(s.gParseLine, "._");
            core::GetNextToken(s.gParseLine, "._");
            ++s.gBlockDepth;
            if (s.gCopyMenu && cls == "VB.Menu") {
                s.gParseLine = s.gFormLine;
                AddControlNameToMarks();
                s.gMenuBlockText += s.gFormLine + "\r\n";
                calls.push_back('C');
            } else {
                calls.push_back('B');
            }
        }
    }
}

void CollectMarkedControlProcs(FormText& file) {
    EngineState& s = Engine();
    while (!file.AtEnd()) {
        s.gFormLine = file.ReadLine();
        s.gParseLine = Trimmed(s.gFormLine);
        const std::string name = ProcHeaderName(s.gParseLine);
        if (!name.empty() && IsMarkedControlProc(name)) {
            AppendProcedureText(file);
        }
    }
}

void AppendProcedureText(FormText& file) {
    EngineState& s = Engine();
    s.gProcText += RTrimmed(s.gFormLine) + "\r\n";
    while (!file.AtEnd()) {
        const std::string line = file.ReadLine();
        s.gProcText += RTrimmed(line) + "\r\n";
        if (IsProcEndLine(line)) {
            return;
        }
    }
}

void SkipProcedure(FormText& file) {
    while (!file.AtEnd()) {
        if (IsProcEndLine(file.ReadLine())) {
            return;
        }
    }
}

} // namespace clonegen
