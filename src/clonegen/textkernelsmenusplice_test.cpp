/*
 * Checks SpliceMenu on small form texts, comparing the whole output where placement matters and
 * only the result code for refused input. One out string is reused throughout, so later calls also
 * meet text left by earlier ones.
 */
#include "clonegen/textkernelsmenusplice.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

// The nested TextBox and its Font property block each have an end line of their own, so a splice
// at the first end found would put the menu in the wrong place.
const char* const kTarget = "Begin VB.Form F\r\n"
                            "   Begin VB.TextBox T\r\n"
                            "      BeginProperty Font\r\n"
                            "      EndProperty\r\n"
                            "   End\r\n"
                            "End\r\n"
                            "Attribute VB_Name = \"F\"\r\n"
                            "Sub T_Click()\r\n"
                            "End Sub\r\n";

TEST(CloneKernels, SpliceMenu) {
    std::string out;
    ASSERT_EQ(SpliceMenu(kTarget, "   Begin VB.Menu m\r\n   End\r\n",
                         "Sub m_Click()\r\nEnd Sub\r\n", out),
              SpliceResult::Done);
    EXPECT_EQ(out, "Begin VB.Form F\r\n"
                   "   Begin VB.TextBox T\r\n"
                   "      BeginProperty Font\r\n"
                   "      EndProperty\r\n"
                   "   End\r\n"
                   "   Begin VB.Menu m\r\n   End\r\n"
                   "End\r\n"
                   "Attribute VB_Name = \"F\"\r\n"
                   "Sub T_Click()\r\n"
                   "End Sub\r\n"
                   "\r\n"
                   "Sub m_Click()\r\nEnd Sub\r\n");
    // A procedure the target has already is not appended a second time.
    std::vector<std::string> skipped;
    ASSERT_EQ(SpliceMenu(kTarget, "   Begin VB.Menu T\r\n   End\r\n",
                         "Sub T_Click()\r\n  Beep\r\nEnd Sub\r\nSub m_Click()\r\nEnd Sub\r\n", out,
                         &skipped),
              SpliceResult::Done);
    // The target's own T_Click stays as it was: the offered version with Beep is left out, and
    // only m_Click follows after one blank line.
    EXPECT_EQ(out.substr(out.find("Sub T_Click")),
              "Sub T_Click()\r\nEnd Sub\r\n\r\nSub m_Click()\r\nEnd Sub\r\n");
    EXPECT_EQ(skipped, std::vector<std::string>{"T_Click"});
    // A menu text of blanks counts as empty. Had it been copied, the two spaces would stand before
    // the closing End and the comparison would fail.
    ASSERT_EQ(SpliceMenu(kTarget, "  ", "", out), SpliceResult::Done);
    EXPECT_EQ(out, kTarget);
    EXPECT_EQ(SpliceMenu("Begin VB.Form F\r\n  Begin VB.Menu x\r\n  End\r\nEnd\r\n", "", "", out),
              SpliceResult::HasMenu);
    // The call before left the whole target in out, so this shows that a refusal clears it.
    EXPECT_EQ(out, "");
    // An older file's menu has no library prefix.
    EXPECT_EQ(
        SpliceMenu("VERSION 2.00\nBegin Form F\n  Begin Menu mnuFile\n  End\nEnd\n", "", "", out),
        SpliceResult::HasMenu);
    // The form's block is never closed here, and the next input has no block at all; both give the
    // same result.
    EXPECT_EQ(SpliceMenu("Begin VB.Form F\r\n  Begin VB.Label L\r\n", "", "", out),
              SpliceResult::NoFormEnd);
    EXPECT_EQ(SpliceMenu("\x01\x02 binary\r\n", "", "", out), SpliceResult::NoFormEnd);
}

} // namespace
} // namespace clonegen
