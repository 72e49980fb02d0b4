#pragma once

namespace designers {

// Enters the code designers, the help-context-ID setter and the icon clipper in the add-in
// core's tool registry.
void RegisterTools();

} // namespace designers
