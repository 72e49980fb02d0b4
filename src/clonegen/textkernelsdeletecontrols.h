#pragma once

#include "clonegen/formengine.h"

#include <string>
#include <string_view>
#include <vector>

namespace clonegen {

// Delete controls.

// The form text without the event procedures of the marked controls that its description no
// longer holds, each with one blank line next to it; the names of the dropped procedures go to
// dropped when given.
std::string RemoveMarkedProcs(std::string_view formText, const Marks& marks,
                              std::vector<std::string>* dropped = nullptr);

} // namespace clonegen
