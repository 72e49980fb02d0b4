#include "core/mainstate.h"

namespace core {

MainState& modMain() {
    static MainState state;
    return state;
}

} // namespace core
