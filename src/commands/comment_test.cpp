/*
 * Checks the exact text of a comment block, blanks and line ends included. The cases cover the
 * indent, the last line with and without CR LF, the date and user stamp, and long selections.
 * Dates are passed in, so the clock plays no part.
 */
#include "commands/comment.h"

#include "vbrt/runtime.h"

#include <gtest/gtest.h>

namespace commands {
namespace {

struct CommentCase {
    const char* name;
    std::string selection;
    std::string expected;
};

// Header and footer without indent; cases with an indented first line put the blanks in front
// themselves.
const std::string kHead = "'** Commented on 3/7/97 by Ann **\r\n";
vbrt::Date March7() {
    return vbrt::DateSerial(1997, 3, 7);
}
const std::string kFoot = "'** End of Block Commented **\r\n";

TEST(CommentBlock, WritesTheBlock) {
    const CommentCase cases[] = {
        {"further blanks kept beyond the first line's indent", "    a = 1\r\n        b = 2\r\n",
         "    " + kHead + "    '* a = 1\r\n    '*     b = 2\r\n    " + kFoot},
        {"a line with fewer blanks than the first goes right behind the mark", "      a\r\n  b\r\n",
         "      " + kHead + "      '* a\r\n      '* b\r\n      " + kFoot},
        {"last line without CR LF gets one before the footer", "a\r\nb",
         kHead + "'* a\r\n'* b\r\n" + kFoot},
        {"an empty line becomes the mark alone", "  a\r\n\r\n  b\r\n",
         "  " + kHead + "  '* a\r\n  '* \r\n  '* b\r\n  " + kFoot},
        {"trailing blanks stay before CR LF, go on a last line without one", "a  \r\nb  ",
         kHead + "'* a  \r\n'* b\r\n" + kFoot},
        {"a last line of one character", "x", kHead + "'* x\r\n" + kFoot},
        {"a blank-only line keeps its blanks beyond the indent", "  a\r\n     \r\n",
         "  " + kHead + "  '* a\r\n  '*    \r\n  " + kFoot},
        {"a lone LF is part of its line", "a\nb\r\n", kHead + "'* a\nb\r\n" + kFoot},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommentBlock(c.selection, "Ann", March7()), c.expected) << c.name;
    }
}

TEST(CommentBlock, StampsDateAndTrimmedUser) {
    EXPECT_EQ(
        CommentBlock("x\r\n", "  Ann Lee                     ", vbrt::DateSerial(1999, 12, 31)),
        "'** Commented on 12/31/99 by Ann Lee **\r\n'* x\r\n" + kFoot);
    EXPECT_EQ(CommentBlock("x\r\n", "", vbrt::DateSerial(2003, 1, 2)),
              "'** Commented on 1/2/03 by  **\r\n'* x\r\n" + kFoot);
    // The slash in "m/d/yy" stands for the runtime's date separator, so the header changes with
    // this setting.
    vbrt::Runtime().dateSeparator = ".";
    EXPECT_EQ(CommentBlock("x", "Ann", March7()),
              "'** Commented on 3.7.97 by Ann **\r\n'* x\r\n" + kFoot);
}

TEST(CommentBlock, HasNoLengthLimit) {
    std::string selection;
    std::string expected = "  " + kHead;
    for (int i = 0; i < 20000; ++i) {
        // Even lines set or match the indent of two. Odd lines have four blanks, so two remain
        // behind the mark's own blank.
        selection += (i % 2 ? "    y\r\n" : "  x\r\n");
        expected += (i % 2 ? "  '*   y\r\n" : "  '* x\r\n");
    }
    expected += "  " + kFoot;
    // 10000 lines of 5 characters and 10000 of 7 make 120000, well past the 16-bit range.
    ASSERT_GT(selection.size(), 65536u);
    EXPECT_EQ(CommentBlock(selection, "Ann", March7()), expected);
}

} // namespace
} // namespace commands
