/*
 * Registers the name frmCloneGen with an action that shows the CloneGen form.
 */
#include "clonegen/registertools.h"

#include "clonegen/clonegenwindow.h"
#include "core/toolregistry.h"

namespace clonegen {

void RegisterTools() {
    core::RegisterTool("frmCloneGen", [](int) { CloneGen()->Show(); });
}

} // namespace clonegen
