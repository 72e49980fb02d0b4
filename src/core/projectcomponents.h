#pragma once

// The component lines of a project file (.vbp, or a .MAK of bare file names).

#include <string>
#include <vector>

namespace core {

struct ProjectComponent {
    std::string key;  // the line's key in capitals ("FORM", "MODULE", ...); "" for a bare line
    std::string name; // the name a "Module=" or "Class=" line gives; "" for the others
    std::string path; // the file, relative ones taken from the project's folder
};

// The components the project file lists, in order; none for "" or a file that is not there
// (a project never saved). A project file that is there but can't be read raises its error.
std::vector<ProjectComponent> ProjectComponents(const std::string& projectFile);

// The name the project file gives the project (its "Name=" line, without the quotes); "" when
// it gives none (a .MAK) or when there is no file. Errors as ProjectComponents.
std::string ProjectName(const std::string& projectFile);

} // namespace core
