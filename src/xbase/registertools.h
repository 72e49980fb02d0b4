#pragma once

namespace xbase {

// Enters the xBase converter in the add-in core's tool registry.
void RegisterTools();

} // namespace xbase
