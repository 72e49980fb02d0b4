/*
 * Feeds small Basic sources to Code and checks where it cuts them, what it calls the pieces and
 * how a piece is found again. The expected section texts are written out in full, so a line that
 * lands in the wrong section fails a test. Indices count the declarations as section 0, which puts
 * the first procedure at 1. The second test goes from index to key and back, since names alone do
 * not tell its sections apart.
 */
#include "ide/code.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ide {
namespace {

using ::testing::ElementsAre;

// Gathers the text of each section in order, so one comparison covers the whole cut: a lost line,
// a doubled line or a shifted border shows in it.
std::vector<std::string> Texts(const Code& code) {
    std::vector<std::string> out;
    for (size_t i = 0; i < code.Sections().size(); ++i)
        out.push_back(code.SectionText(i));
    return out;
}

TEST(Code, SplitsIntoDeclarationsAndProcedures) {
    // The borders at stake: the Declare line opens no procedure, the comment above A goes with A
    // and not with the declarations, and the blank line after A's End Sub stays with A. D has no
    // End and ends where E's header begins; E's last line has no line end.
    Code code("Option Explicit\r\n"
              "Private Declare Function GetTickCount Lib \"kernel32\" () As Long\r\n"
              "\r\n"
              "' Comment above A\r\n"
              "Public Sub A()\r\n"
              "End Sub\r\n"
              "\r\n"
              "Private Function B(x) As Integer ' B\r\n"
              "End Function\r\n"
              "Property Let C(v)\r\n"
              "End Property\r\n"
              "Static Sub D\r\n"
              "    ' no End: runs to the next header\r\n"
              "Sub E()\r\n"
              "End Sub");
    EXPECT_THAT(code.ProcedureNames(), ElementsAre("A", "B", "C", "D", "E"));
    EXPECT_THAT(Texts(code),
                ElementsAre("Option Explicit\r\n"
                            "Private Declare Function GetTickCount Lib \"kernel32\" () As Long\r\n"
                            "\r\n",
                            "' Comment above A\r\nPublic Sub A()\r\nEnd Sub\r\n\r\n",
                            "Private Function B(x) As Integer ' B\r\nEnd Function\r\n",
                            "Property Let C(v)\r\nEnd Property\r\n",
                            "Static Sub D\r\n    ' no End: runs to the next header\r\n",
                            "Sub E()\r\nEnd Sub"));
    EXPECT_EQ(code.Sections()[3].kind, "Property Let");
    // A is section 1, so B is 2; the lower-case "b" shows that letter case does not count.
    EXPECT_EQ(code.Find("b"), 2u);
    EXPECT_EQ(code.Find("(declarations)"), 0u);
    EXPECT_FALSE(code.Find("Z"));
}

TEST(Code, SectionsOfOneNameAreKnownByKindAndPlace) {
    Code code("Public Property Get Anzeige() As String\r\n"
              "End Property\r\n"
              "#If Win32 Then\r\n"
              "Function EditFarbe%(ByVal hWnd As Long)\r\n"
              "#Else\r\n"
              "Function EditFarbe%(ByVal hWnd As Integer)\r\n"
              "#End If\r\n"
              "l7: End Function\r\n"
              "Public Property Let Anzeige(ByVal s As String)\r\n"
              "40 End Property ' Anzeige\r\n"
              "Sub Last()\r\n"
              "End Sub\r\n");
    // A type character is no part of the name; a labelled End ends its procedure.
    EXPECT_THAT(code.ProcedureNames(),
                ElementsAre("Anzeige", "EditFarbe", "EditFarbe", "Anzeige", "Last"));
    EXPECT_EQ(code.SectionText(4), "Public Property Let Anzeige(ByVal s As String)\r\n"
                                   "40 End Property ' Anzeige\r\n");
    EXPECT_EQ(code.Find("editfarbe"), 2u);
    for (size_t i = 0; i < code.Sections().size(); ++i) {
        EXPECT_EQ(code.Find(code.KeyOf(i)), i) << i;
    }
    // Sections 2 and 3 are both Function EditFarbe, so the second of them has nth 1.
    EXPECT_EQ(code.KeyOf(3).nth, 1u);
    EXPECT_EQ(code.KeyOf(4).kind, "Property Let");
    // nth counts within one name and kind: the Let is the second Anzeige in the text but the first
    // Property Let of that name, hence 0.
    EXPECT_EQ(code.KeyOf(4).nth, 0u);
    EXPECT_FALSE(code.Find(SectionKey{"Anzeige", "Property Set", 0}));
    // The two EditFarbe sections have nth 0 and 1, so 2 is the first place that finds nothing.
    EXPECT_FALSE(code.Find(SectionKey{"EditFarbe", "Function", 2}));
}

TEST(Code, ReplaceSplitsAgain) {
    Code code("Dim x\r\n");
    // Length 0 at the end of the text takes nothing out, so this inserts behind "Dim x".
    code.Replace(code.Text().size(), 0, "Sub New1()\r\nEnd Sub\r\n");
    EXPECT_THAT(code.ProcedureNames(), ElementsAre("New1"));
    EXPECT_EQ(code.SectionText(0), "Dim x\r\n");
    Code empty;
    // Even an empty text has its declarations section, so Sections()[0] can be read without a
    // check.
    ASSERT_EQ(empty.Sections().size(), 1u);
    EXPECT_EQ(empty.SectionText(0), "");
}

} // namespace
} // namespace ide
