/*
 * Binds the tool name to ConvertXBaseProc; the integer argument is ignored.
 */
#include "xbase/registertools.h"

#include "core/toolregistry.h"
#include "xbase/convertproc.h"

namespace xbase {

void RegisterTools() {
    core::RegisterTool("ConvertXBaseProc", [](int) { ConvertXBaseProc(); });
}

} // namespace xbase
