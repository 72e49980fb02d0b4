#pragma once

#include "core/basicline.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace clonegen {

// One marked control.
struct ControlObject {
    ControlObject(std::string name = {}, std::int16_t left = 0, std::int16_t top = 0,
                  std::string cls = {})
        : ControlName(std::move(name)), OrigLeft(left), OrigTop(top), ControlClass(std::move(cls)) {
    }

    std::string ControlName;
    std::int16_t OrigLeft = 0;
    std::int16_t OrigTop = 0;
    // The class as the form file writes it ("VB.TextBox", "MSWinsockLib.Winsock"); "" when not
    // known, taken for an intrinsic one.
    std::string ControlClass;
};

// The marked controls, in the order they were marked; a name may stand more than once.
using Marks = std::vector<ControlObject>;

// A control that Copy Controls copied: its name and place, and the names of the controls nested
// in it, in file order.
struct CopiedControl {
    std::string name;
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::vector<std::string> nested;
};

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
    std::vector<CopiedControl> gCopiedControls;
};

EngineState& Engine();

// Whether a Begin line's class is that of a menu item ("VB.Menu", or "Menu" in the older
// files), letter case ignored.
bool IsMenuClass(std::string_view cls);

// The procedure name when the line is a procedure header, "" otherwise.
std::string ProcHeaderName(std::string_view line);
// The header the line is, if any; its texts point into the line.
std::optional<core::ProcHeader> ProcHeaderOf(std::string_view line);
// Whether the line ends a procedure (End Sub, End Function, End Property).
bool IsProcEndLine(std::string_view line);

// Whether the name is that of an event of a form, an intrinsic control, a menu item or one of
// the common custom controls.
bool IsEventName(std::string_view name);
// Whether the class is one whose events the tool knows: the environment's own ("VB.TextBox",
// or "TextBox" in the older files), and "" (not known) is taken for one.
bool IsIntrinsicClass(std::string_view cls);
// Whether the procedure is an event procedure of the control: the control's name in any letter
// case, "_" and an event of its class; for a class whose events the tool does not know (a
// custom control) any word without "_", in a Sub.
bool IsControlEventProc(std::string_view procName, core::ProcKind kind, std::string_view control,
                        std::string_view cls);

// Empties the marks of the engine's state.
void EmptyMarks();
// The marked control whose event procedure this is (any element of an array), the longest name
// when several are; nullptr for none.
const ControlObject* MarkedControlOf(std::string_view procName, core::ProcKind kind,
                                     const Marks& marks);
inline bool IsMarkedControlProc(std::string_view procName, core::ProcKind kind,
                                const Marks& marks) {
    return MarkedControlOf(procName, kind, marks) != nullptr;
}

// Marks every control nested, at any depth, inside a marked control of the form's
// description (a name marked already is matched exactly), with its class. The walk ends at the
// first menu outside a marked control.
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

// Procedures as they are added to the end of a form's code (targetText, its form file): none
// whose name the form already has (named in skipped when given), one blank line before each.
std::string ProceduresToAdd(std::string_view procedures, std::string_view targetText,
                            std::vector<std::string>* skipped = nullptr);

} // namespace clonegen
