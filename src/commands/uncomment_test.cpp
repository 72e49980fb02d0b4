/*
 * Checks the removal of comment marks on small selections, on the output of CommentBlock and on a
 * very long text. The expected strings spell out blanks and line ends, because keeping these
 * unchanged is part of what is checked.
 */
#include "commands/uncomment.h"

#include "commands/comment.h"

#include <gtest/gtest.h>

namespace commands {
namespace {

TEST(UncommentText, TakesOffMarksAndMarkerLines) {
    struct Case {
        const char* name;
        std::string selection;
        std::string expected;
    };
    // A few results follow from the order of the marks. In "'**Note this" the mark with a blank
    // does not fit, so "'*" goes and "*Note this" stays. In "'* '* y" the search stops after one
    // mark, leaving "'* y". A last line of just "'" becomes empty and has no line end, so it adds
    // nothing.
    const Case cases[] = {
        {"the four marks, tried in order", "'* a\r\n'*b\r\n' c\r\n'd\r\n", "a\r\nb\r\nc\r\nd\r\n"},
        {"leading blanks stay", "    '* a = 1\r\n    '*     b = 2\r\n",
         "    a = 1\r\n        b = 2\r\n"},
        {"only the first mark goes", "' x = 1 ' note\r\n'* '* y\r\n", "x = 1 ' note\r\n'* y\r\n"},
        {"code lines stay as they are", "a = 1\r\n  b = 2", "a = 1\r\n  b = 2"},
        {"an empty line stays once", "'a\r\n\r\n'b\r\n", "a\r\n\r\nb\r\n"},
        {"'** and a word leaves * and the word", "'**Note this\r\n", "*Note this\r\n"},
        {"a last line of one character", "'* a\r\n'", "a\r\n"},
        {"comment block header and footer go",
         "  '** Commented on 3/7/97 by Ann **\r\n"
         "  '* x\r\n  '** End of Block Commented **\r\n",
         "  x\r\n"},
        {"change markers of any case go",
         "'* Block Added by Ann on 03/07/1997\r\nx\r\n'* END OF BLOCK ADDED by Ann on "
         "03/07/1997\r\n'* block changed by Bo on 01/02/1997\r\n'* Block Deleted by Bo\r\n"
         "'*  End of Block Deleted by Bo\r\n",
         "x\r\n"},
        {"a comment without the star is no marker",
         "' End of block reading\n10 '* Block Added by\n",
         "End of block reading\n10 '* Block Added by\n"},
        {"a phrase elsewhere in a line is kept",
         "'* MsgBox \"End of Block reached\"\r\nx = \"Block Added by\"\r\n",
         "MsgBox \"End of Block reached\"\r\nx = \"Block Added by\"\r\n"},
        {"a code line beginning with a phrase is no marker", "End of Block\r\n",
         "End of Block\r\n"},
        {"a blank line with a mark", "  '\r\n", "  \r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UncommentText(c.selection), c.expected) << c.name;
    }
}

TEST(UncommentText, UndoesComment) {
    const std::string code = "    If x Then\r\n        MsgBox \"End of Block reached\"\r\n"
                             "\r\n    End If\r\n";
    // The round trip is not exact for the empty line: it comes back holding four blanks, the
    // indent of the block.
    const std::string block = CommentBlock(code, "Ann", vbrt::DateSerial(1997, 3, 7));
    EXPECT_EQ(UncommentText(block), "    If x Then\r\n        MsgBox \"End of Block reached\"\r\n"
                                    "    \r\n    End If\r\n");
}

TEST(UncommentText, HasNoLengthLimit) {
    std::string selection;
    std::string expected;
    // Each line has 12 characters, so the selection grows to 240,000, far more than a 16-bit
    // length can count.
    for (int i = 0; i < 20000; ++i) {
        selection += "  '* x = 1\r\n";
        expected += "  x = 1\r\n";
    }
    EXPECT_EQ(UncommentText(selection), expected);
}

} // namespace
} // namespace commands
