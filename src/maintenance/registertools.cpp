#include "maintenance/registertools.h"

#include "maintenance/errorcleanup.h"

namespace maintenance {

void RegisterTools() {
    RegisterErrorCleanupTools();
}

} // namespace maintenance
