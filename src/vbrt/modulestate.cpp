/*
 * Keeps reset functions in one list and runs them in the order they were added.
 */
#include "vbrt/modulestate.h"

#include <utility>
#include <vector>

namespace vbrt {

namespace {

std::vector<std::function<void()>>& Resets() {
    // Built at first call, so it exists before the first registration.
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void AddStateReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetModuleStates() {
    for (const auto& reset : Resets()) {
        reset();
    }
}

} // namespace vbrt
