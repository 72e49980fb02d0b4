#pragma once

// Sample texts for the benchmarks.

#include <cstddef>
#include <string>
#include <string_view>

namespace bench {

// The unit repeated until the text holds size bytes, the last copy cut at size.
inline std::string RepeatToSize(std::string_view unit, std::size_t size) {
    std::string s;
    s.reserve(size + unit.size());
    while (s.size() < size) {
        s += unit;
    }
    s.resize(size);
    return s;
}

} // namespace bench
