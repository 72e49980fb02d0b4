#pragma once

#include <string_view>

namespace commands {

// Walks a selection line by line: each line is handed over without its CR LF, with whether
// it had one. A last line without CR LF is handed over too, also when it is one character;
// nothing follows a final CR LF.
template <typename Fn> void ForEachLine(std::string_view text, Fn&& fn) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            fn(text.substr(start), false);
            return;
        }
        fn(text.substr(start, end - start), true);
        start = end + 2;
    }
}

} // namespace commands
