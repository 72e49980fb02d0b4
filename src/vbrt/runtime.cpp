/*
 * Holds the runtime's settings and fills the date part from the locale. Runtime() hands out the
 * single module state, so ResetModuleStates also returns these settings to their defaults.
 */
#include "vbrt/runtime.h"

#include "vbrt/modulestate.h"

#include <langinfo.h>

#include <string>

namespace vbrt {

RuntimeState& Runtime() {
    return vbrt::ModuleState<RuntimeState>();
}

void ReadSystemDateSettings() {
    // D_FMT is e.g. "%m/%d/%y", "%d.%m.%Y" or "%Y-%m-%d".
    std::string fmt = nl_langinfo(D_FMT);
    std::string order;
    std::string separator;
    // Stops one short of the end, because a "%" needs a letter after it.
    for (std::size_t i = 0; i + 1 < fmt.size(); ++i) {
        if (fmt[i] != '%') {
            continue;
        }
        char c = fmt[i + 1];
        if (c == 'd' || c == 'e') {
            order += 'D';
        } else if (c == 'm') {
            order += 'M';
        } else if (c == 'y' || c == 'Y') {
            order += 'Y';
        } else if (c == 'D') {
            // "%D" stands for the whole of "%m/%d/%y".
            order = "MDY";
            separator = "/";
            break;
        }
        ++i;
        // The first character after a conversion is the separator: "." in "%d.%m.%Y".
        if (separator.empty() && i + 1 < fmt.size() && fmt[i + 1] != '%') {
            separator = fmt.substr(i + 1, 1);
        }
    }
    RuntimeState& s = Runtime();
    if (order == "DMY") {
        s.dateOrder = DateOrder::DMY;
    } else if (order == "YMD") {
        s.dateOrder = DateOrder::YMD;
    } else {
        // Any other order, or an incomplete one, falls back to MDY.
        s.dateOrder = DateOrder::MDY;
    }
    s.dateSeparator = separator.empty() ? "/" : separator;
}

} // namespace vbrt
