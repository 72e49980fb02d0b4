#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace editor {

// Where a search starts: the selection start, one further on when the caret still stands on
// the hit of the last search and this search repeats it.
size_t FindStart(size_t selStart, size_t lastFindPos, bool newSearch);

// The 0-based position of the hit. Down: the first occurrence at or after start. Up: the
// nearest occurrence that begins at start - 2 or before. Letter case counts only with
// matchCase. No wrap-around.
std::optional<size_t> FindInText(std::string_view text, std::string_view find, size_t start,
                                 bool matchCase, bool down);

} // namespace editor
