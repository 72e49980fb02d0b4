/*
 * Runs RemoveDeadEvents on small form texts, built for the most part from one shared description
 * and a piece of code. Where the rewritten text is checked it is compared as a whole, so a lost
 * blank line or a changed line end fails as well. BackupBase is checked on plain path strings.
 */
#include "maintenance/deadevents.h"

#include <gtest/gtest.h>

namespace maintenance {
namespace {

// Declares a form and two controls, one with "_" in its own name, so that the split at the last
// "_" is put to the test. It ends with CR LF, which lets a test append code and expect this text
// back byte for byte.
const std::string kDescription = "VERSION 5.00\r\n"
                                 "Begin VB.Form frmMain \r\n"
                                 "   Caption = \"Main\"\r\n"
                                 "   Begin VB.CommandButton cmdOK \r\n"
                                 "      Caption = \"OK\"\r\n"
                                 "   End\r\n"
                                 "   Begin Threed.SSPanel Panel_1 \r\n"
                                 "   End\r\n"
                                 "End\r\n"
                                 "Attribute VB_Name = \"frmMain\"\r\n";

// The form comes first because its Begin line is read first; nested controls follow in file order,
// and the last name has its "|" too.
TEST(RemoveDeadEvents, NamesListHoldsTheFormAndItsControls) {
    EXPECT_EQ(RemoveDeadEvents(kDescription).names, "frmMain|cmdOK|Panel_1|");
}

TEST(RemoveDeadEvents, WhichProceduresGo) {
    struct Case {
        const char* code;
        bool stays;
    };
    // A false entry is a procedure that must vanish from header to end, leaving the bare
    // description. The Function stays because its kind is not Sub, although its name fits an event
    // of a missing control. Helper stays because it has no "_" and so no owner.
    const Case cases[] = {
        {"Private Sub cmdDelete_Click()\r\n    Beep\r\nEnd Sub\r\n", false},
        {"Sub cmdDelete_DblClick(Index As Integer)\r\nEnd Sub\r\n", false},
        {"Private Sub cmdOK_Click()\r\nEnd Sub\r\n", true},
        {"Private Sub cmd_Click()\r\nEnd Sub\r\n", false},    // no control cmd
        {"Private Sub CMDOK_click()\r\nEnd Sub\r\n", true},   // cmdOK in other letter case
        {"Private Sub frmMain_Click()\r\nEnd Sub\r\n", true}, // the form's name
        {"Private Sub form_MouseMove(B As Integer)\r\nEnd Sub\r\n", true},
        {"Private Sub MDIForm_Resize()\r\nEnd Sub\r\n", true},
        {"Static Sub cmdDelete_Click()\r\nEnd Sub\r\n", false},
        {"Private Sub cmdDelete_DoClick()\r\nEnd Sub\r\n", true}, // a part of "DblClick"
        {"Private Sub Panel_1_Click()\r\nEnd Sub\r\n", true},     // control with "_"
        {"Private Sub Form_Load()\r\nEnd Sub\r\n", true},
        {"Private Sub tmrGone_Timer()\r\nEnd Sub\r\n", true}, // not a listed event
        {"Private Sub Save_Close()\r\nEnd Sub\r\n", true},    // "Close" is no event
        {"Private Sub Helper()\r\nEnd Sub\r\n", true},
        {"Private Function cmdDelete_Click()\r\nEnd Function\r\n", true},
        {"    ' see Sub cmdDelete_Click\r\n    x = 1\r\nEnd Sub\r\n", true}, // a comment
        {"'Private Sub cmdOld_Click()\r\n'End Sub\r\nSub cmdOK_Click()\r\nEnd Sub\r\n", true},
        {"Public Sub lblGone_MouseMove(Button As Integer)\r\n", false}, // no End Sub
    };
    for (const Case& c : cases) {
        const std::string text = kDescription + c.code;
        // The streamed code names the failing entry, since the loop runs the whole table inside
        // one test.
        EXPECT_EQ(RemoveDeadEvents(text).text, c.stays ? text : kDescription) << c.code;
    }
}

TEST(RemoveDeadEvents, DropsOnlyTheDeadProcedure) {
    // Lines end with a bare LF here and the last has no line end at all, while the expected text
    // has CR LF throughout, the last line included. The blanks around the dead procedure's End Sub
    // must not hide where it ends.
    const std::string text = kDescription +
                             "Private Sub cmdOK_Click()\n    Unload Me\nEnd Sub\n"
                             "Private Sub cmdDelete_Click()\n    Kill f\n  End Sub  \n"
                             "Private Sub Form_Load()\nEnd Sub";
    EXPECT_EQ(RemoveDeadEvents(text).text, kDescription +
                                               "Private Sub cmdOK_Click()\r\n    Unload Me\r\n"
                                               "End Sub\r\nPrivate Sub Form_Load()\r\nEnd Sub\r\n");
    // A call of a procedure named Begin is code, not a control of the description.
    const std::string load = "Private Sub Form_Load()\r\n    Begin Log, cmdDelete\r\nEnd Sub\r\n";
    EXPECT_EQ(RemoveDeadEvents(kDescription + load + "Sub cmdDelete_Click()\r\nEnd Sub\r\n").text,
              kDescription + load);
}

// Windows-1252 names are compared without regard to letter case too.
TEST(RemoveDeadEvents, AccentedNamesInOtherLetterCaseStay) {
    // Byte FA is the small accented u and DA its capital. A fold that knows ASCII letters alone
    // would find no control for LBLN\xDAMERO and drop its procedure.
    const std::string text = "Begin VB.Form frmN\xFAmero\r\n"
                             "   Begin VB.Label lblN\xFAmero\r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Private Sub LBLN\xDAMERO_Click()\r\nEnd Sub\r\n";
    EXPECT_EQ(RemoveDeadEvents(text).text, text);
}

// Code that is alive though it looks dead: the events of a WithEvents variable, and procedures
// that other code calls (also through a chain, and as a member of the form). What only a dead
// procedure calls goes with it.
TEST(RemoveDeadEvents, KeepsWhatIsStillUsedAndSaysWhy) {
    // Form_KeyDown is the live root. It reaches cmdClose_Click by bare name and cmdHelp_Click
    // through Me, while its remark about cmdGone_Click must not count. cmdOld_Click is named by
    // cmdGone_Click, in a string and in a call, and by itself, which are all dead places. mList
    // stands second in its Dim, so WithEvents has to be found in the middle of a line.
    const std::string code = "Option Explicit\r\n"
                             "Private WithEvents mTxt As TextBox\r\n"
                             "Dim mCount As Integer, WithEvents mList As ListBox\r\n"
                             "\r\n"
                             "Private Sub Form_KeyDown(KeyCode As Integer, Shift As Integer)\r\n"
                             "    If KeyCode = vbKeyEscape Then cmdClose_Click\r\n"
                             "    Me.cmdHelp_Click ' not cmdGone_Click\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "Private Sub cmdClose_Click()\r\n"
                             "    Call mnuFileExit_Click\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "Private Sub mnuFileExit_Click()\r\n"
                             "    Unload Me\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "Public Sub cmdHelp_Click()\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "Private Sub cmdGone_Click()\r\n"
                             "    MsgBox \"cmdOld_Click\"\r\n"
                             "    cmdOld_Click\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "Private Sub cmdOld_Click()\r\n"
                             "    cmdOld_Click\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "Private Sub mTxt_Change()\r\n"
                             "End Sub\r\n"
                             "\r\n"
                             "Private Sub MLIST_DblClick()\r\n"
                             "End Sub\r\n";
    const DeadEvents result = RemoveDeadEvents(kDescription + code);
    EXPECT_EQ(result.dropped, (std::vector<std::string>{"cmdGone_Click", "cmdOld_Click"}));
    // The first pass takes back cmdClose_Click and cmdHelp_Click and the second mnuFileExit_Click,
    // so this order holds only because the list is put back in file order.
    EXPECT_EQ(result.called,
              (std::vector<std::string>{"cmdClose_Click", "mnuFileExit_Click", "cmdHelp_Click"}));
    EXPECT_EQ(result.withEvents, (std::vector<std::string>{"mTxt_Change", "MLIST_DblClick"}));
    const size_t gone = code.find("Private Sub cmdGone_Click()");
    const size_t kept = code.find("Private Sub mTxt_Change()");
    // The two dead procedures are neighbours, so the cut runs from the first header up to the next
    // live one. The blank line before the cut stays and parts the procedures around it.
    EXPECT_EQ(result.text, kDescription + code.substr(0, gone) + code.substr(kept));
}

// The procedure would be dead in a form; here no Begin line fills the set of controls, so the
// search for dead ones is not entered.
TEST(RemoveDeadEvents, ACodeModuleKeepsEverything) {
    const std::string module = "Attribute VB_Name = \"modMain\"\r\n"
                               "Sub cmdGone_Click()\r\nEnd Sub\r\n";
    EXPECT_EQ(RemoveDeadEvents(module).text, module);
}

TEST(BackupBase, PathWithoutExtension) {
    EXPECT_EQ(BackupBase("C:\\PROJ\\frmMain.frm"), "C:\\PROJ\\frmMain");
    // The dot in the folder name must not be taken for an extension: with a real extension the
    // last dot wins, and without one the path stays as it is.
    EXPECT_EQ(BackupBase("C:\\MY.PROJ\\frmMain.frm"), "C:\\MY.PROJ\\frmMain");
    EXPECT_EQ(BackupBase("C:\\MY.PROJ\\frmMain"), "C:\\MY.PROJ\\frmMain");
}

} // namespace
} // namespace maintenance
