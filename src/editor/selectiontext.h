#pragma once

#include <string>
#include <string_view>

namespace editor {

// The editor's own line transforms; every line of the result ends in CR LF.

// Each line keeps its leading blanks, then "'" and the line trimmed of blanks.
std::string CommentEditorText(std::string_view text);
// A comment line (after blanks, "'" or the word "Rem") loses its comment mark; every line loses
// its trailing blanks.
std::string UncommentEditorText(std::string_view text);

} // namespace editor
