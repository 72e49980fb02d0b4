/*
 * Holds the tool bar's decisions as plain functions without a window. One constant table lists the
 * buttons, and its onClick field decides whether a button answers a click or a release.
 * HotButtonAction looks the name up there first, so a name missing from the table gets no act,
 * even if a later branch mentions it.
 */
#include "core/toolbarrules.h"

#include "core/toolregistry.h"

#include <cmath>
#include <cstdint>

namespace core {

TwipsPoint ToolbarPlace(int left, int top, int screenWidth, int screenHeight) {
    // Widened before the subtraction, so no screen size can overflow it. Both limits are strict:
    // on a screen 1000 wide the limit is -980, which no left above 0 can meet, and the result is
    // 0, 0.
    const std::int64_t l = left, t = top;
    if (l > 0 && l < std::int64_t{screenWidth} - 1980 && t > 0 &&
        t < std::int64_t{screenHeight} - kHotButtonSize) {
        return {left, top};
    }
    return {0, 0};
}

TwipsPoint HandleMoveOffset(double x, double y) {
    const double centre = kHotButtonSize / 2.0;
    // The centre is 165. lround rounds halves away from zero, so x = 165.5 gives 1 and x = 164.5
    // gives -1.
    return {static_cast<int>(std::lround(x - centre)), static_cast<int>(std::lround(y - centre))};
}

const std::array<HotButtonEntry, 20>& HotButtonTable() {
    // Built once and never changed, so pointers from FindHotButton stay valid. The array size must
    // match the rows: a spare element would have a null name, which FindHotButton would compare.
    static const std::array<HotButtonEntry, 20> table = {{
        {"tbComment", kTabDesktop, 0, "Comment selected text", true},
        {"tbUncomment", kTabDesktop, 330, "Uncomment selected code", true},
        {"tbIndent", kTabDesktop, 660, "Indent Code/BookMarks", false},
        {"tbprint", kTabDesktop, 990, "Print selected code", true},
        {"tbCloseWindows", kTabDesktop, 1320, "Close/Cascade Code Windows", false},
        {"tbTileVertical", kTabDesktop, 1650, "Tile Vertical/Horizontal", false},
        {"tbLastPosition", kTabDesktop, 1980, "Last Procedure/Help", false},
        {"SSCommand6", kTabControls, 0, "Clone && GenCode", true},
        {"SSCommand7", kTabControls, 330, "Error,Clnup,CtrlStruct Analyzer", true},
        {"SSCommand4", kTabControls, 660, "Multiple Clipboards", true},
        {"SSCommand3", kTabControls, 990, "Size and Space Controls", true},
        {"SSCommand2", kTabControls, 1320, "Set Tab Order", true},
        {"tbToolbox", kTabControls, 1980, "Toggle Toolbox", true},
        {"tbFindDefinition", kTabShortCut, 0, "Find Where Variable is Defined", true},
        {"tbFindModifiers", kTabShortCut, 330, "Find Where Variable is Changed", true},
        {"tbDebugWindow", kTabShortCut, 675, "Find All Occurrences of Variable", true},
        {"tbConcatenate", kTabShortCut, 1005, "Concatenate to/Clear Clipboard", false},
        {"SSCommand5", kTabShortCut, 1335, "External Editor/CodeFinder", false},
        {"tbPrintOrient", kTabShortCut, 1650, "Move Toolbar", false},
        {"tbMinimize", kTabShortCut, 1980, "Minimize/Unload Toolbar", false},
    }};
    return table;
}

const HotButtonEntry* FindHotButton(const std::string& name) {
    for (const HotButtonEntry& entry : HotButtonTable()) {
        // Compares the characters, case included: "tbprint" is found, "tbPrint" is not.
        if (name == entry.name) {
            return &entry;
        }
    }
    return nullptr;
}

namespace {

const char* WindowOf(const std::string& name) {
    if (name == "SSCommand6") {
        return "frmCloneGen";
    }
    if (name == "SSCommand7") {
        return "frmErrorCleanup";
    }
    if (name == "SSCommand4") {
        return "frmMultiClips";
    }
    if (name == "SSCommand3") {
        return "frmApperTab";
    }
    if (name == "SSCommand2") {
        return "frmTabOrder";
    }
    // No window of its own: the caller then runs the button's name as a command.
    return nullptr;
}

} // namespace

HotButtonAct HotButtonAction(const std::string& name, int button) {
    const HotButtonEntry* entry = FindHotButton(name);
    // Passes only when the kind of event fits the button. For tbComment (onClick true) button 0
    // passes and 2 is refused; for tbIndent (onClick false) it is the other way round.
    if (entry == nullptr || entry->onClick != (button == 0)) {
        return {};
    }
    if (entry->onClick) {
        if (const char* window = WindowOf(name)) {
            return {HotAction::Window, window, kLeftButton};
        }
        return {HotAction::Command, name, kLeftButton};
    }
    const bool left = button == kLeftButton;
    if (name == "tbIndent") {
        // The right button has already chosen the window, so the window itself is opened with the
        // left button.
        return left ? HotButtonAct{HotAction::Command, name, kLeftButton}
                    : HotButtonAct{HotAction::Window, "frmBookMark", kLeftButton};
    }
    if (name == "tbCloseWindows") {
        // Left closes the windows, right cascades them; any other button is named to the user.
        return {HotAction::Command, name, button};
    }
    if (name == "tbTileVertical") {
        // Left tiles vertically, any other button horizontally.
        return {HotAction::Command, name, left ? kLeftButton : kRightButton};
    }
    if (name == "tbLastPosition" || name == "tbConcatenate") {
        // Two outcomes only: a middle release (4) is passed on as right (2).
        return {HotAction::Command, name, left ? kLeftButton : kRightButton};
    }
    if (name == "SSCommand5") {
        return left ? HotButtonAct{HotAction::Editor, "frmEdit32", kLeftButton}
                    : HotButtonAct{HotAction::CodeFinder, "frmCodeFinder", kLeftButton};
    }
    if (name == "tbMinimize") {
        return left ? HotButtonAct{HotAction::Minimize, "", kLeftButton}
                    : HotButtonAct{HotAction::Unload, "", button};
    }
    // tbPrintOrient ends here: it is in the table but has no branch above.
    return {};
}

} // namespace core
