/*
 * Works out what a key does to a text and its selection without changing either. EditKey returns a
 * TextEdit that tells the caller which range to replace, what to insert and where the caret and
 * anchor go; a key it does not take gives a default TextEdit. Positions are byte offsets, lines
 * and columns count from 0, and CR LF is treated as one step in moving and deleting. Moves are
 * built by Move and changes by ReplaceSelection.
 */
#include "ide/ui/textedit.h"

#include <Qt>

#include <algorithm>
#include <cctype>

namespace ide {

namespace {

size_t LineStart(const std::string& text, size_t pos) {
    // The search begins before pos, so a line feed at pos still belongs to the line it ends. At 0
    // there is nothing before, and pos - 1 would wrap around.
    size_t lf = pos == 0 ? std::string::npos : text.rfind('\n', pos - 1);
    return lf == std::string::npos ? 0 : lf + 1;
}

// The end of the line's text, before its CR LF (or lone LF).
size_t LineEnd(const std::string& text, size_t pos) {
    size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) {
        return text.size();
    }
    // When pos lies between CR and LF the LF itself is returned, so the result is never before
    // pos.
    return lf > 0 && text[lf - 1] == '\r' && lf - 1 >= pos ? lf - 1 : lf;
}

// The length of the line end at pos (2 for CR LF, 1 for LF), 0 when there is none.
size_t BreakAt(const std::string& text, size_t pos) {
    // A CR counts only together with its LF; a CR alone gives 0 and is passed like any other
    // character.
    if (pos < text.size() && text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        return 2;
    }
    return pos < text.size() && text[pos] == '\n' ? 1 : 0;
}

size_t BreakBefore(const std::string& text, size_t pos) {
    if (pos >= 2 && text[pos - 1] == '\n' && text[pos - 2] == '\r') {
        return 2;
    }
    return pos >= 1 && text[pos - 1] == '\n' ? 1 : 0;
}

bool WordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

TextEdit Move(size_t to, const TextSelection& sel, bool extend) {
    TextEdit e;
    e.handled = true;
    e.after.caret = to;
    // Extending leaves the anchor where it was, so the selection grows or shrinks at the caret;
    // otherwise both meet at the new position.
    e.after.anchor = extend ? sel.anchor : to;
    return e;
}

} // namespace

LineColumn ToLineColumn(const std::string& text, size_t pos) {
    pos = std::min(pos, text.size());
    LineColumn lc;
    lc.line = static_cast<size_t>(std::count(text.begin(), text.begin() + pos, '\n'));
    lc.column = pos - LineStart(text, pos);
    return lc;
}

size_t ToPosition(const std::string& text, size_t line, size_t column) {
    size_t start = 0;
    for (size_t i = 0; i < line; ++i) {
        size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            return text.size();
        }
        start = lf + 1;
    }
    return std::min(start + column, LineEnd(text, start));
}

size_t LineCountOf(const std::string& text) {
    // An empty text has one line, and a line feed at the end begins another, empty one.
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

TextEdit ReplaceSelection(const TextSelection& selection, const std::string& text) {
    TextEdit e;
    e.handled = true;
    e.replace = true;
    e.from = selection.Start();
    e.length = selection.Length();
    e.insert = text;
    // The caret ends up behind the inserted text with nothing selected.
    e.after.anchor = e.after.caret = e.from + text.size();
    return e;
}

TextEdit EditKey(const std::string& text, const TextSelection& selection, const Key& key) {
    TextSelection sel = selection;
    // A selection left over from a longer text is cut to this one before it is used as an index.
    sel.anchor = std::min(sel.anchor, text.size());
    sel.caret = std::min(sel.caret, text.size());
    size_t caret = sel.caret;
    bool extend = key.shift;
    if (key.alt) {
        return {};
    }
    switch (key.code) {
    case Qt::Key_Left:
        // Without Shift an existing selection only collapses to its left end, and the caret goes
        // no further; Right does the same at the other end.
        if (!extend && !sel.Empty()) {
            return Move(sel.Start(), sel, false);
        }
        // From position 4 of "ab\r\ncd" this goes to 2, over the whole line break. At 0 the step
        // is 0.
        return Move(caret -
                        (BreakBefore(text, caret) ? BreakBefore(text, caret) : (caret > 0 ? 1 : 0)),
                    sel, extend);
    case Qt::Key_Right:
        if (!extend && !sel.Empty()) {
            return Move(sel.Start() + sel.Length(), sel, false);
        }
        return Move(
            caret + (BreakAt(text, caret) ? BreakAt(text, caret) : (caret < text.size() ? 1 : 0)),
            sel, extend);
    case Qt::Key_Up:
    case Qt::Key_Down: {
        LineColumn lc = ToLineColumn(text, caret);
        if (key.code == Qt::Key_Up) {
            // Up on the first line goes to the start of the text, as Down on the last goes to its
            // end. In between, ToPosition shortens the column where the new line is shorter.
            return Move(lc.line == 0 ? 0 : ToPosition(text, lc.line - 1, lc.column), sel, extend);
        }
        if (lc.line + 1 >= LineCountOf(text)) {
            return Move(text.size(), sel, extend);
        }
        return Move(ToPosition(text, lc.line + 1, lc.column), sel, extend);
    }
    case Qt::Key_Home:
        return Move(key.ctrl ? 0 : LineStart(text, caret), sel, extend);
    case Qt::Key_End:
        return Move(key.ctrl ? text.size() : LineEnd(text, caret), sel, extend);
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        if (key.ctrl) {
            return {};
        }
        TextEdit e = ReplaceSelection(sel, "");
        // A selection is deleted as it is by either key. Without one the range is set to the
        // character or line break beside the caret; at the edge of the text it is empty, but the
        // key still counts as handled.
        if (sel.Empty()) {
            if (key.code == Qt::Key_Backspace) {
                size_t n = BreakBefore(text, caret) ? BreakBefore(text, caret) : (caret ? 1 : 0);
                e.from = caret - n;
                e.length = n;
            } else {
                size_t n =
                    BreakAt(text, caret) ? BreakAt(text, caret) : (caret < text.size() ? 1 : 0);
                e.from = caret;
                e.length = n;
            }
            e.after.anchor = e.after.caret = e.from;
        }
        return e;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key.ctrl) {
            return {};
        }
        return ReplaceSelection(sel, "\r\n");
    case Qt::Key_Tab: {
        if (key.ctrl) {
            return {};
        }
        size_t column = ToLineColumn(text, sel.Start()).column;
        // Fills up to the next multiple of 4, measured where the spaces go in: column 5 gets 3
        // spaces and column 8 gets 4, so there is always at least one.
        return ReplaceSelection(sel, std::string(4 - column % 4, ' '));
    }
    default:
        break;
    }
    // The cast lets characters above 0x7f pass where char is signed. Control characters and keys
    // held with Ctrl are left to the caller.
    if (!key.ctrl && key.text != 0 && static_cast<unsigned char>(key.text) >= 0x20 &&
        key.text != 0x7f) {
        return ReplaceSelection(sel, std::string(1, key.text));
    }
    return {};
}

std::string WordAt(const std::string& text, size_t pos) {
    pos = std::min(pos, text.size());
    size_t start = pos;
    // Looking both ways finds the word also when pos is just behind it: in "foo bar" position 3
    // gives "foo" and 4 gives "bar". With no word character on either side the result is empty.
    while (start > 0 && WordChar(text[start - 1])) {
        --start;
    }
    size_t end = pos;
    while (end < text.size() && WordChar(text[end])) {
        ++end;
    }
    return text.substr(start, end - start);
}

} // namespace ide
