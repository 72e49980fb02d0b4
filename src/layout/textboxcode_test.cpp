/*
 * Checks the generated event procedures as exact text, then runs the paste command against a
 * simulated design environment. The two plain tests pass targets straight to TextBoxCode, so the
 * order of targets and the choice of procedures show up in one string. The paste tests add a
 * foreign window that answers the save keys by filling in the active form's file name. Whether it
 * answers is switched by one flag, which decides between pasted code and the message.
 */
#include "layout/textboxcode.h"

#include "core/mainstate.h"
#include "core/settings.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "testsupport/layoutfixture.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

TEST(TextBoxCodeTest, PlainControlsInVisitOrder) {
    // The values follow the order of the fields: KeyDown and LostFocus on, GotFocus and KeyPress
    // off. An index of -1 counts as no array element, so both controls get the forms without an
    // Index argument.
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
    // txtQ(2) comes first and takes the array forms. txtQ(0) and optX(1) then get nothing, though
    // optX has another name, while txtP without an index still gets the plain forms.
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

// The environment's main window: its File Save keys report the form as saved.
class PasteTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        platform::events::UseManualClock(100, 0.25);
        core::Settings().gVBDesignName = "Microsoft Visual Basic [design]";
        core::Settings().gKeyFileSave = "%FS";
        hwnd = platform::windows::AddForeign("Sample - Microsoft Visual Basic [design]",
                                             "wndclass_desked_gsk");
        // The flag is read at each key stroke, not when the interpreter is set, so a test can
        // still clear it after SetUp has run.
        platform::keys::SetInterpreter(hwnd, [this](const platform::keys::Stroke& s) {
            if (s.key == Qt::Key_S && saves) {
                core::modMain().gActiveFormFile = "C:\\SAMPLE\\frmMain.frm";
            }
        });
    }
    // The interpreter holds a pointer to this fixture, so the window must not outlive the test.
    void TearDown() override { platform::windows::Remove(hwnd); }

    platform::windows::Hwnd hwnd = 0;
    bool saves = true;
};

TEST_F(PasteTest, InsertsTheCodeOnceTheFormIsSaved) {
    Show("frmMain");
    Pick({"txtNotes"});
    const std::string before = component->code.Text();
    PasteTextBoxCode({false, false, true, false});
    // Takes only what was added, which relies on the code being put behind the existing text.
    const std::string added = component->code.Text().substr(before.size());
    EXPECT_NE(added.find("Private Sub txtNotes_KeyPress(KeyAscii As Integer)"), std::string::npos)
        << added;
    EXPECT_EQ(added.find("GotFocus"), std::string::npos);
    EXPECT_FALSE(disk.exists("C:\\MENDWRIT\\tempcode.txt"));
    EXPECT_TRUE(platform::dialogs::Script().asked().empty());
}

TEST_F(PasteTest, WithoutASaveNothingIsPasted) {
    saves = false;
    Show("frmMain");
    Pick({"txtNotes"});
    const std::string before = component->code.Text();
    // The answer has to be queued before the call that brings up the message.
    platform::dialogs::Script().answer(platform::dialogs::vbOK);
    // Empty braces leave all four options at their default of true, so there is code to paste and
    // only the missing save holds it back.
    PasteTextBoxCode({});
    EXPECT_EQ(component->code.Text(), before);
    const auto& asked = platform::dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Code Not Pasted");
    EXPECT_EQ(asked[0].text,
              "Mendwright can't capture the filename of\nthe destination form, and "
              "the code can't\nbe pasted.  Please initiate the function\nagain.   \n");
}

} // namespace
} // namespace layout
