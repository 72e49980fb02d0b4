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

TEST(TextBoxCodeTest, ProceduresTheFormHasAreLeftOut) {
    // Only the code part's headers count: not a control's name, a comment or a string.
    const std::string form = "VERSION 4.00\r\nBegin VB.Form frmEntry\r\n"
                             "   Begin VB.TextBox txtName_KeyDown\r\n   End\r\nEnd\r\n"
                             "Attribute VB_Name = \"frmEntry\"\r\n"
                             "' Private Sub txtCity_GotFocus() was dropped\r\n"
                             "Private Sub TXTNAME_keypress(KeyAscii As Integer)\r\n"
                             "   KeyAscii = Asc(UCase$(Chr$(KeyAscii)))\r\nEnd Sub\r\n"
                             "Private Sub Form_Load()\r\n"
                             "   Caption = \"Sub txtCity_KeyDown\"\r\nEnd Sub\r\n";
    const std::set<std::string> existing = FormProcedureNames(form);
    EXPECT_EQ(existing, (std::set<std::string>{"TXTNAME_KEYPRESS", "FORM_LOAD"}));
    std::vector<std::string> skipped;
    const std::string code = TextBoxCode({{"txtName", -1}, {"txtCity", -1}},
                                         {true, true, true, false}, existing, &skipped);
    EXPECT_EQ(skipped, std::vector<std::string>{"txtName_KeyPress"});
    EXPECT_EQ(code.find("txtName_KeyPress"), std::string::npos);
    for (const char* kept :
         {"Sub txtName_KeyDown(", "Sub txtName_GotFocus(", "Sub txtCity_KeyDown(",
          "Sub txtCity_GotFocus(", "Sub txtCity_KeyPress("}) {
        EXPECT_NE(code.find(kept), std::string::npos) << kept;
    }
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
        platform::keys::SetInterpreter(hwnd, [this](const platform::keys::Stroke& s) {
            if (s.key == Qt::Key_S && saves) {
                env.SaveComponent(component); // File Save writes the form as it now is
                core::modMain().gActiveFormFile = "C:\\SAMPLE\\frmMain.frm";
            }
        });
    }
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

TEST_F(PasteTest, ASecondPasteLeavesOutTheProceduresTheFormHas) {
    Show("frmMain");
    Pick({"txtNotes"});
    const auto count = [this](const std::string& header) {
        const std::string code = component->code.Text();
        size_t n = 0;
        for (size_t at = code.find(header); at != std::string::npos;
             at = code.find(header, at + 1)) {
            ++n;
        }
        return n;
    };
    PasteTextBoxCode({true, false, true, false});
    EXPECT_TRUE(platform::dialogs::Script().asked().empty());
    platform::dialogs::Script().answer(platform::dialogs::vbOK);
    PasteTextBoxCode({true, true, true, false});
    EXPECT_EQ(count("Sub txtNotes_KeyDown("), 1u);
    EXPECT_EQ(count("Sub txtNotes_KeyPress("), 1u);
    EXPECT_EQ(count("Sub txtNotes_GotFocus("), 1u);
    const auto& asked = platform::dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Paste to Form");
    EXPECT_EQ(asked[0].text, "The form already has these procedures; they were not pasted "
                             "again:\ntxtNotes_KeyDown\ntxtNotes_KeyPress");

    // All there already: nothing goes in, and the message says why.
    const std::string before = component->code.Text();
    platform::dialogs::Script().answer(platform::dialogs::vbOK);
    PasteTextBoxCode({false, true, false, false});
    EXPECT_EQ(component->code.Text(), before);
    EXPECT_EQ(platform::dialogs::Script().asked().size(), 2u);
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
