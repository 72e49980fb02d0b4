/*
 * Registers the maintenance tools, error cleanup first and then change tools.
 */
#include "maintenance/registertools.h"

#include "maintenance/changetools.h"
#include "maintenance/errorcleanup.h"

namespace maintenance {

void RegisterTools() {
    RegisterErrorCleanupTools();
    RegisterChangeTools();
}

} // namespace maintenance
