#pragma once

namespace commands {

// Enters the code-window commands in the add-in core's tool registry.
void RegisterTools();

} // namespace commands
