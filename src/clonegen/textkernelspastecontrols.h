#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clonegen {

// Paste controls.

// A pasted control that the environment gave another name, its name taken on the form.
struct Renamed {
    std::string from, to;
};
// The copied procedures as they join the target form: those of a renamed control under its new
// name, none whose name the target's code (targetText, its form file) already has.
std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& renamed,
                         std::string_view targetText);

} // namespace clonegen
