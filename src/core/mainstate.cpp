#include "core/mainstate.h"

#include "vbrt/modulestate.h"

namespace core {

MainState& modMain() {
    return vbrt::ModuleState<MainState>();
}

} // namespace core
