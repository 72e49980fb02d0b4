#pragma once

namespace maintenance {

// Enters the code-maintenance tools in the add-in core's tool registry.
void RegisterTools();

} // namespace maintenance
