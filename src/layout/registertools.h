#pragma once

namespace layout {

// Enters the form layout windows in the add-in core's tool registry.
void RegisterTools();

} // namespace layout
