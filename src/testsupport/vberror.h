#pragma once

#include "vbrt/error.h"

#include <functional>

namespace testsupport {

// The number of the error that f raises; 0 when it raises none.
inline int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vbrt::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace testsupport
