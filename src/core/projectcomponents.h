#pragma once

// The components a project file lists, read line by line as the core reads project lines.

#include "core/projectline.h"

#include <string>
#include <vector>

namespace core {

struct ProjectComponent {
    ProjectEntry entry = ProjectEntry::None;
    std::string name; // the name a "Module=" or "Class=" line gives; "" for the others
    std::string path; // the file, resolved against the project's folder
};

// The forms, modules, classes and other components that the project file lists, in order;
// none for "" or a file that is not there (a project never saved). A project file that is
// there but can't be read raises its error.
std::vector<ProjectComponent> ProjectComponents(const std::string& projectFile);

// The name the project file gives the project (its "Name=" line, without the quotes); "" when
// it gives none (a .MAK) or when there is no file. Errors as ProjectComponents.
std::string ProjectName(const std::string& projectFile);

} // namespace core
