/*
 * Gathers the layout windows' own registrations behind a single call.
 */
#include "layout/registertools.h"

#include "layout/appertab.h"
#include "layout/taborderwindow.h"

namespace layout {

void RegisterTools() {
    RegisterApperTab();
    RegisterTabOrder();
}

} // namespace layout
