#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace clonegen {

// One marked control.
struct ControlObject {
    std::string ControlName;
    std::int16_t OrigLeft = 0;
    std::int16_t OrigTop = 0;
};

// The marked controls, in the order they were marked; a name may stand more than once.
using Marks = std::vector<ControlObject>;

// The engine's module-level state, shared by the clone window and the main module: what one
// command leaves for the next.
struct EngineState {
    Marks gCloneMarkedControls;
    bool gCopyMenu = false;
    bool gControlsCopied = false;
    std::string gMenuSourceFile;
    // The work file's text as the last successful Copy Controls wrote it; "" when no copy
    // waits to be pasted.
    std::string gCopiedCode;
    // The controls that the last Copy Controls selected, each with the names nested in it.
    std::vector<std::pair<std::string, std::vector<std::string>>> gCopiedNesting;
};

EngineState& Engine();

// Whether a Begin line's class is that of a menu item ("VB.Menu", or "Menu" in the older
// files), letter case ignored.
bool IsMenuClass(std::string_view cls);

// The procedure name when the line is a procedure header, "" otherwise.
std::string ProcHeaderName(std::string_view line);
// Whether the line ends a procedure (End Sub, End Function, End Property).
bool IsProcEndLine(std::string_view line);

// Whether the name is that of an event of a form, a control or a menu item.
bool IsEventName(std::string_view name);
// The control part of an event procedure's name (before its last "_", the part after it an
// event name); "" for any other name.
std::string EventControl(std::string_view procName);

// Empties the marks of the engine's state.
void EmptyMarks();
// Whether the procedure is an event procedure of a marked control: the control's name in any
// letter case (any element of an array), "_" and an event name.
bool IsMarkedControlProc(std::string_view procName, const Marks& marks);

// Marks every control nested, at any depth, inside a marked control of the form's
// description (a name marked already is matched exactly). The walk ends at the first menu
// outside a marked control.
void GetImpliedControlNames(std::string_view formText, Marks& marks);

// The menu walk: every menu block of the form's description that no other menu block holds,
// from its Begin line through its End line, each line as read and ended by CR LF, in file
// order; and the names of all their items.
struct MenuBlocks {
    std::string text;
    std::vector<std::string> names;
};
MenuBlocks CollectControlBlocks(std::string_view formText);

// The procedures of marked controls in the form's code part, each from its header through its
// End line (or the end of the file), every line right-trimmed and ended by CR LF.
std::string CollectMarkedControlProcs(std::string_view formText, const Marks& marks);

} // namespace clonegen
