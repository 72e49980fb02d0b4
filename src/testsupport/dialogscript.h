#pragma once

#include "platform/dialogs.h"

#include <string>
#include <vector>

namespace testsupport {

// The titles of the dialogs asked so far, in order.
inline std::vector<std::string> AskedTitles() {
    std::vector<std::string> titles;
    for (const platform::dialogs::Asked& asked : platform::dialogs::Script().asked()) {
        titles.push_back(asked.title);
    }
    return titles;
}

} // namespace testsupport
