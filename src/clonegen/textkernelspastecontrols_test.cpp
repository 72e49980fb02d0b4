/*
 * Checks that copied event procedures follow a renamed control and that those the target already
 * has are left out.
 */
#include "clonegen/textkernelspastecontrols.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

TEST(CloneKernels, CodeForPaste) {
    const char* code = "Private Sub Text1_Change()\r\n    Text1.Tag = \"\"\r\nEnd Sub\r\n"
                       "Private Sub Command1_Click(Index As Integer)\r\nEnd Sub\r\n"
                       "\r\n";
    const char* target = "Begin VB.Form T\r\nEnd\r\n"
                         "Private Sub Command1_Click(Index As Integer)\r\n  Beep\r\nEnd Sub\r\n";
    // Text1_Change is renamed in its header only; its body still says Text1.Tag. Command1_Click
    // vanishes up to its End Sub, while the blank line after it is kept.
    EXPECT_EQ(CodeForPaste(code, {{"Text1", "Text2"}}, target),
              "Private Sub Text2_Change()\r\n    Text1.Tag = \"\"\r\nEnd Sub\r\n"
              "\r\n");
    EXPECT_EQ(CodeForPaste(code, {}, "Begin VB.Form T\r\nEnd\r\n"), code);
}

} // namespace
} // namespace clonegen
