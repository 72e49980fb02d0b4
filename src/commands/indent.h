#pragma once

#include <string>
#include <string_view>

namespace commands {

// Re-indents code by its block structure, tabSize blanks a level. A selection that begins
// with a procedure header starts at column 0, any other at one level. Each line loses the
// blanks and tabs around it (tabs inside it stay); the result always ends in CR LF. With
// caseLabels a "Case" line ending in its colon counts as a label, as the editor has it.
std::string IndentCode(std::string_view text, int tabSize, bool caseLabels = false);

} // namespace commands
