#pragma once

#include "clonegen/formengine.h"

#include <string>
#include <string_view>
#include <vector>

namespace clonegen {

// Paste controls.

// The names of the controls nested, at any depth, in the last block of that name of the form's
// description, in file order.
std::vector<std::string> NestedNames(std::string_view formText, std::string_view control);

// A copied control that arrived on the target, and the name it has there.
struct Renamed {
    std::string from, to;
    bool operator==(const Renamed&) const = default;
};

// The copied controls that arrived on the target, with the controls nested in them: pasted are
// the controls selected on the target after the paste that were not selected before it. A
// pasted control that the target's description (targetText, its form file) holds is the
// copied one of its place, each copied control taken once; its nested controls pair with the
// copied ones in order when the target holds as many, and keep their names otherwise.
std::vector<Renamed> MatchPastedControls(const std::vector<CopiedControl>& copied,
                                         const std::vector<ControlObject>& pasted,
                                         std::string_view targetText);

// The copied procedures as they join the target form: only those of the controls that
// arrived, each under its control's name on the target, none whose name the target's code
// (targetText, its form file) already has (named in skipped when given), and one blank line
// before each.
std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& arrived,
                         std::string_view targetText, std::vector<std::string>* skipped = nullptr);

} // namespace clonegen
