#pragma once

#include <string>

namespace core {

// Whether two Windows paths name the same file: both resolved as the file layer resolves them
// (folders, "..", links), letter case ignored.
bool SamePath(const std::string& a, const std::string& b);

// True, after telling the user under the title, when the file is marked read-only.
bool RefuseReadOnly(const std::string& path, const std::string& title);

// Sends File Remove to the environment and tells whether it took that file out of the project.
// A different file taken out is added back at once.
bool RemoveFromProject(const std::string& path);

// Adds the file to the active project; false when that failed.
bool AddToProject(const std::string& path);

} // namespace core
