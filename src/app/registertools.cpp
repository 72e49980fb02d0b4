/*
 * Gathers the registration of seven tool folders behind one call made at start-up; tools from
 * another folder stay unregistered until its call is added here.
 */
#include "app/registertools.h"

#include "clonegen/registertools.h"
#include "commands/registertools.h"
#include "designers/registertools.h"
#include "editor/registertools.h"
#include "layout/registertools.h"
#include "maintenance/registertools.h"
#include "xbase/registertools.h"

namespace app {

void RegisterTools() {
    commands::RegisterTools();
    maintenance::RegisterTools();
    clonegen::RegisterTools();
    layout::RegisterTools();
    designers::RegisterTools();
    editor::RegisterTools();
    xbase::RegisterTools();
}

} // namespace app
