#pragma once

#include <functional>

namespace vbrt {

// Keeps a way back to the start value of every module-level state object that has been used.
void AddStateReset(std::function<void()> reset);

// Puts every module-level state object back to its start value (a fresh start of the program).
void ResetModuleStates();

// The one object of type T that a module keeps, built at first use.
template <class T> T& ModuleState() {
    static T state;
    static const bool known = (AddStateReset([] { state = T{}; }), true);
    (void)known;
    return state;
}

} // namespace vbrt
