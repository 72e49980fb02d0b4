#pragma once

namespace maintenance {

// Enters the change report ("frmShowChanges"), the control structure analyzer
// ("frmIFAnalyzer") and the dead event cleanup ("DeadEventCleanup") in the tool registry.
void RegisterChangeTools();

} // namespace maintenance
