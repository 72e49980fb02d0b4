#pragma once

#include <string>
#include <string_view>

namespace clonegen {

// Menu splice.

enum class SpliceResult { Done, HasMenu, NoFormEnd };
// The target with the menu blocks placed before the End line closing its description and the
// procedures appended; out is left empty unless Done.
SpliceResult SpliceMenu(std::string_view target, std::string_view menuBlocks,
                        std::string_view procs, std::string& out);

} // namespace clonegen
