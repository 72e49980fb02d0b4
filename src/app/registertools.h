#pragma once

namespace app {

// Each folder of tools above the add-in core enters its tools in the core's tool registry
// (a RegisterTools function in its registertools.h; the build defines MW_<FOLDER>_TOOLS for
// each folder that has one).
void RegisterTools();

} // namespace app
