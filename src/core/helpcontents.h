#pragma once

#include <string>

namespace core {

// The add-in's help file: MendWrit.hlp in the program's directory.
std::string HelpFilePath();
// Opens the help file's contents.
void ShowHelpContents();

} // namespace core
