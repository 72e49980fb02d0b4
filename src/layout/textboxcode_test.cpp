#include "layout/textboxcode.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

TEST(TextBoxCodeTest, PlainControlsInVisitOrder) {
    TextBoxOptions options{true, false, false, true};
    const std::string code = TextBoxCode({{"txtA", -1}, {"lblB", -1}}, options);
    EXPECT_EQ(code, "Private Sub txtA_KeyDown(KeyCode As Integer, Shift As Integer)\r\n"
                    "   If KeyCode = 13 Then Sendkeys \"{TAB}\", True\r\n"
                    "End Sub\r\n"
                    "Private Sub txtA_LostFocus()\r\n"
                    "   txtA.Text = UCase$(txtA.Text)\r\n"
                    "End Sub\r\n"
                    "Private Sub lblB_KeyDown(KeyCode As Integer, Shift As Integer)\r\n"
                    "   If KeyCode = 13 Then Sendkeys \"{TAB}\", True\r\n"
                    "End Sub\r\n"
                    "Private Sub lblB_LostFocus()\r\n"
                    "   lblB.Text = UCase$(lblB.Text)\r\n"
                    "End Sub\r\n");
}

TEST(TextBoxCodeTest, OnlyTheFirstArrayElementGetsTheArrayForms) {
    TextBoxOptions options{false, true, true, false};
    const std::string code =
        TextBoxCode({{"txtQ", 2}, {"txtQ", 0}, {"optX", 1}, {"txtP", std::nullopt}}, options);
    EXPECT_EQ(code, "Private Sub txtQ_GotFocus(Index as Integer)\r\n"
                    "   txtQ(Index).SelStart = 0\r\n"
                    "   txtQ(Index).SelLength = Len(Trim$(txtQ(Index).Text))\r\n"
                    "End Sub\r\n"
                    "Private Sub txtQ_KeyPress(Index As Integer, KeyAscii As Integer)\r\n"
                    "   If KeyAscii = 13 Then KeyAscii = 0\r\n"
                    "End Sub\r\n"
                    "Private Sub txtP_GotFocus()\r\n"
                    "   txtP.SelStart = 0\r\n"
                    "   txtP.SelLength = Len(Trim$(txtP.Text))\r\n"
                    "End Sub\r\n"
                    "Private Sub txtP_KeyPress(KeyAscii As Integer)\r\n"
                    "   If KeyAscii = 13 Then KeyAscii = 0\r\n"
                    "End Sub\r\n");
    EXPECT_EQ(TextBoxCode({{std::nullopt, -1}}, options), "");
}

} // namespace
} // namespace layout
