/*
 * Works out where a search begins and finds the next hit in either direction, without keeping
 * state of its own; callers pass in the last hit.
 */
#include "editor/findtext.h"

#include "vbrt/strings.h"

#include <string>

namespace editor {

size_t FindStart(size_t selStart, size_t lastFindPos, bool newSearch) {
    return selStart + (selStart == lastFindPos && !newSearch ? 1 : 0);
}

std::optional<size_t> FindInText(std::string_view text, std::string_view find, size_t start,
                                 bool matchCase, bool down) {
    if (find.empty()) {
        return std::nullopt;
    }
    // Hits in hay are returned as positions in text, which relies on UCase keeping the length.
    const std::string hay = matchCase ? std::string(text) : vbrt::UCase(text);
    const std::string needle = matchCase ? std::string(find) : vbrt::UCase(find);
    if (down) {
        if (start > hay.size()) {
            return std::nullopt;
        }
        const size_t p = hay.find(needle, start);
        return p == std::string::npos ? std::nullopt : std::optional<size_t>(p);
    }
    // 1-based positions start - 1 down to 1, that is 0-based start - 2 down to 0.
    if (start < 2) {
        return std::nullopt;
    }
    // The test comes before the decrement, so the unsigned q stops at 0 without wrapping. A start
    // of 5 tries 3, 2, 1 and 0.
    for (size_t q = start - 1; q-- > 0;) {
        if (hay.compare(q, needle.size(), needle) == 0) {
            return q;
        }
    }
    return std::nullopt;
}

} // namespace editor
