#pragma once

#include <string>

namespace core {

// False until the add-in has been connected; then refreshes gProjectFile from the active
// project (an error leaves it as it was) and returns true.
bool RefreshActiveProject();

// The active project's file name, or fallback when the environment cannot give it.
std::string ActiveProjectFileName(const std::string& fallback);

} // namespace core
