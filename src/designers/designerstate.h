#pragma once

#include <string>

namespace designers {

// The code designers' shared module-level state.
struct DesignerState {
    std::string gGeneratedCode; // the last generated text, read by frmShowCode
};

DesignerState& modDesigners();

} // namespace designers
