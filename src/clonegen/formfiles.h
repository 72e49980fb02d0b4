#pragma once

#include "platform/dialogs.h"

#include <functional>
#include <string>

namespace clonegen {

// Adds a file to the project open in the environment.
using AddToProject = std::function<void(const std::string& path)>;

// Asks for a form file and clones it; the marks of a Copy Controls are emptied afterwards.
void PickFileToClone(const std::string& filter, const std::string& title,
                     platform::dialogs::CommonDialog& dialog, const AddToProject& add);
// Copies the form file under a new file name, internal name and caption, with its binary
// companion, and adds the copy to the project.
void CloneFileAs(const std::string& sFile, platform::dialogs::CommonDialog& dialog,
                 const AddToProject& add);

// Replaces the ".bk$" backup of a form file by a copy of it and, when the form has a binary
// companion, its ".bx$" backup by a copy of that; false (with a message) when that fails.
bool BackUpFormFile(const std::string& formFile, bool withCompanion, const std::string& title);

// Rewrites the form file without the event procedures of the marked controls; false with a
// message on failure, the file then as it was.
bool DeleteControlsProc(const std::string& formFile);

// Places the menu and the menu's procedures of the source form into the target form file;
// false with a message (or notice) on refusal or failure, the target then as it was.
bool PasteMenuIntoFile(const std::string& target, const std::string& source);

} // namespace clonegen
