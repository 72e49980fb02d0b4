#pragma once

#include "ide/projectdata.h"

#include <string>
#include <vector>

namespace ide {

// Reads a project file's lines (.vbp: Form=, Module=Name; file, Class=Name; file, others kept;
// .mak: bare file names). The components are not read here.
void ReadProjectFile(const std::string& bytes, bool mak, ProjectData& project);
// The project file's bytes: the lines as read, lines of removed components left out, lines for
// added components after the last component line.
std::string WriteProjectFile(const ProjectData& project);
// The line that lists a component, as a .vbp (or .mak) writes it; file relative to the project.
std::string ComponentLine(const Component& component, const std::string& file, bool mak);

} // namespace ide
