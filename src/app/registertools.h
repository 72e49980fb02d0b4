#pragma once

namespace app {

// Enters every folder's tools in the add-in core's tool registry, before the add-in connects.
void RegisterTools();

} // namespace app
