#pragma once

#include "vbrt/date.h"

#include <string>
#include <string_view>

namespace commands {

// The comment block of a selection: a header stamped with the date ("m/d/yy") and the
// user's name (trimmed here), each line behind "'* " at the first line's indent keeping its
// further blanks, and the footer on a line of its own.
std::string CommentBlock(std::string_view selection, std::string_view userName, vbrt::Date date);

} // namespace commands
