/*
 * Ties each tool name to its action: two tools show their window, the third runs the cleanup at
 * once, and none uses the int it is passed.
 */
#include "maintenance/changetools.h"

#include "core/toolregistry.h"
#include "maintenance/deadeventcleanup.h"
#include "maintenance/ifanalyzer.h"
#include "maintenance/showchanges.h"
#include "platform/forms/formref.h"

namespace maintenance {

void RegisterChangeTools() {
    core::RegisterTool("frmShowChanges", [](int) { ShowChangesWindow()->Show(); });
    core::RegisterTool("frmIFAnalyzer", [](int) { IFAnalyzerWindow()->Show(); });
    core::RegisterTool("DeadEventCleanup", [](int) { DeleteDeadEventsProc(); });
}

} // namespace maintenance
