#pragma once

#include "ide/ui/menumodel.h"

#include <cstddef>
#include <string>

namespace ide {

// A selection in a text: the anchor stays where it began, the caret moves. Positions are byte
// offsets; a line ends in CR LF.
struct TextSelection {
    size_t anchor = 0;
    size_t caret = 0;
    size_t Start() const { return anchor < caret ? anchor : caret; }
    size_t Length() const { return anchor < caret ? caret - anchor : anchor - caret; }
    bool Empty() const { return anchor == caret; }
    bool operator==(const TextSelection&) const = default;
};

struct LineColumn {
    size_t line = 0;   // 0-based
    size_t column = 0; // 0-based, in bytes
};

LineColumn ToLineColumn(const std::string& text, size_t pos);
// The position of a line and column, clamped to the line's end and to the text's end; a line
// past the last stands for the end of the text.
size_t ToPosition(const std::string& text, size_t line, size_t column);
size_t LineCountOf(const std::string& text); // a text ending in CR LF has an empty last line

// What an editing key does to the text shown: replace [from, from + length) by insert (when
// replace is set), then select after.
struct TextEdit {
    bool handled = false;
    bool replace = false;
    size_t from = 0;
    size_t length = 0;
    std::string insert;
    TextSelection after;
};

// Typing, Backspace, Delete, Enter, Tab and the caret keys (arrows, Home, End, with Control
// to the start or end of the text, with Shift extending the selection).
TextEdit EditKey(const std::string& text, const TextSelection& selection, const Key& key);
// The edit that replaces the selection by text, the caret after it.
TextEdit ReplaceSelection(const TextSelection& selection, const std::string& text);

// The word at or just before the position (letters, digits and "_"); "" when none.
std::string WordAt(const std::string& text, size_t pos);

} // namespace ide
