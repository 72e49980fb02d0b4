#pragma once

// The component the environment's File Save and File Remove act on, as the add-in can see it:
// the front one of the environment's designers, code windows and project window.

#include <string>

namespace core {

struct FrontWindow {
    enum class Kind { None, Designer, Code, Project };
    Kind kind = Kind::None;
    std::string caption;
};

// The front shown window among the environment's designers, code windows and project window.
FrontWindow FrontEnvironmentWindow();

// The name of the component whose designer or code window is in front; "" when the project
// window is (its picked row can't be seen) or none is open.
std::string ActiveComponentName();

// The file the project lists for the component of that name (letter case ignored): a form by
// the name its file gives it (a form file in the binary format by its file's name), a module
// or class by its line's name; "" when there is none.
std::string ComponentFile(const std::string& projectFile, const std::string& name);

} // namespace core
