#pragma once

#include <functional>
#include <string>

namespace core {

// Mouse buttons as the forms runtime reports them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// The tools live in folders above the add-in core; the program registers them here at
// start, by name (a window such as "frmMsgBox", or a tool-bar button such as "tbComment"),
// and the menu lines and buttons run them by that name. The handler gets the mouse button
// (kLeftButton for menu lines and clicks).
//
// Each folder of tools offers `void RegisterTools()` in its namespace, declared in
// `<folder>/registertools.h` (for example commands/registertools.h); the program's list
// (app/tools.cpp) calls every one at start, before the add-in connects.
using ToolHandler = std::function<void(int button)>;

void RegisterTool(const std::string& name, ToolHandler handler);
bool HasTool(const std::string& name);
// Runs the named tool; a name with no tool registered is reported as a system error and
// returns false.
bool RunTool(const std::string& name, int button = kLeftButton);

} // namespace core
