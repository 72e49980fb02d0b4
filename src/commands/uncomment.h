#pragma once

#include <string>
#include <string_view>

namespace commands {

// Takes the first comment mark ("'* ", "'*", "' " or "'") off each line behind its blanks,
// and drops the comment block's header and footer and the change-marker lines. Empty lines
// stay; every line keeps its own CR LF.
std::string UncommentText(std::string_view selection);

} // namespace commands
