#include "registertools.h"

#ifdef MW_COMMANDS_TOOLS
#include "commands/registertools.h"
#endif
#ifdef MW_MAINTENANCE_TOOLS
#include "maintenance/registertools.h"
#endif
#ifdef MW_CLONEGEN_TOOLS
#include "clonegen/registertools.h"
#endif
#ifdef MW_LAYOUT_TOOLS
#include "layout/registertools.h"
#endif
#ifdef MW_DESIGNERS_TOOLS
#include "designers/registertools.h"
#endif
#ifdef MW_EDITOR_TOOLS
#include "editor/registertools.h"
#endif
#ifdef MW_XBASE_TOOLS
#include "xbase/registertools.h"
#endif

namespace app {

void RegisterTools() {
#ifdef MW_COMMANDS_TOOLS
    commands::RegisterTools();
#endif
#ifdef MW_MAINTENANCE_TOOLS
    maintenance::RegisterTools();
#endif
#ifdef MW_CLONEGEN_TOOLS
    clonegen::RegisterTools();
#endif
#ifdef MW_LAYOUT_TOOLS
    layout::RegisterTools();
#endif
#ifdef MW_DESIGNERS_TOOLS
    designers::RegisterTools();
#endif
#ifdef MW_EDITOR_TOOLS
    editor::RegisterTools();
#endif
#ifdef MW_XBASE_TOOLS
    xbase::RegisterTools();
#endif
}

} // namespace app
