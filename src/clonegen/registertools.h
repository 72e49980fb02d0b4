#pragma once

namespace clonegen {

// Enters the clone and generate tools in the core's tool registry.
void RegisterTools();

} // namespace clonegen
