// The palette end to end: the environment with the sample project, code selected in a code
// window, a click on the palette, the code read back.
#include "maintenance/errorcleanup.h"

#include "core/hotbuttons.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "core/toolregistry.h"
#include "ide/ui/instance.h"
#include "maintenance/registertools.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/help.h"
#include "platform/windows.h"
#include "testsupport/addinfixture.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace maintenance {
namespace {

namespace clipboard = platform::clipboard;
namespace dialogs = platform::dialogs;
namespace td = testsupport;

// Starts the environment with the sample project, connects the add-in and opens the palette for
// each test, so a test just places a selection, presses a button and reads the code back. Tests
// share no window, as TearDown closes both.
class ErrorCleanupTest : public core::test::AddInTest {
protected:
    void SetUp() override {
        PrepareSample();
        core::SettingsState& s = core::Settings();
        // In SendKeys notation the percent sign is Alt, so these are Alt+E and then P.
        s.gKeyPaste = "%EP";
        s.gUserName = core::FixedName("Ann");
        // A fixed clock and user name make the marker lines predictable, so they can be compared
        // letter by letter.
        vbrt::Runtime().clock = [] { return vbrt::DateSerial(1997, 3, 7); };
        // Clears answers and recorded questions, since some tests assert that no message was asked
        // for.
        dialogs::Script().clear();
        // The module has to be extended on the disk before OpenSample reads it; later changes to
        // the file would not reach the open project.
        if (!extraCode.empty()) {
            const std::string path = "C:\\SAMPLE\\modMain.bas";
            disk.write(path, disk.read(path) + extraCode);
        }

        // A fatal failure inside a helper ends just that helper, so this stops SetUp as well when
        // the sample cannot be opened.
        ASSERT_NO_FATAL_FAILURE(OpenSample());
        ConnectAddIn();
        ShowToolBar();
        RegisterTools();
        ASSERT_TRUE(core::RunTool("frmErrorCleanup"));
        // Points at the shared window without owning it, and is good until that window is
        // unloaded.
        palette = &*ErrorCleanup();
    }
    void TearDown() override {
        // The palette goes first, while the environment it works on still exists.
        ErrorCleanup().Unload();
        CloseEnvironment();
    }

    // Shows the procedure, or the declarations for "", and puts an empty selection in front of the
    // given text. The copy keys then bring nothing, which is the state that starts the second try
    // of the trap commands and the refusals of the marker commands.
    void Caret(const std::string& procedure, const std::string& before) {
        ide->Model().ShowCode(module, procedure);
        const size_t a = Shown().find(before);
        ASSERT_NE(a, std::string::npos) << before;
        ide->Model().SetSelection(module, a, a);
    }

    // Qualified because this shorter form hides the inherited one, which takes the window as well.
    void Press(const char* button) { AddInTest::Press(palette, button); }

    // Set by SetUp once the palette is open.
    frmErrorCleanup* palette = nullptr;
    std::string extraCode; // appended to modMain before the project opens
};

// The sample's procedure as it stands before a command changes it; the expected texts take their
// unchanged part from it.
const std::string kCenter = "Sub CenterOnScreen(frm As Form)\r\n"
                            "    frm.Left = (Screen.Width - frm.Width) / 2\r\n"
                            "    frm.Top = (Screen.Height - frm.Height) / 2\r\n"
                            "End Sub\r\n";

TEST_F(ErrorCleanupTest, OpensAtTheBottomRightWithItsDesign) {
    const auto& screen = platform::windows::Screen();
    EXPECT_EQ(palette->Caption(), "Mendwright Err Handling & Cleanup");
    // 3885 and 3540 are the size given in the constructor, so the lower right corners of window
    // and screen meet.
    EXPECT_DOUBLE_EQ(palette->Left(), screen.Width() - 3885.0);
    EXPECT_DOUBLE_EQ(palette->Top(), screen.Height() - 3540.0);
    EXPECT_TRUE(core::IsFormLoaded("frmErrorCleanup"));
    EXPECT_TRUE(palette->rbMendwrightBlocked->Value());
    EXPECT_FALSE(palette->rbAllComments->Value());
    EXPECT_FALSE(palette->lblToolTips->Visible());

    // A tip shows over a button or option and goes over the background or the strip.
    td::MouseMove(palette->pbShowChanges);
    EXPECT_TRUE(palette->lblToolTips->Visible());
    EXPECT_EQ(palette->lblToolTips->Caption(), "Display form for viewing && printing changes");
    td::MouseMove(palette->rbAllComments);
    EXPECT_EQ(palette->lblToolTips->Caption(), "Delete all commented blocks of code ");
    // A frame has no mouse handler of its own, so crossing it leaves the last tip standing; the
    // strip hides itself.
    td::MouseMove(palette->SSFrame7);
    EXPECT_TRUE(palette->lblToolTips->Visible());
    td::MouseMove(palette->lblToolTips);
    EXPECT_FALSE(palette->lblToolTips->Visible());
    td::MouseMove(palette->pbRemove);
    // The point 30, 3000 is bare background: left of the first column, which starts at 45, and
    // below the button row, which ends at 2985.
    td::MouseMove(palette->ClientArea(), 0, 0, 30, 3000);
    EXPECT_FALSE(palette->lblToolTips->Visible());

    // Opening it again brings the same window forward.
    core::RunTool("frmErrorCleanup");
    // Comparing addresses shows that running the tool again made no second window.
    EXPECT_EQ(&*ErrorCleanup(), palette);

    // Closing by the box has to pass through Form_QueryUnload, which takes the name out of the
    // list of loaded forms.
    td::CloseBox(palette);
    EXPECT_FALSE(core::IsFormLoaded("frmErrorCleanup"));
}

TEST_F(ErrorCleanupTest, StayOnTopAlternatesAndKeepsTheToolBarOnTop) {
    const auto bar = core::HotButtons()->hWnd();
    // The third round shows that the state really alternates and does not stick after one cycle.
    for (bool onTop : {true, false, true}) {
        Press("pbStayOnTop");
        // The caption names what the next click will do, so it reads "Set Not On Top" while the
        // palette is on top.
        EXPECT_EQ(palette->pbStayOnTop->Caption(), onTop ? "Set Not On Top" : "Set Stay On Top");
        EXPECT_EQ(platform::windows::IsTopmost(palette->hWnd()), onTop);
        EXPECT_TRUE(platform::windows::IsTopmost(bar));
        // The tool bar stands in front of the palette.
        const std::vector<platform::windows::Hwnd> order = platform::windows::ScreenOrder();
        // A lower index is nearer the front. The tool bar must keep its place also in the round
        // where both windows are topmost.
        EXPECT_LT(std::find(order.begin(), order.end(), bar) - order.begin(),
                  std::find(order.begin(), order.end(), palette->hWnd()) - order.begin())
            << onTop;
    }
}

TEST_F(ErrorCleanupTest, HelpOpensThePaletteTopic) {
    vbrt::App().HelpFile = "C:\\MENDWRIT\\MendWrit.hlp";
    // The help button sends F1 to the active window, so the palette must be active for its topic
    // to be asked for.
    platform::windows::Activate(palette->hWnd());
    Press("SSCommand2");
    ASSERT_FALSE(platform::help::Requests().empty());
    EXPECT_EQ(platform::help::Requests().back().file, "C:\\MENDWRIT\\MendWrit.hlp");
    EXPECT_EQ(platform::help::Requests().back().context, 1300);
}

TEST_F(ErrorCleanupTest, TrapTheWholeProcedureAndTakeItOutAgain) {
    // With no selection the command falls back on the whole procedure, which includes the comment
    // above it and the blank line below, as the clipboard check shows.
    Caret("CenterOnScreen", "    frm.Left");
    Press("pbSubErrorTrapping");
    const std::string trapped = "Sub CenterOnScreen(frm As Form)\r\n"
                                "\r\n"
                                "   On Error GoTo ErrH_CenterOnScreen\r\n"
                                "\r\n"
                                "    frm.Left = (Screen.Width - frm.Width) / 2\r\n"
                                "    frm.Top = (Screen.Height - frm.Height) / 2\r\n"
                                "   Exit Sub\r\n"
                                "\r\n"
                                "ErrH_CenterOnScreen:\r\n"
                                "   ErrHandler Err, Error, \"CenterOnScreen\", \"\"\r\n"
                                "   Exit Sub\r\n"
                                "   ' In debugging set next statement on the Resume, press F8\r\n"
                                "   ' to isolate the failing line in a large procedure \r\n"
                                "   Resume \r\n"
                                "End Sub\r\n";
    EXPECT_NE(Shown().find(trapped), std::string::npos) << Shown();
    // The blank line after End Sub that the procedure's selection holds stays.
    EXPECT_EQ(clipboard::GetText(),
              "' Puts a form in the middle of the screen.\r\n" + trapped + "\r\n");

    Caret("CenterOnScreen", "    frm.Left");
    Press("pbRemove");
    // Removal is not an exact undo. The On Error line goes and its two blank lines stay; the code
    // from the label to Resume goes, and the Exit Sub before it stays with its blank line.
    EXPECT_NE(Shown().find("Sub CenterOnScreen(frm As Form)\r\n\r\n\r\n"
                           "    frm.Left = (Screen.Width - frm.Width) / 2\r\n"
                           "    frm.Top = (Screen.Height - frm.Height) / 2\r\n"
                           "   Exit Sub\r\n\r\nEnd Sub\r\n"),
              std::string::npos)
        << Shown();
    // Neither the trap nor its removal had a reason to show a message.
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(ErrorCleanupTest, ModuleHandlerAndAdditionPasteAtTheCaret) {
    // The caret stands among the declarations, so the handler lands at module level. It is looked
    // for in the text of the whole module, not in the shown procedure.
    Caret("", "Global gSpeed");
    Press("pbDefaultErrHandler");
    EXPECT_NE(ide->Model().CodeText(module).find(
                  "Sub ErrHandler(pErr, pError, pProcName As string, pPN2 As String)\r\n"),
              std::string::npos);

    Caret("CenterOnScreen", "    frm.Top");
    Press("pbBlockanAdd");
    // The two empty lines between the markers are the place for the new code. The block ends with
    // a line break, so frm.Top still starts its own line.
    EXPECT_NE(Shown().find("'* Block Added by Ann on 03/07/1997\r\n\r\n\r\n"
                           "'* End of Block Added by Ann on 03/07/1997\r\n    frm.Top"),
              std::string::npos)
        << Shown();
}

TEST_F(ErrorCleanupTest, AdditionKeepsTheSelectedCodeAndGoesBeforeItsFirstLine) {
    // The selection begins in the middle of one line and ends in the middle of the next. The block
    // must still go above the first of them, and both must come through uncut.
    Select("CenterOnScreen", "Left = ", "frm.Top");
    Press("pbBlockanAdd");
    EXPECT_NE(Shown().find("Sub CenterOnScreen(frm As Form)\r\n"
                           "'* Block Added by Ann on 03/07/1997\r\n\r\n\r\n"
                           "'* End of Block Added by Ann on 03/07/1997\r\n" +
                           kCenter.substr(kCenter.find("    frm.Left"))),
              std::string::npos)
        << Shown();
    // The clipboard now holds the block and not the copied selection, which was needed just to
    // learn that there was one.
    EXPECT_EQ(clipboard::GetText(), "'* Block Added by Ann on 03/07/1997\r\n\r\n\r\n"
                                    "'* End of Block Added by Ann on 03/07/1997\r\n");
}

TEST_F(ErrorCleanupTest, TrapIsRefusedWithoutAHeaderAndPastedOnlyOnce) {
    struct Case {
        const char* procedure;
        // The field to doubles as a switch: when it is empty the test sets a caret at from,
        // otherwise it selects from one text to the other.
        const char* from; // the selection, or the caret when to is empty
        const char* to;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        // The caret in the declarations: the fallback selects them, no procedure.
        {"", "Global gSpeed", "", "Entire Procedure must be selected!", "Proc Not Selected"},
        // The body alone.
        {"CenterOnScreen", "    frm.Left", "/ 2\r\n", "Entire Procedure must be selected!",
         "Proc Not Selected"},
    };
    for (const Case& c : cases) {
        if (std::string(c.to).empty()) {
            Caret(c.procedure, c.from);
        } else {
            Select(c.procedure, c.from, c.to);
        }
        // The whole module is compared, so a paste that landed in another procedure would be
        // noticed too.
        const std::string code = ide->Model().CodeText(module);
        dialogs::Script().clear();
        // The message box takes its reply from the script, so the answer must be waiting before
        // the button is pressed.
        dialogs::Script().answer(dialogs::vbOK);
        Press("pbSubErrorTrapping");
        ASSERT_EQ(dialogs::Script().asked().size(), 1u) << c.from;
        EXPECT_EQ(dialogs::Script().asked()[0].text, c.text);
        // 64 is the value of vbInformation in Visual Basic; the number is spelled out so that the
        // constant is checked as well.
        EXPECT_EQ(dialogs::Script().asked()[0].flags, 64);
        EXPECT_EQ(dialogs::Script().asked()[0].title, c.title);
        EXPECT_EQ(ide->Model().CodeText(module), code) << c.from;
    }

    // A second paste leaves the trapped procedure as it is.
    dialogs::Script().clear();
    Caret("CenterOnScreen", "    frm.Left");
    Press("pbSubErrorTrapping");
    ASSERT_NE(Shown().find("ErrH_CenterOnScreen:"), std::string::npos);
    const std::string trapped = ide->Model().CodeText(module);
    // Queued after the first paste, which asks nothing, so it is there for the refusal that
    // follows.
    dialogs::Script().answer(dialogs::vbOK);
    // The paste has moved the caret, so it is set again. The second try then copies the whole
    // trapped procedure, and its name can appear in the message.
    Caret("CenterOnScreen", "    frm.Left");
    Press("pbSubErrorTrapping");
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].text,
              "Error handling has already been pasted in CenterOnScreen!");
    EXPECT_EQ(dialogs::Script().asked()[0].flags, 64);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Already Pasted");
    EXPECT_EQ(ide->Model().CodeText(module), trapped);
}

TEST_F(ErrorCleanupTest, MarkAChangeAndADeletionThenUnblock) {
    // The selection takes in the line break, so the end marker starts on a line of its own.
    Select("CenterOnScreen", "    frm.Left", "/ 2\r\n");
    Press("pbChangeBlock");
    EXPECT_NE(Shown().find("\r\n'* Block Changed by Ann on 03/07/1997\r\n"
                           "    frm.Left = (Screen.Width - frm.Width) / 2\r\n"
                           "'* End of Block Changed by Ann on 03/07/1997\r\n\r\n"),
              std::string::npos)
        << Shown();

    Select("CenterOnScreen", "    frm.Top", "/ 2\r\n");
    Press("pbCommentDeletion");
    // The deleted line is kept behind "'*" with its indentation, so it can still be read in the
    // listing.
    EXPECT_NE(Shown().find("'* Block Deleted by Ann on 03/07/1997\r\n"
                           "'*     frm.Top = (Screen.Height - frm.Height) / 2\r\n"
                           "'* End of Block Deleted by Ann on 03/07/1997\r\n"),
              std::string::npos)
        << Shown();

    // One selection spans both blocks. Unblocking keeps the changed line for frm.Left and drops
    // the commented line for frm.Top along with its markers; it does not bring deleted code back.
    Select("CenterOnScreen", "Sub CenterOnScreen", "End Sub\r\n");
    Press("SSCommand3");
    EXPECT_NE(Shown().find("Sub CenterOnScreen(frm As Form)\r\n\r\n"
                           "    frm.Left = (Screen.Width - frm.Width) / 2\r\n\r\n"
                           "End Sub\r\n"),
              std::string::npos)
        << Shown();
    EXPECT_EQ(Shown().find("'*"), std::string::npos);
}

TEST_F(ErrorCleanupTest, DeleteCommentsByTheChosenOption) {
    Select("CenterOnScreen", "' Puts", "screen.\r\n");
    Press("pbDeleteCommentedCode");
    EXPECT_NE(Shown().find("' Puts"), std::string::npos) << "an ordinary comment stays";

    // Selected again because the paste before it used up the first selection.
    Select("CenterOnScreen", "' Puts", "screen.\r\n");
    td::Click(palette->rbAllComments);
    // Clicking one option must clear the other, since both stand in the same frame.
    EXPECT_FALSE(palette->rbMendwrightBlocked->Value());
    Press("pbDeleteCommentedCode");
    EXPECT_EQ(Shown().find("' Puts"), std::string::npos) << Shown();
    // Position 0 shows that the comment's line break went with it and no empty line is left on
    // top.
    EXPECT_EQ(Shown().find("Sub CenterOnScreen"), 0u) << Shown();
    EXPECT_EQ(clipboard::GetText(), "");
}

TEST_F(ErrorCleanupTest, NothingSelectedShowsItsMessageAndChangesNothing) {
    struct Case {
        const char* button;
        const char* text;
        long flags;
        const char* title;
    };
    // pbBlockanAdd is not in the table because it also works without a selection, and the two trap
    // buttons are not because they try the whole procedure first.
    for (const Case& c : {
             Case{"pbChangeBlock", "No change text selected!", 48, "No Action"},
             Case{"pbCommentDeletion", "No deletion text selected!", 48, "No Action"},
             Case{"SSCommand3", "No text selected to unblock!", 48, "No Action"},
             Case{"pbDeleteCommentedCode", "No text selected to delete comments!", 64,
                  "No Selected Text"},
         }) {
        Caret("CenterOnScreen", "    frm.Left");
        const std::string before = Shown();
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        Press(c.button);
        ASSERT_EQ(dialogs::Script().asked().size(), 1u) << c.button;
        EXPECT_EQ(dialogs::Script().asked()[0].text, c.text);
        // 48 is vbExclamation and 64 vbInformation; comment deletion alone uses the milder one
        // here.
        EXPECT_EQ(dialogs::Script().asked()[0].flags, c.flags) << c.button;
        EXPECT_EQ(dialogs::Script().asked()[0].title, c.title);
        EXPECT_EQ(Shown(), before) << c.button;
    }
}

// Procedures whose comments and strings name the statements and markers the tools look for.
class ErrorCleanupCodeTest : public ErrorCleanupTest {
protected:
    // The constructor runs before SetUp, which is when the text must be ready to be added to the
    // module.
    ErrorCleanupCodeTest() {
        // Calc_Click names End Sub in two comments. Calc has a trap in a layout of its own and a
        // comment that names its label. Purge has strings that read like marker lines. Tax has an
        // attribute line under its header and a label on the line of its End Function, which the
        // code jumps to.
        extraCode = "\r\n"
                    "Private Sub Calc_Click()\r\n"
                    "    Do While n < 3\r\n"
                    "        ' the loop ends before End Sub is reached\r\n"
                    "        n = n + 1\r\n"
                    "    Loop\r\n"
                    "    'End Sub\r\n"
                    "End Sub\r\n"
                    "\r\n"
                    "Function Calc() As Long\r\n"
                    "    On Error GoTo ErrH_Calc\r\n"
                    "    ' errors jump to ErrH_Calc: which reports them\r\n"
                    "    Calc = 1\r\n"
                    "    Exit Function\r\n"
                    "ErrH_Calc:\r\n"
                    "    ErrHandler Err, Error, \"Calc\", \"\"\r\n"
                    "End Function\r\n"
                    "\r\n"
                    "Sub Purge(id As Long)\r\n"
                    "    Audit \"Record \" & id & \" block deleted by purge\"\r\n"
                    "    Notes.Text = \"Page * Commented on \" & d\r\n"
                    "End Sub\r\n"
                    "\r\n"
                    "Public Function Tax(ByVal cAmount As Currency) As Currency\r\n"
                    "Attribute Tax.VB_Description = \"The tax on an amount\"\r\n"
                    "    If cAmount < 0 Then GoTo endfn\r\n"
                    "    Tax = cAmount * 16 / 100\r\n"
                    "endfn: End Function ' Tax\r\n";
    }
};

TEST_F(ErrorCleanupCodeTest, TrapEndsAtTheRealEndSub) {
    // The leading line break in the end text matters: in the commented line an apostrophe stands
    // between the break and End Sub, so the selection runs to the real end.
    Select("Calc_Click", "Private Sub Calc_Click", "\r\nEnd Sub\r\n");
    Press("pbSubErrorTrapping");
    // The added Exit Sub follows the commented End Sub, which shows that the procedure's body was
    // taken to its true end.
    EXPECT_NE(Shown().find("        ' the loop ends before End Sub is reached\r\n"
                           "        n = n + 1\r\n"
                           "    Loop\r\n"
                           "    'End Sub\r\n"
                           "   Exit Sub\r\n"),
              std::string::npos)
        << Shown();
    // The lines added after the body come before the real End Sub, and nothing follows it, as the
    // selection stopped there.
    EXPECT_TRUE(clipboard::GetText().ends_with("   Resume \r\nEnd Sub\r\n"))
        << clipboard::GetText();
}

TEST_F(ErrorCleanupCodeTest, RemovalKeepsACommentThatNamesTheLabel) {
    // The trap here is indented by four spaces and has no blank lines around it, unlike the one
    // the palette pastes, so removal cannot rely on that exact layout.
    Select("Calc", "Function Calc", "End Function\r\n");
    Press("pbRemove");
    // The On Error line, the label and the handler call go. The comment holds the label's name
    // with its colon, but it is no label and stays.
    EXPECT_NE(Shown().find("Function Calc() As Long\r\n"
                           "    ' errors jump to ErrH_Calc: which reports them\r\n"
                           "    Calc = 1\r\n"
                           "    Exit Function\r\n"
                           "End Function\r\n"),
              std::string::npos)
        << Shown();
}

TEST_F(ErrorCleanupCodeTest, TrapGoesUnderTheAttributesAndItsRemovalKeepsTheEndAsWritten) {
    const std::string tax = "Public Function Tax(ByVal cAmount As Currency) As Currency\r\n"
                            "Attribute Tax.VB_Description = \"The tax on an amount\"\r\n"
                            "    If cAmount < 0 Then GoTo endfn\r\n"
                            "    Tax = cAmount * 16 / 100\r\n"
                            "endfn: End Function ' Tax\r\n";
    Caret("Tax", "    Tax =");
    Press("pbSubErrorTrapping");
    // The trap goes below the attribute line, which keeps its place directly under the header. The
    // end line is kept whole, because GoTo endfn needs the label that stands on it.
    EXPECT_EQ(Shown(), "Public Function Tax(ByVal cAmount As Currency) As Currency\r\n"
                       "Attribute Tax.VB_Description = \"The tax on an amount\"\r\n"
                       "\r\n"
                       "   On Error GoTo ErrH_Tax\r\n"
                       "\r\n"
                       "    If cAmount < 0 Then GoTo endfn\r\n"
                       "    Tax = cAmount * 16 / 100\r\n"
                       "   Exit Function\r\n"
                       "\r\n"
                       "ErrH_Tax:\r\n"
                       "   ErrHandler Err, Error, \"Tax\", \"\"\r\n"
                       "   Exit Function\r\n"
                       "   ' In debugging set next statement on the Resume, press F8\r\n"
                       "   ' to isolate the failing line in a large procedure \r\n"
                       "   Resume \r\n"
                       "endfn: End Function ' Tax\r\n");

    Caret("Tax", "    Tax =");
    Press("pbRemove");
    // The label endfn and the remark after End Function come back as written; the blank lines and
    // the Exit Function of the trap remain, as with a Sub.
    EXPECT_EQ(Shown(), "Public Function Tax(ByVal cAmount As Currency) As Currency\r\n"
                       "Attribute Tax.VB_Description = \"The tax on an amount\"\r\n"
                       "\r\n"
                       "\r\n"
                       "    If cAmount < 0 Then GoTo endfn\r\n"
                       "    Tax = cAmount * 16 / 100\r\n"
                       "   Exit Function\r\n"
                       "\r\n"
                       "endfn: End Function ' Tax\r\n");
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(ErrorCleanupCodeTest, CodeLinesNamingMarkersStay) {
    // Both commands look for markers, so both are run over the same code. The phrases stand in
    // strings of live statements, and a search for the words alone would delete those lines.
    for (const char* button : {"SSCommand3", "pbDeleteCommentedCode"}) {
        Select("Purge", "Sub Purge", "End Sub\r\n");
        // Taken after the selection, since selecting is what brings the procedure into view.
        const std::string before = Shown();
        Press(button);
        EXPECT_EQ(Shown(), before) << button;
    }
}

} // namespace
} // namespace maintenance
