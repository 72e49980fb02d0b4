#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clonegen {

// Menu splice.

enum class SpliceResult { Done, HasMenu, NoFormEnd };
// The target with the menu blocks placed before the End line closing its description and the
// procedures appended, one blank line before each, but none whose name the target has already
// (named in skipped when given); out is left empty unless Done.
SpliceResult SpliceMenu(std::string_view target, std::string_view menuBlocks,
                        std::string_view procs, std::string& out,
                        std::vector<std::string>* skipped = nullptr);

} // namespace clonegen
