#pragma once

#include "platform/windows.h"
#include "vbrt/integer.h"

#include <optional>
#include <string>
#include <vector>

namespace commands {

// The code-window commands' module state: the windows last collected and what the toolbox
// button did last.
struct WindowCommandsState {
    std::vector<platform::windows::Hwnd> gWindowList; // screen order, topmost first
    bool gToolboxShown = false;
};

WindowCommandsState& WindowCommands();

// Collection modes.
constexpr int kCodeWindowsMode = 1;

// Whether a window of this caption and class is collected: without a mode the designers,
// code windows, toolbox and properties window; with kCodeWindowsMode the code windows and the
// add-in's editor. The environment's main window, the add-in's other windows and tool tips
// are never taken.
bool TakesWindow(const std::string& caption, const std::string& className,
                 std::optional<int> mode = std::nullopt);

// Walks the top-level windows in screen order and fills gWindowList with those taken;
// returns their number.
vbrt::Integer CollectIDEWindows(std::optional<int> mode = std::nullopt);

} // namespace commands
