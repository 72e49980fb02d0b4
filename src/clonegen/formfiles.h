#pragma once

#include "platform/dialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace clonegen {

// Adds a file to the project open in the environment.
using AddToProject = std::function<void(const std::string& path)>;

// Asks for a form file and clones it; the marks of a Copy Controls are emptied afterwards.
void PickFileToClone(const std::string& filter, const std::string& title,
                     platform::dialogs::CommonDialog& dialog, const AddToProject& add,
                     const std::string& projectFile);
// Copies the form file under a new file name, internal name and caption, with its binary
// companion, and adds the copy to the project (projectFile, whose names the new one must not
// take). A file that is replaced is asked about first and keeps its old text as its backup.
void CloneFileAs(const std::string& sFile, platform::dialogs::CommonDialog& dialog,
                 const AddToProject& add, const std::string& projectFile);

// The names of the project's forms, modules and classes; none for a project never saved (no
// file). A project file, or a file it lists, that is there but cannot be read raises its
// error.
std::vector<std::string> ProjectComponentNames(const std::string& projectFile);

// Replaces the ".bk$" backup of a form file by a copy of it and, when the form has a binary
// companion, its ".bx$" backup by a copy of that; false (with a message) when that fails.
bool BackUpFormFile(const std::string& formFile, bool withCompanion, const std::string& title);

// Rewrites the form file without the event procedures of the marked controls that it no
// longer holds; false with a message on failure, the file then as it was.
bool DeleteControlsProc(const std::string& formFile, std::vector<std::string>* dropped = nullptr);

// The target's text with the menu blocks and the menu's procedures of the source form, but none
// the target has already (named in skipped when given); false with a message (or notice) when
// it can't be done (no menu copied, the same file, a target that has a menu or is read-only).
bool BuildMenuPaste(const std::string& target, const std::string& source, std::string& out,
                    std::vector<std::string>* skipped = nullptr);
// Keeps the target's backup and replaces it by the text; false with a message on failure, the
// target then as it was.
bool WriteMenuPaste(const std::string& target, const std::string& text);
// Both steps.
bool PasteMenuIntoFile(const std::string& target, const std::string& source);

} // namespace clonegen
