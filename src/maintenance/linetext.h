#pragma once

#include <string_view>

namespace maintenance {

// Small tests on a line of code, shared by the line scanners.

// The text without the blanks at either end (tabs stay).
inline std::string_view TrimBlanks(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        return {};
    }
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

inline bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

inline bool Contains(std::string_view s, std::string_view p) {
    return s.find(p) != std::string_view::npos;
}

} // namespace maintenance
