#pragma once

// Lines of a project file read as the environment wrote them and as people edited them: the
// keyed lines of a .vbp or a later .mak ("Form=", "Module=Name; path", "Class=Name; path",
// "UserControl=", "Object=", "Reference=", ...) and the bare paths of an older .mak. Keys in
// any letter case, blanks and tabs around "=" and ";", paths with blanks.

#include <string>
#include <string_view>

namespace core {

enum class ProjectEntry {
    None, // a setting, a section line, an empty line
    Form,
    Module,
    Class,
    UserControl,
    PropertyPage,
    UserDocument,
    Designer,
    Object,    // a custom control (".ocx", an older project's ".vbx")
    Reference, // a type library or another project
};

struct ProjectLine {
    ProjectEntry entry = ProjectEntry::None;
    std::string name; // what the line declares before ";" (a module's or class's name), or ""
    std::string file; // the file it lists, as written; "" when none
};

ProjectLine ReadProjectLine(std::string_view line);

// A form, module or class: the components whose code the tools read.
bool IsCodeComponent(ProjectEntry entry);

// The project file's folder up to and including its last "\" ("" when it has none).
std::string ProjectFolder(const std::string& projectFile);

// The full path of a listed file: one with a drive or on a "\\" share as it stands, one that
// begins with "\" on the project folder's drive, any other in the project folder; "/" is read
// as "\" and the "." and ".." steps are taken.
std::string ResolveProjectPath(const std::string& projectFolder, const std::string& file);

// The full path of the form, module or class file that a line lists; "" for any other line.
std::string CodeComponentPath(std::string_view line, const std::string& projectFolder);

} // namespace core
