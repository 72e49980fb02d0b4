#pragma once

// The tool bar's keystroke commands and window arrangement. Each command drives the
// environment by its own menu keys, sent to its main window and waited for, or moves its
// windows; an error ends a command without a message.

namespace commands {

void PrintCode();
void LastPosition();
// F1 to the window that has the focus (the tool bar), so the add-in's help opens.
void HelpKey();
// Shows the toolbox on one press and closes it on the next.
void ToggleToolbox();
void FindDefinition();
void FindAssignments();
void FindAll();

// Closes the environment's project window and the windows collected; cascades or tiles the
// code windows.
void CloseIDEWindows();
void CascadeCodeWindows();
void TileCodeWindowsVertical();
void TileCodeWindowsHorizontal();

// The buttons by mouse button (core::kLeftButton ...).
void tbLastPosition_MouseUp(int button);
void tbCloseWindows_MouseUp(int button);
void tbTileVertical_MouseUp(int button);

// Registers the buttons with the add-in core's tool registry.
void RegisterKeyCommandTools();

} // namespace commands
