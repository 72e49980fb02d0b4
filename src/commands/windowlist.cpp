/*
 * Decides by caption and class which top-level windows count as the environment's working windows,
 * and gathers their handles. CollectIDEWindows walks the window chain from its first member and
 * asks TakesWindow about each one. The list lives in the module state, so every collection
 * replaces the one before it.
 */
#include "commands/windowlist.h"

#include "core/hotbuttons.h"
#include "vbrt/modulestate.h"
#include "vbrt/strings.h"

namespace commands {

namespace windows = platform::windows;

WindowCommandsState& WindowCommands() {
    return vbrt::ModuleState<WindowCommandsState>();
}

namespace {

bool Holds(const std::string& text, const char* part) {
    return vbrt::InStr(text, part, vbrt::Compare::Text) > 0;
}

} // namespace

bool TakesWindow(const std::string& caption, const std::string& className,
                 std::optional<int> mode) {
    const std::string trimmed = vbrt::Trim(caption);
    // These exclusions come before the mode is looked at. Holds ignores case but the comparison
    // with "ToolTips" does not, so a window named "tooltips" passes.
    const bool candidate = !Holds(caption, "MWTimer") && !trimmed.empty() &&
                           trimmed != "ToolTips" && !Holds(caption, "Microsoft Visual Basic") &&
                           (Holds(caption, "Mendwright Editor") || !Holds(caption, "Mendwright"));
    if (!candidate) {
        return false;
    }
    if (!mode) {
        return className == "ThunderForm" || className == "VBCodeWin" ||
               className == "ToolsPalette" || className == "wndclass_pbrs";
    }
    if (*mode == kCodeWindowsMode) {
        return Holds(caption, "MW:") || className == "VBCodeWin" ||
               Holds(caption, "Mendwright Editor");
    }
    // A mode other than kCodeWindowsMode takes nothing.
    return false;
}

vbrt::Integer CollectIDEWindows(std::optional<int> mode) {
    std::vector<windows::Hwnd>& list = WindowCommands().gWindowList;
    // Emptied before the walk, so a call that finds no window leaves no old handles behind.
    list.clear();
    vbrt::Integer count = 0;
    windows::Hwnd h = windows::GetWindow(core::HotButtons()->hWnd(), windows::GW_HWNDFIRST);
    while (h != 0) {
        // The caption up to its first character 0, as a fixed buffer would hold it.
        std::string caption = windows::GetWindowText(h);
        caption = caption.substr(0, caption.find('\0'));
        const std::string className = windows::GetClassName(h).substr(0, 255);
        if (TakesWindow(caption, className, mode)) {
            list.push_back(h);
            count = vbrt::Add16(count, 1);
        }
        h = windows::GetWindow(h, windows::GW_HWNDNEXT);
    }
    return count;
}

} // namespace commands
