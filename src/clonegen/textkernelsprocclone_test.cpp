/*
 * Exercises the rewriting of a procedure's kind and name on small Basic texts. The first test
 * follows the order of real use: the head is read from the text before the edit and applied to the
 * text after it. The second covers the two replacements that need no earlier head.
 */
#include "clonegen/textkernelsprocclone.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

TEST(CloneKernels, ProcClone) {
    struct Case {
        const char* text;
        const char* edited; // the header as the user left it
        const char* result;
    };
    // The second text has no final line end, but its result does. In "Sub A()" the edit destroyed
    // the header, so the body stays as it is even though the old name is known.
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
        // A name after "." or "!" is a member of another object, never the procedure.
        {"Property Get Caption() As String\r\n"
         "  Caption = frmOrders.Caption & frmOrders.lblTotal.Caption\r\n"
         "  With rs: Caption = .Caption & !Caption & rs!Caption: End With\r\nEnd Property\r\n",
         "Property Get Title() As String\r\n"
         "  Caption = frmOrders.Caption & frmOrders.lblTotal.Caption\r\n"
         "  With rs: Caption = .Caption & !Caption & rs!Caption: End With\r\nEnd Property\r\n",
         "Property Get Title() As String\r\n"
         "  Title = frmOrders.Caption & frmOrders.lblTotal.Caption\r\n"
         "  With rs: Title = .Caption & !Caption & rs!Caption: End With\r\nEnd Property\r\n"},
    };
    for (const Case& c : cases) {
        // c.text supplies the old head and c.edited the new one; swapping them would carry the
        // change the wrong way.
        EXPECT_EQ(ApplyNameChange(c.edited, ParseProcHead(c.text)), c.result) << c.text;
    }
    // The name begins with Sub, which must not be taken for the kind word.
    EXPECT_EQ(ParseProcHead("Function SubTotal(a)").kind, "Function");
    // A header inside a comment is passed over, and Static before the kind word is accepted.
    EXPECT_EQ(ParseProcHead("'Sub Old()\r\nStatic Sub Count()").name, "Count");
    // The sole header here stands in a comment, so the text counts as having none.
    EXPECT_THROW(ParseProcHead("x = 1 ' Sub y()"), vbrt::VbError);
}

TEST(CloneKernels, KindAndNameOfANewProcedure) {
    // Sub appears as kind word, as the start of a name, after Exit, in a comment and after End.
    // Three of these five change.
    const char* sub = "Private Sub SubmitOrder()\r\n    If x Then Exit Sub ' Sub\r\nEnd Sub\r\n";
    EXPECT_EQ(ChangeProcKind(sub, "Sub", "Function"),
              "Private Function SubmitOrder()\r\n    If x Then Exit Function ' Sub\r\n"
              "End Function\r\n");
    // The way back gives the identical text, line ends included.
    EXPECT_EQ(ChangeProcKind(ChangeProcKind(sub, "Sub", "Function"), "Function", "Sub"), sub);
    // The name in the comment changes too, but NewProcNames stays because the s after the match
    // belongs to the same word.
    EXPECT_EQ(
        ReplaceName("Sub NewProcName()\r\n'NewProcName: NewProcNames\r\n", "NewProcName", "Calc"),
        "Sub Calc()\r\n'Calc: NewProcNames\r\n");
}

} // namespace
} // namespace clonegen
