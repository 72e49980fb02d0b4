/*
 * Checks that removing the code of marked controls spares similar names and controls that are
 * still on the form.
 */
#include "clonegen/textkernelsdeletecontrols.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

TEST(CloneKernels, RemoveMarkedProcsKeepsOtherControls) {
    // The marks are passed in directly, so the test needs no engine state.
    const Marks marks{{"Command1", 0, 0}, {"Label1", 0, 0}, {"Text1", 0, 0}};
    // Text1 is an array of which one element stays.
    const char* form = "Begin VB.Form F\r\n"
                       "   Begin VB.TextBox Text1 \r\n"
                       "      Index           =   1\r\n"
                       "   End\r\n"
                       "End\r\n"
                       "Private Sub Command1_Click(Index As Integer)\r\n  a\r\nEnd Sub\r\n"
                       "Private Sub Command10_Click()\r\nEnd Sub\r\n"
                       "Sub DoCommand1()\r\nEnd Sub\r\n"
                       "Sub Command1_Helper()\r\nEnd Sub\r\n"
                       "Sub label1_DblClick()\r\n  b\r\n"
                       "Sub Text1_Change(Index As Integer)\r\nEnd Sub\r\n";
    // Command10_Click, DoCommand1 and Command1_Helper resemble a marked event procedure without
    // being one. The label1 procedure has no End line, so its removal ends at the next header,
    // which has to be kept.
    std::vector<std::string> dropped;
    EXPECT_EQ(RemoveMarkedProcs(form, marks, &dropped),
              "Begin VB.Form F\r\n"
              "   Begin VB.TextBox Text1 \r\n"
              "      Index           =   1\r\n"
              "   End\r\n"
              "End\r\n"
              "Private Sub Command10_Click()\r\nEnd Sub\r\n"
              "Sub DoCommand1()\r\nEnd Sub\r\n"
              "Sub Command1_Helper()\r\nEnd Sub\r\n"
              "Sub Text1_Change(Index As Integer)\r\nEnd Sub\r\n");
    // Names are reported in source order with the case of the source, although label1 matched the
    // mark Label1.
    EXPECT_EQ(dropped, (std::vector<std::string>{"Command1_Click", "label1_DblClick"}));
}

} // namespace
} // namespace clonegen
