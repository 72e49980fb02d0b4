#pragma once

#include "vbrt/strings.h"

#include <string>
#include <string_view>

namespace ide {

// Small text helpers of the environment (ASCII letter case, blanks).
std::string Lower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// White space, blanks and tabs, trimmed (the language's Trim takes blanks only).
using vbrt::TrimWhite;
using vbrt::TrimWhiteStart;

// The file name part of a Windows or Linux path.
std::string BaseName(const std::string& path);
// The folder part, with its trailing separator ("C:\proj\"); "" when none.
std::string FolderOf(const std::string& path);
// A relative file name joined to the folder of a Windows path; absolute names stay.
std::string ResolveAgainst(const std::string& folderPath, const std::string& file);

} // namespace ide
