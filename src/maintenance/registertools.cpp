#include "maintenance/registertools.h"

#include "maintenance/changetools.h"

namespace maintenance {

void RegisterTools() {
    RegisterChangeTools();
}

} // namespace maintenance
