#pragma once

#include <string>
#include <string_view>

namespace commands {

// The clipboard's new text: what it held followed directly by what was copied, or what it
// held when nothing was copied.
std::string ConcatenateText(std::string_view kept, std::string_view copied);

} // namespace commands
