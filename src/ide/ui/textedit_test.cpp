#include "ide/ui/textedit.h"

#include <Qt>
#include <gtest/gtest.h>

namespace {

using ide::Key;
using ide::TextSelection;

Key K(int code, bool shift = false, bool ctrl = false) {
    Key k;
    k.code = code;
    k.shift = shift;
    k.ctrl = ctrl;
    return k;
}

Key Char(char c) {
    Key k;
    k.code = std::toupper(static_cast<unsigned char>(c));
    k.text = c;
    return k;
}

// Applies a key to text with the selection [anchor, caret] and shows the result with "|" at
// the caret and "[" at an anchor apart from it.
std::string Apply(std::string text, size_t anchor, size_t caret, const Key& key) {
    ide::TextEdit e = ide::EditKey(text, {anchor, caret}, key);
    if (!e.handled) {
        return "unhandled";
    }
    if (e.replace) {
        text.replace(e.from, e.length, e.insert);
    }
    std::string shown;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == e.after.anchor && e.after.anchor != e.after.caret) {
            shown += '[';
        }
        if (i == e.after.caret) {
            shown += '|';
        }
        if (i < text.size()) {
            shown += text[i];
        }
    }
    return shown;
}

TEST(TextEdit, KeysOnCrLfText) {
    const std::string t = "ab\r\ncde\r\nf";
    struct Case {
        size_t anchor, caret;
        Key key;
        const char* want;
    } cases[] = {
        {0, 0, Char('x'), "x|ab\r\ncde\r\nf"},
        {1, 6, Char('x'), "ax|e\r\nf"},             // typing replaces the selection
        {4, 4, K(Qt::Key_Left), "ab|\r\ncde\r\nf"}, // a line end is one step
        {2, 2, K(Qt::Key_Right), "ab\r\n|cde\r\nf"},
        {4, 4, K(Qt::Key_Backspace), "ab|cde\r\nf"}, // joins the lines
        {2, 2, K(Qt::Key_Delete), "ab|cde\r\nf"},
        {6, 6, K(Qt::Key_Up), "ab|\r\ncde\r\nf"},          // column kept, clamped
        {1, 1, K(Qt::Key_Down, true), "a[b\r\nc|de\r\nf"}, // Shift extends
        {5, 5, K(Qt::Key_Home), "ab\r\n|cde\r\nf"},
        {5, 5, K(Qt::Key_End), "ab\r\ncde|\r\nf"},
        {5, 5, K(Qt::Key_Home, false, true), "|ab\r\ncde\r\nf"},
        {0, 0, K(Qt::Key_End, true, true), "[ab\r\ncde\r\nf|"}, // select all the text shown
        {1, 1, K(Qt::Key_Return), "a\r\n|b\r\ncde\r\nf"},
        {1, 1, K(Qt::Key_Tab), "a   |b\r\ncde\r\nf"},
        {9, 9, K(Qt::Key_Down), "ab\r\ncde\r\nf|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Apply(t, c.anchor, c.caret, c.key), c.want) << c.anchor << "," << c.caret;
    }
    EXPECT_EQ(Apply(t, 0, 0, K(Qt::Key_F2, true, true)), "unhandled");
}

TEST(TextEdit, LinesColumnsAndWords) {
    const std::string t = "Dim x\r\nx = y_1 + 2\r\n";
    EXPECT_EQ(ide::LineCountOf(t), 3u);
    EXPECT_EQ(ide::ToPosition(t, 1, 4), 11u);
    EXPECT_EQ(ide::ToPosition(t, 0, 99), 5u);      // clamped to the line
    EXPECT_EQ(ide::ToPosition(t, 5, 0), t.size()); // past the last line: the end
    EXPECT_EQ(ide::ToLineColumn(t, 11).line, 1u);
    EXPECT_EQ(ide::ToLineColumn(t, 11).column, 4u);
    EXPECT_EQ(ide::WordAt(t, 12), "y_1");
    EXPECT_EQ(ide::WordAt(t, 14), "y_1"); // just after the word
    EXPECT_EQ(ide::WordAt(t, 15), "");
}

} // namespace
