#include "editor/registertools.h"

#include "core/toolregistry.h"
#include "editor/edit32.h"

namespace editor {

void RegisterTools() {
    core::RegisterTool("frmEdit32", [](int) { Editor().Show(); });
}

} // namespace editor
