// The code-text buttons end to end: the environment with the sample project, the tool bar,
// code selected in a code window, a click, the code read back.
#include "commands/codetext.h"

#include "core/hotbuttons.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "core/toolbarrules.h"
#include "core/toolregistry.h"
#include "ide/ui/instance.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/help.h"
#include "testsupport/addinfixture.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <optional>

namespace commands {
namespace {

namespace clipboard = platform::clipboard;
namespace dialogs = platform::dialogs;
namespace td = testsupport;

// Gives each test an open sample project with the add-in connected and its tool bar shown.
// Everything that reaches the expected texts is fixed beforehand: indent width, user name and
// date. The tests then select code, press a button by name and compare the shown code, the
// clipboard and the messages asked.
class CodeTextTest : public core::test::AddInTest {
protected:
    void SetUp() override {
        PrepareSample();
        core::SettingsState& s = core::Settings();
        s.gKeyPaste = "%EP";
        // Accounts for the steps of three blanks in the indented texts below; the sample itself is
        // indented by four.
        s.gTabSize = 3;
        s.gUserName = core::FixedName("Ann");
        // A fixed clock makes the heading of a commented block comparable word for word, as
        // 3/7/97.
        vbrt::Runtime().clock = [] { return vbrt::DateSerial(1997, 3, 7); };
        dialogs::Script().clear();

        // A fatal failure in a helper ends just that helper. The macro makes SetUp return as well,
        // before later steps use an environment that did not open.
        ASSERT_NO_FATAL_FAILURE(OpenSample());
        ConnectAddIn();
        ShowToolBar();
        RegisterCodeTextTools();
    }
    void TearDown() override { CloseEnvironment(); }

    // Leaves an empty selection at the start of the shown procedure, so a button has code in view
    // but nothing to work on.
    void SelectNothing(const std::string& procedure) {
        ide->Model().ShowCode(module, procedure);
        ide->Model().SetSelection(module, 0, 0);
    }
};

// The body of CenterOnScreen as the sample has it, which is what uncommenting must give back.
const std::string kBody = "    frm.Left = (Screen.Width - frm.Width) / 2\r\n"
                          "    frm.Top = (Screen.Height - frm.Height) / 2\r\n";

// Commenting and then uncommenting must restore the shown code exactly.
TEST_F(CodeTextTest, CommentAndUncommentTheSelectedLines) {
    // The selection runs from the first text to the end of the second, final line end included, so
    // it covers two whole lines.
    Select("CenterOnScreen", "    frm.Left",
           "/ 2\r\n    frm.Top = (Screen.Height - frm.Height) / 2\r\n");
    const std::string before = Shown();
    Press("tbComment");
    // The markers go after the four leading blanks, and the heading and closing lines take the
    // same indent.
    const std::string block = "    '** Commented on 3/7/97 by Ann **\r\n"
                              "    '* frm.Left = (Screen.Width - frm.Width) / 2\r\n"
                              "    '* frm.Top = (Screen.Height - frm.Height) / 2\r\n"
                              "    '** End of Block Commented **\r\n";
    // Searching with the lines on both sides proves that the block replaced the body with no stray
    // or blank line next to it.
    EXPECT_NE(Shown().find("Sub CenterOnScreen(frm As Form)\r\n" + block + "End Sub"),
              std::string::npos)
        << Shown();
    EXPECT_EQ(clipboard::GetText(), block);

    // The selection takes in the heading and closing lines, which must disappear with the markers.
    Select("CenterOnScreen", "    '** Commented", "Commented **\r\n");
    Press("tbUncomment");
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(clipboard::GetText(), kBody);
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(CodeTextTest, IndentTheSelectedProcedure) {
    // The selection stops before the line end of End Function, yet that line is complete and is
    // handled as a whole line.
    Select("ReadTextFile", "Function ReadTextFile", "End Function");
    Press("tbIndent", core::kLeftButton);
    const std::string indented = "Function ReadTextFile(ByVal FileName As String) As String\r\n"
                                 "   Dim f As Integer, s As String, l As String\r\n"
                                 "   f = FreeFile\r\n"
                                 "   Open FileName For Input As #f\r\n"
                                 "   Do While Not EOF(f)\r\n"
                                 "      Line Input #f, l\r\n"
                                 "      s = s & l & Chr$(13) & Chr$(10)\r\n"
                                 "   Loop\r\n"
                                 "   Close #f\r\n"
                                 "   ReadTextFile = s\r\n"
                                 "End Function";
    // The added line end checks that the one after the selection survived the paste.
    EXPECT_NE(Shown().find(indented + "\r\n"), std::string::npos) << Shown();
    EXPECT_EQ(clipboard::GetText(), indented);
}

TEST_F(CodeTextTest, IndentLeavesAPartlySelectedLastLineAsItStands) {
    // The selection breaks off in the middle of the Do While line.
    Select("ReadTextFile", "Function ReadTextFile", "Do While");
    Press("tbIndent", core::kLeftButton);
    // Open moves to three blanks, while Do While keeps its four and the line after the selection
    // keeps its eight.
    EXPECT_NE(Shown().find("   Open FileName For Input As #f\r\n"
                           "    Do While Not EOF(f)\r\n"
                           "        Line Input #f, l\r\n"),
              std::string::npos)
        << Shown();
    // The paste covers the whole lines, the last one kept as it stood.
    EXPECT_TRUE(clipboard::GetText().ends_with("#f\r\n    Do While Not EOF(f)"))
        << clipboard::GetText();
}

TEST_F(CodeTextTest, IndentChangesOnlyLeadingWhiteSpaceOfWholeLines) {
    const std::string greet = "Sub Greet()\r\n"
                              "MsgBox \"abc def ghi\"\r\n"
                              "If gSoundOn Then\r\n"
                              "Beep\r\n"
                              "  End If\r\n"
                              "  End Sub";
    // Appended last and without a final line end, so a selection can reach the very end of the
    // module.
    const std::string code = module->code.Text() + "\r\n" + greet;
    struct Case {
        const char* from;
        const char* to;
        // The first selection starts inside the MsgBox line, which therefore stays at the margin
        // while the lines after it are indented. The third ends after Beep, so the two lines below
        // keep their two blanks.
        const char* shown;
    } cases[] = {
        // From inside a string to the module's last line, which has no line end.
        {"def ghi", "  End Sub",
         "Sub Greet()\r\nMsgBox \"abc def ghi\"\r\n   If gSoundOn Then\r\n      Beep\r\n"
         "   End If\r\nEnd Sub"},
        // From after a line's leading blanks: that line is taken whole.
        {"End If", "  End Sub",
         "Sub Greet()\r\nMsgBox \"abc def ghi\"\r\nIf gSoundOn Then\r\nBeep\r\nEnd If\r\n"
         "End Sub"},
        {"Sub Greet", "Beep\r\n",
         "Sub Greet()\r\n   MsgBox \"abc def ghi\"\r\n   If gSoundOn Then\r\n      Beep\r\n"
         "  End If\r\n  End Sub"},
    };
    for (const Case& c : cases) {
        // Each case starts from the same unindented code, not from the previous result.
        module->code.SetText(code);
        Select("Greet", c.from, c.to);
        Press("tbIndent", core::kLeftButton);
        EXPECT_EQ(Shown(), c.shown) << c.from;
    }
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(CodeTextTest, CommentAboveAPropertyLetShowsTheBlockWithTheLet) {
    const auto cls = ide->Model().FindComponent("clsCounter");
    ASSERT_TRUE(cls);
    const std::string reset = "Public Sub Reset()\r\n    mValue = 0\r\nEnd Sub\r\n";
    const std::string let = "Public Property Let Value(ByVal nNew As Long)\r\n"
                            "    mValue = nNew\r\n"
                            "End Property\r\n";
    // Reset stands directly before the Let, so once it is commented out its lines become the
    // comment above the Let's header.
    const std::string code = cls->code.Text() + "\r\n" + reset + let;
    cls->code.SetText(code);
    // Selects in the class module rather than in the fixture's module. The end is searched from
    // the start position on, so an earlier match of the same text cannot be taken.
    auto select = [&](const std::string& from, const std::string& to) {
        const std::string shown = ide->Model().ShownText(cls);
        const size_t a = shown.find(from);
        const size_t b = shown.find(to, a);
        ASSERT_NE(a, std::string::npos) << from << " in " << shown;
        ASSERT_NE(b, std::string::npos) << to << " in " << shown;
        ide->Model().SetSelection(cls, a, b + to.size());
    };
    // Must come before the selection, whose offsets count from the start of the text now shown.
    ide->Model().ShowCode(cls, "Reset");
    select("Public Sub Reset", "End Sub\r\n");
    Press("tbComment");
    // The commented lines now stand above the Let's header: the window shows them with it, not
    // the Property Get of the same name.
    EXPECT_EQ(ide->Model().View(cls).kind, "Property Let");
    const std::string shown = ide->Model().ShownText(cls);
    EXPECT_TRUE(shown.starts_with("'** Commented on 3/7/97 by Ann **\r\n'* Public Sub Reset()"))
        << shown;
    EXPECT_TRUE(shown.ends_with(let)) << shown;

    // The view is now the one with the Let, and the commented block is found at its top.
    select("'** Commented", "Commented **\r\n");
    Press("tbUncomment");
    // Compares the whole module and not just the view, so a change outside the shown procedure
    // would be noticed too.
    EXPECT_EQ(cls->code.Text(), code);
}

TEST_F(CodeTextTest, ConcatenateAppendsTheSelectionToTheClipboard) {
    // A known start value shows that the selection is joined on with no separator: "A" and
    // "frm.Left" give "Afrm.Left".
    clipboard::SetText("A");
    Select("CenterOnScreen", "frm.Left", "frm.Left");
    Press("tbConcatenate", core::kLeftButton);
    EXPECT_EQ(clipboard::GetText(), "Afrm.Left");

    // With nothing selected the left button leaves the clipboard as it was.
    SelectNothing("CenterOnScreen");
    Press("tbConcatenate", core::kLeftButton);
    EXPECT_EQ(clipboard::GetText(), "Afrm.Left");

    // The right button empties the clipboard instead of adding to it.
    Press("tbConcatenate", core::kRightButton);
    EXPECT_EQ(clipboard::GetText(), "");
    EXPECT_NE(Shown().find(kBody), std::string::npos) << "nothing is pasted";
}

TEST_F(CodeTextTest, AnEmptySelectionIsReportedAndChangesNothing) {
    struct Case {
        const char* button;
        int mouse;
        const char* text;
        int flags;
        const char* title;
    };
    // Comment reports with the critical icon, the other two with an exclamation mark. The mouse
    // value is 0 for the two buttons whose handlers take no button.
    const Case cases[] = {
        {"tbComment", 0, "No text selected.", dialogs::vbCritical, "Comment Error"},
        {"tbUncomment", 0, "No text selected to uncomment!", dialogs::vbExclamation,
         "Nothing Selected"},
        {"tbIndent", core::kLeftButton, "No text selected to indent!", dialogs::vbExclamation,
         "Nothing Selected"},
    };
    for (const Case& c : cases) {
        SelectNothing("CenterOnScreen");
        const std::string before = Shown();
        dialogs::Script().clear();
        // The answer is queued before the press, since the message is asked during it. Clearing
        // the script first makes asked()[0] belong to this case.
        dialogs::Script().answer(dialogs::vbOK);
        Press(c.button, c.mouse);
        // Fatal on purpose: the next line reads the first entry and needs it to exist.
        ASSERT_EQ(dialogs::Script().asked().size(), 1u) << c.button;
        const dialogs::Asked& asked = dialogs::Script().asked()[0];
        EXPECT_EQ(asked.text, c.text);
        EXPECT_EQ(asked.flags, c.flags) << c.button;
        EXPECT_EQ(asked.title, c.title);
        EXPECT_EQ(Shown(), before) << c.button;
    }
}

TEST_F(CodeTextTest, CommentAndIndentWaitForTheConnection) {
    // Undoes the connection that SetUp made. Code is selected all the same, so an empty selection
    // cannot be the reason why nothing happens.
    core::modMain().gAddInEnabled = false;
    Select("CenterOnScreen", "    frm.Left", "/ 2\r\n");
    const std::string before = Shown();
    Press("tbComment");
    Press("tbIndent", core::kLeftButton);
    EXPECT_EQ(Shown(), before);
    // The buttons stay silent in this state; not even a message appears.
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(CodeTextTest, F1OnEachButtonShowsItsOwnHelpTopic) {
    vbrt::App().HelpFile = platform::fs::ProgramDir() + "\\MendWrit.hlp";
    core::frmHotButtons& bar = *core::HotButtons();
    struct Case {
        const char* button;
        int tab;
        long topic;
    };
    // tab is the page that holds the button. tbprint is not one of the code-text buttons and shows
    // that a neighbour keeps its own topic.
    const Case cases[] = {{"tbComment", core::kTabDesktop, 1201},
                          {"tbUncomment", core::kTabDesktop, 1202},
                          {"tbIndent", core::kTabDesktop, 1203},
                          {"tbConcatenate", core::kTabShortCut, 1204},
                          {"tbprint", core::kTabDesktop, 1200}};
    for (const Case& c : cases) {
        // The button's page is brought to the front first, so that the control can take the focus
        // and receive F1.
        bar.SSTab1->SetTab(c.tab);
        QWidget* control = td::Find(&bar, c.button);
        ASSERT_TRUE(control) << c.button;
        // Requests pile up over the loop, so each case compares with the count just before its own
        // key press.
        const size_t before = platform::help::Requests().size();
        td::Focus(control);
        td::Key(control, Qt::Key_F1);
        // Exactly one new request must come from the key, and the next line relies on it being the
        // last.
        ASSERT_EQ(platform::help::Requests().size(), before + 1) << c.button;
        EXPECT_EQ(platform::help::Requests().back().context, c.topic) << c.button;
    }
}

} // namespace
} // namespace commands
