/*
 * Checks the text functions for VB source: copying a form under a new name, splicing in a menu,
 * dropping and pasting event procedures, renaming procedures and writing documentation headers.
 * The tests pass literal source text and compare the whole result, so line ends, blanks and
 * untouched lines are checked along with the changed ones. The functions work from text to text,
 * except that the marked controls for RemoveMarkedProcs are set in the engine state first.
 */
#include "clonegen/textkernels.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

TEST(CloneKernels, PathNames) {
    struct Case {
        const char* path;
        const char* base;
        const char* bak;
    };
    // The second path has a dot in its folder, so only a dot after the last backslash starts an
    // extension. The third has no extension at all, so the new one is simply appended. The base
    // name keeps the case it has in the path.
    const Case cases[] = {
        {"C:\\proj\\FORM1.FRM", "FORM1", "C:\\proj\\FORM1.bk$"},
        {"C:\\my.proj\\Form1.frm", "Form1", "C:\\my.proj\\Form1.bk$"},
        {"Form1", "Form1", "Form1.bk$"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseName(c.path), c.base) << c.path;
        EXPECT_EQ(WithExtension(c.path, ".bk$"), c.bak) << c.path;
    }
}

// The label repeats the Caption property one level deeper, so a search that ignored nesting could
// pick or change the wrong line.
const char* const kForm1 = "VERSION 4.00\r\n"
                           "Begin VB.Form Form1\r\n"
                           "   Caption         =   \"Form One\"\r\n"
                           "   LinkTopic       =   \"Form1\"\r\n"
                           "   Icon            =   \"Form1.frx\":0000\r\n"
                           "   Begin VB.Label Label1\r\n"
                           "      Caption         =   \"Label1\"\r\n"
                           "   End\r\n"
                           "End\r\n"
                           "Attribute VB_Name = \"Form1\"\r\n";

TEST(CloneKernels, CloneFormText) {
    // The caption comes back with the blanks that stand before it on the property line, so callers
    // must not expect a trimmed value.
    EXPECT_EQ(OldCaption(kForm1), "           Form One");
    EXPECT_EQ(CompanionReference(kForm1), "Form1.frx");
    // The arguments after the text are the new caption, form name and companion file. The name
    // lands in three places: the Begin line, LinkTopic and VB_Name. Caption and LinkTopic lines
    // are written anew with their own spacing, while the Icon line keeps its spacing and its
    // offset 0000, and only the file name in it changes.
    const ClonedForm c = CloneFormText(kForm1, "New", "frmClone", "Clone.FRX");
    EXPECT_TRUE(c.hasCompanion);
    EXPECT_EQ(c.text, "VERSION 4.00\r\n"
                      "Begin VB.Form frmClone\r\n"
                      "   Caption     =  \"New\"\r\n"
                      "   LinkTopic   =  \"frmClone\"\r\n"
                      "   Icon            =   \"Clone.FRX\":0000\r\n"
                      "   Begin VB.Label Label1\r\n"
                      "      Caption         =   \"Label1\"\r\n"
                      "   End\r\n"
                      "End\r\n"
                      "Attribute VB_Name = \"frmClone\"\r\n");
    // A companion name is passed here too, but the flag tells whether the text refers to such a
    // file, and this form does not.
    EXPECT_FALSE(CloneFormText("Begin VB.Form F\r\nEnd\r\n", "c", "n", "G.FRX").hasCompanion);
}

// Only the form's own lines change: never a control's caption or link topic, never code.
TEST(CloneKernels, CloneFormTouchesOnlyTheFormsLines) {
    // The lines end in a bare LF here, and the clone is expected with CR LF throughout. The form
    // has no Caption of its own; the only ones are in the nested picBar and in the code, where a
    // comment also mentions LinkTopic.
    const char* const mdi = "VERSION 4.00\n"
                            "Begin VB.MDIForm mdiMain \n"
                            "   BackColor       =   &H8000000C&\n"
                            "   Begin VB.PictureBox picBar \n"
                            "      Caption         =   \"Bar\"\n"
                            "      LinkTopic       =   \"Bar\"\n"
                            "      Picture         =   \"OLDMAIN.FRX\":0000\n"
                            "   End\n"
                            "   LinkTopic       =   \"MDIForm1\"\n"
                            "   Icon            =   \"OLDMAIN.FRX\":0452\n"
                            "End\n"
                            "Attribute VB_Name = \"mdiMain\"\n"
                            "Private Sub MDIForm_Load()\n"
                            "    Caption = \"Main\"  ' LinkTopic = \"x\"\n"
                            "    s = \"Form1.frx\"\n"
                            "End Sub\n";
    // Neither the caption of picBar nor the assignment in MDIForm_Load counts as the caption of
    // the form, so the result is empty.
    EXPECT_EQ(OldCaption(mdi), "");
    // The reference may stand in a nested control: the first one here is the Picture of picBar.
    // The offset after the colon is not part of the result.
    EXPECT_EQ(CompanionReference(mdi), "OLDMAIN.FRX");
    const ClonedForm c = CloneFormText(mdi, "Say \"Hi\"", "mdiCopy", "Copy.FRX");
    // With no Caption to replace, one is added right after the Begin line, and the quotes in it
    // are doubled as a VB string needs. References inside the description all move to Copy.FRX and
    // keep their offsets 0000 and 0452, even the one in picBar. The string "Form1.frx" in the code
    // stays, since it is not part of the description.
    EXPECT_EQ(c.text, "VERSION 4.00\r\n"
                      "Begin VB.MDIForm mdiCopy\r\n"
                      "   Caption     =  \"Say \"\"Hi\"\"\"\r\n"
                      "   BackColor       =   &H8000000C&\r\n"
                      "   Begin VB.PictureBox picBar \r\n"
                      "      Caption         =   \"Bar\"\r\n"
                      "      LinkTopic       =   \"Bar\"\r\n"
                      "      Picture         =   \"Copy.FRX\":0000\r\n"
                      "   End\r\n"
                      "   LinkTopic   =  \"mdiCopy\"\r\n"
                      "   Icon            =   \"Copy.FRX\":0452\r\n"
                      "End\r\n"
                      "Attribute VB_Name = \"mdiCopy\"\r\n"
                      "Private Sub MDIForm_Load()\r\n"
                      "    Caption = \"Main\"  ' LinkTopic = \"x\"\r\n"
                      "    s = \"Form1.frx\"\r\n"
                      "End Sub\r\n");
    struct Case {
        const char* name;
        bool valid;
    };
    // Digits and underscores may follow a leading letter. A quote has to be refused because the
    // clone writes the name inside string literals, as in the VB_Name line, and the quote would
    // end the string early.
    for (const Case& n : {Case{"frmClone", true}, Case{"frm_2", true}, Case{"2frm", false},
                          Case{"frm Clone", false}, Case{"frm\"x", false}, Case{"", false}}) {
        EXPECT_EQ(IsValidFormName(n.name), n.valid) << n.name;
    }
}

// The text box and its font block bring their own end lines before the one that closes the form,
// so the right End is found only by counting nested blocks.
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
    // The menu goes in just before the End that closes the form, after the last control, and its
    // code goes to the end of the text. The assertion stops the test on any other result, as the
    // comparison below needs a finished splice.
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
                   "Sub m_Click()\r\nEnd Sub\r\n");
    // A blank menu block and empty code add nothing, not even a blank line.
    ASSERT_EQ(SpliceMenu(kTarget, "  ", "", out), SpliceResult::Done);
    EXPECT_EQ(out, kTarget);
    // A form that already has a menu is refused, whatever is to be spliced in.
    EXPECT_EQ(SpliceMenu("Begin VB.Form F\r\n  Begin VB.Menu x\r\n  End\r\nEnd\r\n", "", "", out),
              SpliceResult::HasMenu);
    // The output still held the text of the successful splice, so this shows that a refusal
    // empties it.
    EXPECT_EQ(out, "");
    // Neither block is closed here, so there is no place to insert. Text that is not a form at all
    // gives the same result below.
    EXPECT_EQ(SpliceMenu("Begin VB.Form F\r\n  Begin VB.Label L\r\n", "", "", out),
              SpliceResult::NoFormEnd);
    EXPECT_EQ(SpliceMenu("\x01\x02 binary\r\n", "", "", out), SpliceResult::NoFormEnd);
}

TEST(CloneKernels, RemoveMarkedProcsKeepsOtherControls) {
    // This call takes no marks of its own, so they have to be in the engine state before it runs.
    Engine().gCloneMarkedControls = {{"Command1", 0, 0}, {"Label1", 0, 0}, {"Text1", 0, 0}};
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
    // The procedures probe the name match. Command10_Click only begins like a marked name,
    // DoCommand1 only ends like one, and Command1_Helper has no event after the underscore, so all
    // three stay. The label1 procedure has no End line, so its removal has to stop at the
    // Text1_Change header.
    std::vector<std::string> dropped;
    EXPECT_EQ(RemoveMarkedProcs(form, &dropped),
              "Begin VB.Form F\r\n"
              "   Begin VB.TextBox Text1 \r\n"
              "      Index           =   1\r\n"
              "   End\r\n"
              "End\r\n"
              "Private Sub Command10_Click()\r\nEnd Sub\r\n"
              "Sub DoCommand1()\r\nEnd Sub\r\n"
              "Sub Command1_Helper()\r\nEnd Sub\r\n"
              "Sub Text1_Change(Index As Integer)\r\nEnd Sub\r\n");
    // The names are reported in source order and in the spelling of the source, although label1
    // was matched to the mark Label1 regardless of case.
    EXPECT_EQ(dropped, (std::vector<std::string>{"Command1_Click", "label1_DblClick"}));
}

TEST(CloneKernels, CodeForPaste) {
    // The trailing blank line is deliberate input: it has to survive even though the procedure
    // before it is left out.
    const char* code = "Private Sub Text1_Change()\r\n    Text1.Tag = \"\"\r\nEnd Sub\r\n"
                       "Private Sub Command1_Click(Index As Integer)\r\nEnd Sub\r\n"
                       "\r\n";
    const char* target = "Begin VB.Form T\r\nEnd\r\n"
                         "Private Sub Command1_Click(Index As Integer)\r\n  Beep\r\nEnd Sub\r\n";
    // The rename reaches the procedure header only, so Text1.Tag in the body stays as it is.
    // Command1_Click is left out because the target already has a procedure of that name, whose
    // body must not be doubled or replaced.
    EXPECT_EQ(CodeForPaste(code, {{"Text1", "Text2"}}, target),
              "Private Sub Text2_Change()\r\n    Text1.Tag = \"\"\r\nEnd Sub\r\n"
              "\r\n");
    // With nothing to rename and no clash, the code comes back unchanged.
    EXPECT_EQ(CodeForPaste(code, {}, "Begin VB.Form T\r\nEnd\r\n"), code);
}

TEST(CloneKernels, ProcClone) {
    struct Case {
        // The text before the edit, from which the old kind and name are read.
        const char* text;
        const char* edited; // the header as the user left it
        const char* result;
    };
    // The first case changes only the name and the second only the kind, where Exit Sub and End
    // Sub have to follow while the word in the comment stays. The second also lacks a final line
    // end, which the result gains. In the last case the edit has destroyed the header, so there is
    // no new name to apply and the edited text is returned as it stands.
    const Case cases[] = {
        {"Private Sub Text1_KeyPress(KeyAscii As Integer)\r\n  Text1_KeyPress = 1\r\nEnd Sub\r\n",
         "Private Sub Text2_KeyPress(KeyAscii As Integer)\r\n  Text1_KeyPress = 1\r\nEnd Sub\r\n",
         "Private Sub Text2_KeyPress(KeyAscii As Integer)\r\n  Text2_KeyPress = 1\r\nEnd Sub\r\n"},
        {"Sub Go()\r\n  If x Then Exit Sub\r\n  ' Sub x\r\nEnd Sub",
         "Function Go() As Long\r\n  If x Then Exit Sub\r\n  ' Sub x\r\nEnd Sub",
         "Function Go() As Long\r\n  If x Then Exit Function\r\n  ' Sub x\r\nEnd Function\r\n"},
        // Unedited: the same body, whatever words hold "Sub".
        {"Function SubTotal(a)\r\n  SubTotal = a\r\n  s = \"Sub\"\r\nEnd Function\r\n",
         "Function SubTotal(a)\r\n  SubTotal = a\r\n  s = \"Sub\"\r\nEnd Function\r\n",
         "Function SubTotal(a)\r\n  SubTotal = a\r\n  s = \"Sub\"\r\nEnd Function\r\n"},
        // Comments above the header; a string and a comment holding the name stay.
        {"' Doubles it\r\nFunction Total(a) As Long\r\n  Total = a * 2 ' Total\r\n"
         "  s = \"Total\": SubTotal = Total\r\nEnd Function\r\n",
         "' Doubles it\r\nPublic Function GrandTotal(a) As Long\r\n  Total = a * 2 ' Total\r\n"
         "  s = \"Total\": SubTotal = Total\r\nEnd Function\r\n",
         "' Doubles it\r\nPublic Function GrandTotal(a) As Long\r\n  GrandTotal = a * 2 ' Total\r\n"
         "  s = \"Total\": SubTotal = GrandTotal\r\nEnd Function\r\n"},
        {"Sub A()\r\n  A = 1\r\n", "()\r\n  A = 1\r\n", "()\r\n  A = 1\r\n"},
    };
    for (const Case& c : cases) {
        // The old head is parsed from the original text and compared with the header in the edited
        // text; the difference drives the changes in the body. Names match as whole words, so
        // renaming Total leaves SubTotal alone.
        EXPECT_EQ(ApplyNameChange(c.edited, ParseProcHead(c.text)), c.result) << c.text;
    }
    // The kind is the keyword itself, not the letters Sub at the start of the name.
    EXPECT_EQ(ParseProcHead("Function SubTotal(a)").kind, "Function");
    // A header that is commented out is passed over, and a word such as Static may stand before
    // the keyword.
    EXPECT_EQ(ParseProcHead("'Sub Old()\r\nStatic Sub Count()").name, "Count");
    // With no header outside comments there is nothing to return, so the parser throws instead of
    // giving an empty head.
    EXPECT_THROW(ParseProcHead("x = 1 ' Sub y()"), vbrt::VbError);
}

TEST(CloneKernels, KindAndNameOfANewProcedure) {
    // The procedure name starts with the keyword and the comment holds it alone; neither may
    // change with the kind.
    const char* sub = "Private Sub SubmitOrder()\r\n    If x Then Exit Sub ' Sub\r\nEnd Sub\r\n";
    EXPECT_EQ(ChangeProcKind(sub, "Sub", "Function"),
              "Private Function SubmitOrder()\r\n    If x Then Exit Function ' Sub\r\n"
              "End Function\r\n");
    // Changing the kind there and back has to restore the text exactly.
    EXPECT_EQ(ChangeProcKind(ChangeProcKind(sub, "Sub", "Function"), "Function", "Sub"), sub);
    // Unlike ApplyNameChange, this replacement also works inside comments. It still matches whole
    // words only, so NewProcNames stays.
    EXPECT_EQ(
        ReplaceName("Sub NewProcName()\r\n'NewProcName: NewProcNames\r\n", "NewProcName", "Calc"),
        "Sub Calc()\r\n'Calc: NewProcNames\r\n");
}

TEST(CloneKernels, NewProcTemplate) {
    // The word Procedure turns into Sub on both the first and the last line, while ProcName stays
    // for a later step. The author is trimmed and set one blank after its keyword, and the missing
    // final line end is added.
    const std::string t = FillNewProcTemplate("Procedure ProcName()\r\n'Author:\r\n'Date:\r\nEnd "
                                              "Procedure",
                                              "Author:", " Ann   ", "Date:", "1/2/2027");
    EXPECT_EQ(t, "Sub ProcName()\r\n'Author: Ann\r\n'Date: 1/2/2027\r\nEnd Sub\r\n");
    // An empty keyword has no place in the template, so its value is not inserted anywhere.
    EXPECT_EQ(FillNewProcTemplate("Procedure x", "", "Ann", "", "d"), "Sub x\r\n");
    // The second argument is the scope to set and the third the one to take away, each with its
    // trailing blank.
    const std::string pub = ApplyScope("Sub X()\r\nEnd Sub\r\n", "Public ", "Private ");
    EXPECT_EQ(pub, "Public Sub X()\r\nEnd Sub\r\n");
    EXPECT_EQ(ApplyScope(pub, "Private ", "Public "), "Private Sub X()\r\nEnd Sub\r\n");
    // Without a procedure header the old scope is still removed, but no new one is put in its
    // place.
    EXPECT_EQ(ApplyScope("Public x\r\n", "Private ", "Public "), "x\r\n");
}

const char* const kDocTemplate = "'ProcName\r\n"
                                 "'Author: |\r\n"
                                 "'Purpose:\r\n"
                                 "'Parameters:\r\n"
                                 "'Returns:\r\n";

// The values are given by position, so they have to follow the field order of DocKeywords.
DocKeywords Keys() {
    return {"Copyright:", "Created:", "Author:", "Purpose:", "Parameters:", "Returns:"};
}

TEST(CloneKernels, DocHeader) {
    // The trailing blanks are kept on insertion: two from the name and one from the template make
    // the three before the bar in the expected author line.
    const DocValues values{"Acme  ", "Ann  ", "1/2/2027"};
    const std::string source = "' before\r\n"
                               "\r\n"
                               "Function F(x As Integer, ByVal s As String) As Long\r\n"
                               "'* first note\r\n"
                               "'******\r\n"
                               "  ' second\r\n"
                               "\r\n"
                               "  F = 1\r\n"
                               "End Function\r\n";
    // Comments from both sides of the header are gathered under Purpose in source order. The row
    // of stars is dropped, and the blank lines stay outside the gathered text.
    EXPECT_EQ(BuildDocHeader(source, kDocTemplate, Keys(), values),
              "\r\n"
              "Function F(x As Integer, ByVal s As String) As Long\r\n"
              "'F\r\n"
              "'Author: Ann   |\r\n"
              "'Purpose: \r\n'*   before\r\n'*   first note\r\n'*   second\r\n"
              "'Parameters: \r\n'*   x As Integer\r\n'*   ByVal s As String\r\n"
              "'Returns: Long\r\n"
              "\r\n"
              "  F = 1\r\n"
              "End Function\r\n");
    // The header by the language's rules; parameters whole, with brackets, passing words,
    // defaults and types; the function's own type returned.
    EXPECT_EQ(BuildDocHeader("' Sub Sum is obsolete\r\n"
                             "Private Function Sum(arr() As Integer, ByVal n As Long, _\r\n"
                             "    Optional s As String = \"a, b\", ParamArray v()) As Double\r\n"
                             "  Sum = n\r\n",
                             kDocTemplate, Keys(), values),
              "Private Function Sum(arr() As Integer, ByVal n As Long, _\r\n"
              "    Optional s As String = \"a, b\", ParamArray v()) As Double\r\n"
              "'Sum\r\n"
              "'Author: Ann   |\r\n"
              "'Purpose: \r\n'*   Sub Sum is obsolete\r\n"
              "'Parameters: \r\n'*   arr() As Integer\r\n'*   ByVal n As Long\r\n"
              "'*   Optional s As String = \"a, b\"\r\n'*   ParamArray v()\r\n"
              "'Returns: Double\r\n"
              "  Sum = n\r\n");
    // A procedure without parameters still gets one empty bullet, whereas Purpose and Returns stay
    // bare because there is no comment and no type to add.
    EXPECT_EQ(BuildDocHeader("Sub G()\r\nEnd Sub\r\n", kDocTemplate, Keys(), values),
              "Sub G()\r\n'G\r\n'Author: Ann   |\r\n'Purpose:\r\n'Parameters: \r\n'*   \r\n"
              "'Returns:\r\nEnd Sub\r\n");
    DocKeywords noParams = Keys();
    // Without a parameters keyword the return type is not filled in either, which is why Returns
    // stays bare although H returns a Long.
    noParams.parameters = "";
    noParams.author = "";
    EXPECT_EQ(
        BuildDocHeader("Function H(a) As Long\r\nEnd Function\r\n", kDocTemplate, noParams, values),
        "Function H(a) As Long\r\n'H\r\n'Author: |\r\n'Purpose:\r\n'Parameters:\r\n'Returns:\r\n"
        "End Function\r\n");
}

TEST(CloneKernels, DocHeaderKeepsCommentsWithoutAPlace) {
    DocKeywords keys = Keys();
    // The template has no such keyword, so the comments keep their places: one above the header,
    // the other below the inserted template.
    keys.purpose = "Nowhere:";
    EXPECT_EQ(BuildDocHeader("' note\r\nSub G()\r\n' inner\r\nx\r\n", "'ProcName\r\n", keys, {}),
              "' note\r\nSub G()\r\n'G\r\n' inner\r\nx\r\n");
    // With no procedure header there is nowhere to put the template, and the text is returned
    // unchanged.
    EXPECT_EQ(BuildDocHeader("' only\r\n\r\nx = 1\r\n", kDocTemplate, Keys(), {}),
              "' only\r\n\r\nx = 1\r\n");
}

} // namespace
} // namespace clonegen
