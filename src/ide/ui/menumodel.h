#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ide {

// What a menu line of the environment does.
enum class Command {
    None,
    NewProject,
    OpenProject,
    SaveFile,
    RemoveFile,
    Print,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Find,
    ViewCode,
    ViewForm,
    ViewProject,
    ViewProperties,
    ViewToolbox,
    AddIns,      // the Add-Ins menu: its lines come from the object model
    AddInLine,   // a line of the Add-Ins menu: runs click
    CloseWindow, // the system menu's Close
};

// A key as the environment's menus see it: a Qt key code and the modifiers held.
struct Key {
    int code = 0; // Qt::Key
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    char text = 0; // the character typed, 0 for keys that type none

    bool operator==(const Key&) const = default;
};

// One line of a menu, or a menu with its lines.
struct MenuItem {
    std::string caption; // with its access key: "&Save File"
    Command command = Command::None;
    Key shortcut; // code 0 when none
    bool submenu = false;
    bool separator = false;
    std::vector<MenuItem> items;
    std::function<void()> click; // lines of the Add-Ins menu
};

// The letter after a single "&" in upper case ("&&" stands for "&"); 0 when there is none.
char AccessKey(const std::string& caption);
// The caption as shown, without the access-key marks.
std::string MenuText(const std::string& caption);
// The first entry whose access key is key in any case, else the first without an access key
// whose caption begins with it; -1 when none.
int FindByAccessKey(const std::vector<MenuItem>& entries, char key);

// The main window's menus in English: File, Edit, View and Add-Ins.
std::vector<MenuItem> DefaultMenuBar();
// The system menu of the environment's windows.
std::vector<MenuItem> DefaultSystemMenu();

} // namespace ide
