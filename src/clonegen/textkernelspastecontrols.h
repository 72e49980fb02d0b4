#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clonegen {

// Paste controls.

// The names of the controls nested, at any depth, in the last block of that name of the form's
// description, in file order.
std::vector<std::string> NestedNames(std::string_view formText, std::string_view control);

// A pasted control that the environment gave another name, its name taken on the form.
struct Renamed {
    std::string from, to;
};
// The copied procedures as they join the target form: those of a renamed control under its new
// name, none whose name the target's code (targetText, its form file) already has.
std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& renamed,
                         std::string_view targetText);

} // namespace clonegen
