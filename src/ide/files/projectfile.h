#pragma once

#include "ide/projectdata.h"

#include <string>
#include <vector>

namespace ide {

// Reads a project file's lines (.vbp: Form=, Module=Name; file, Class=Name; file, others kept;
// .mak: bare file names, or the .vbp form when its lines say so). The components are not read
// here.
void ReadProjectFile(const std::string& bytes, bool mak, ProjectData& project);
// The project names libraries of custom controls (Object= lines; .vbx or .ocx files).
bool ListsLibraries(const ProjectData& project);
// The files of the components the environment does not open (UserControl=, Designer=,
// PropertyPage=, UserDocument=); their lines stay in the project.
std::vector<std::string> UnopenedComponents(const ProjectData& project);
// The project file's bytes: every line as read, in its place (also the lines of components
// that could not be opened), lines for added components after the last component line.
std::string WriteProjectFile(const ProjectData& project);
// Drops the lines that list the file (a component taken out of the project).
void DropComponentLines(ProjectData& project, const std::string& path);
// The lines that list oldPath list the component at its new path instead (saved under
// another name); false when no line listed it.
bool MoveComponentLines(ProjectData& project, const Component& component,
                        const std::string& oldPath, const std::string& newPath);
// The line that lists a component, as a .vbp (or .mak) writes it; file relative to the project.
std::string ComponentLine(const Component& component, const std::string& file, bool mak);

} // namespace ide
