/*
 * Compares what IndentCode returns with the exact text expected, blanks and line ends included.
 * One table runs short pieces of code through the block rules at three blanks a level. The other
 * tests vary the level's width, the span that marks a first or last line as partly selected, and
 * the length of the text. SpanAround is checked on its own, since its result is what tells
 * IndentCode which edge lines it may touch. The tests share only the Lines helper and no state, so
 * they can run in any order.
 */
#include "commands/indent.h"

#include <gtest/gtest.h>

#include <vector>

namespace commands {
namespace {

// Every line gets a CR LF, the last one too. So no text built here ends in an open line, which
// IndentCode would leave as written under its default span.
std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) {
        s += l + "\r\n";
    }
    return s;
}

// The lines are held without their ends, and Lines adds the same ends to both sides before they
// are compared. The name only labels a failure.
struct IndentCase {
    const char* name;
    std::vector<std::string> input;
    std::vector<std::string> expected;
};

// Code that doesn't begin with a procedure header starts one level in, so most expected texts
// begin at column 3. Those with a header, even behind directives, begin at column 0. Only leading
// and trailing white space may differ between input and expected.
TEST(IndentCode, IndentsByBlockStructure) {
    // Two traces at three blanks a level. Select Case stands at 3 and sets 6 for what follows; the
    // first Case stays at 6 and sets 9; the second steps back from 9 to 6; End Select takes off
    // two levels, 9 to 3. For a label, "l5: Next ny" closes a For, so the statement belongs at 6
    // and three blanks follow the three characters of "l5:". In "90: If" the statement belongs at
    // 3, which the label already fills, so the minimum of one blank applies.
    const IndentCase cases[] = {
        {"procedure with a block If",
         {"Sub Foo()", "If x Then", "y = 1", "End If", "End Sub"},
         {"Sub Foo()", "   If x Then", "      y = 1", "   End If", "End Sub"}},
        {"a single-line If indents nothing",
         {"If x Then y = 1", "z = 2"},
         {"   If x Then y = 1", "   z = 2"}},
        {"an If with only a comment after Then is a block",
         {"If x Then ' yes", "y", "End If"},
         {"   If x Then ' yes", "      y", "   End If"}},
        {"an If without Then on its line is a block",
         {"#If Win32", "x", "#Else", "y", "#End If"},
         {"   #If Win32", "      x", "   #Else", "      y", "   #End If"}},
        {"Else and ElseIf step back",
         {"If a Then", "x", "ElseIf b Then", "y", "Else", "z", "End If"},
         {"   If a Then", "      x", "   ElseIf b Then", "      y", "   Else", "      z",
          "   End If"}},
        {"Select Case keeps its first Case",
         {"Select Case x", "Case 1", "a = 1", "Case 2", "b = 2", "End Select"},
         {"   Select Case x", "      Case 1", "         a = 1", "      Case 2", "         b = 2",
          "   End Select"}},
        {"a second Select starts its first Case again",
         {"Select Case x", "Case 1", "Case 2", "End Select", "Select Case y", "Case 3",
          "End Select"},
         {"   Select Case x", "      Case 1", "      Case 2", "   End Select", "   Select Case y",
          "      Case 3", "   End Select"}},
        {"a Next closes as many For blocks as it names",
         {"For i = 1 To 2", "For j = 1 To 3", "x", "Next j, i", "y"},
         {"   For i = 1 To 2", "      For j = 1 To 3", "         x", "   Next j, i", "   y"}},
        {"alternative headers: the directives around them stay at the margin",
         {"#If Win32 Then", "Function EditFarbe%(ByVal h As Long)", "#Else",
          "Function EditFarbe%(ByVal h As Integer)", "#End If", "#If DEBUG Then", "Debug.Print h",
          "#End If", "EditFarbe = h", "End Function", "#If Win32 Then", "Sub Done()", "#End If"},
         {"#If Win32 Then", "Function EditFarbe%(ByVal h As Long)", "#Else",
          "Function EditFarbe%(ByVal h As Integer)", "#End If", "   #If DEBUG Then",
          "      Debug.Print h", "   #End If", "   EditFarbe = h", "End Function", "#If Win32 Then",
          "Sub Done()", "#End If"}},
        {"attribute lines stay at the margin",
         {"Public Property Get Rate() As Double", "  Attribute Rate.VB_UserMemId = 0",
          "Rate = mRate", "End Property"},
         {"Public Property Get Rate() As Double", "Attribute Rate.VB_UserMemId = 0",
          "   Rate = mRate", "End Property"}},
        {"loops",
         {"For i = 1 To 2", "While a", "Do While b", "Do", "x", "Loop", "Loop", "Wend", "Next i"},
         {"   For i = 1 To 2", "      While a", "         Do While b", "            Do",
          "               x", "            Loop", "         Loop", "      Wend", "   Next i"}},
        {"Loop While and Loop Until close their Do",
         {"Do", "x", "Loop While x", "Do", "y", "Loop Until y", "z"},
         {"   Do", "      x", "   Loop While x", "   Do", "      y", "   Loop Until y", "   z"}},
        {"one-line loops indent nothing",
         {"While a: Wend", "For i = 1 To 2: Next", "Do: Loop", "Do While a: Loop", "x"},
         {"   While a: Wend", "   For i = 1 To 2: Next", "   Do: Loop", "   Do While a: Loop",
          "   x"}},
        {"only the word Do opens a loop",
         {"DoEvents", "Do Until a", "x", "Loop"},
         {"   DoEvents", "   Do Until a", "      x", "   Loop"}},
        {"With blocks",
         {"With frm", ".Caption = \"\"", "End With"},
         {"   With frm", "      .Caption = \"\"", "   End With"}},
        {"a header inside the selection starts at column 0",
         {"x = 1", "End Sub", "", "Private Function F()", "F = 1", "End Function",
          "Static Public Sub G()", "y", "End Sub"},
         {"   x = 1", "End Sub", "", "Private Function F()", "   F = 1", "End Function",
          "Static Public Sub G()", "   y", "End Sub"}},
        {"every header form starts at column 0; Type blocks are ordinary lines",
         {"x", "Private Static Sub S()", "y", "End Sub", "Public Property Get P() As String",
          "If a Then", "P = mP", "End If", "End Property", "Friend Property Let P(v As String)",
          "End Property", "Type T", "End Type"},
         {"   x", "Private Static Sub S()", "   y", "End Sub", "Public Property Get P() As String",
          "   If a Then", "      P = mP", "   End If", "End Property",
          "Friend Property Let P(v As String)", "End Property", "Type T", "End Type"}},
        {"a label before a statement: label at the margin, statement by its own rule",
         {"For nx = 1 To 3", "For ny = 1 To 3", "x = 1", "l5: Next ny", "Next nx", "y = 2",
          "90: If Err = 11 Then", "Resume Next", "End If"},
         {"   For nx = 1 To 3", "      For ny = 1 To 3", "         x = 1", "l5:   Next ny",
          "   Next nx", "   y = 2", "90: If Err = 11 Then", "      Resume Next", "   End If"}},
        {"a comment after a closer or in a string changes nothing",
         {"Do", "x = \"End If\"", "' End If", "Loop ' until done", "y"},
         {"   Do", "      x = \"End If\"", "      ' End If", "   Loop ' until done", "   y"}},
        {"continued lines stand one step in",
         {"If a And _", "  b Then", "MsgBox \"x\", _", "vbOK", "End If"},
         {"   If a And _", "      b Then", "      MsgBox \"x\", _", "         vbOK", "   End If"}},
        {"a label goes to column 0, the next line back to where it was",
         {"If a Then", "Retry:", "x = 1", "End If"},
         {"   If a Then", "Retry:", "      x = 1", "   End If"}},
        {"label rules",
         {"Foo: x = \"a\" ' b", "x = 1: y = 2", "ShowCase:", "Bar: ' no quote", "Case 1:"},
         {"Foo: x = \"a\" ' b", "   x = 1: y = 2", "ShowCase:", "Bar: ' no quote", "   Case 1:"}},
        {"a comment in the first column stays at the indent and changes nothing",
         {"If a Then", "'  note  ", "x", "   ' indented note", "End If"},
         {"   If a Then", "      '  note", "      x", "      ' indented note", "   End If"}},
        {"a negative indent is written as none but kept",
         {"End If", "End If", "If a Then", "If b Then", "x"},
         {"End If", "End If", "If a Then", "If b Then", "   x"}},
        {"empty and white-only lines become empty",
         {"If a Then", "", " \t ", "x", "End If"},
         {"   If a Then", "", "", "      x", "   End If"}},
        {"tabs go only from around the line",
         {"\tIf x Then  ", "\t\tMsgBox \"a\tb\" ' c\td\t", " \t End If \t"},
         {"   If x Then", "      MsgBox \"a\tb\" ' c\td", "   End If"}},
        {"letter case counts", {"if x then", "y", "end if"}, {"   if x then", "   y", "   end if"}},
    };
    for (const auto& c : cases) {
        // The default span is used here: the first line counts as whole, and the last has its line
        // end, so every line is indented.
        EXPECT_EQ(IndentCode(Lines(c.input), 3), Lines(c.expected)) << c.name;
    }
}

TEST(IndentCode, ProcedureStartAndTabSize) {
    // A width of 2 shows that the level comes from the argument: the body stands at 2 and the
    // nested line at 4.
    EXPECT_EQ(IndentCode("Function F()\r\nIf a Then\r\nx\r\n", 2),
              "Function F()\r\n  If a Then\r\n    x\r\n");
    // Blanks before the header don't hide it: it is still recognised and moves to column 0.
    EXPECT_EQ(IndentCode("   Sub S()\r\nx\r\n", 4), "Sub S()\r\n    x\r\n");
    // Subtotal only begins with the letters of Sub. It is no header, so the text starts one level
    // in, at 4.
    EXPECT_EQ(IndentCode("Subtotal = 1\r\nx\r\n", 4), "    Subtotal = 1\r\n    x\r\n");
}

// A partly selected line keeps its text, but a first line is still read for its block structure.
// "For i = 1 To 3" taken from inside stays at column 0, yet it counts as standing at 3, so the
// next line goes to 6.
TEST(IndentCode, PartlySelectedLinesStayAsWritten) {
    // Both edges are whole, so a last line without a line end is indented like the others and
    // still gets no line end.
    const IndentSpan whole{true, true};
    // Neither edge is whole. Where the text is a single line without a line end, that line is
    // first and last at once and comes back unchanged.
    const IndentSpan fromInside{false, false};
    // An empty span in the table means the defaults: a whole first line, and a last line that is
    // partial if it has no line end. The case with bare LF ends expects CR LF, because ends are
    // rewritten and not copied.
    const struct {
        const char* text;
        IndentSpan span;
        const char* result;
    } cases[] = {
        // A last line without a line end: the selection ends inside it, or it is a module's
        // last line.
        {"If a Then\r\nx", {}, "   If a Then\r\nx"},
        {"Do\r\n   If j = 2 Then", {}, "   Do\r\n   If j = 2 Then"},
        {"  x", {}, "  x"},
        {"If a Then\r\nx", whole, "   If a Then\r\n      x"},
        {"Sub A()\r\n  x = 1\r\n  End Sub", whole, "Sub A()\r\n   x = 1\r\nEnd Sub"},
        // A first line selected from inside: what was selected of it stays, and is still read.
        {"def ghi\"\r\nIf a Then\r\nx\r\nEnd If\r\n", fromInside,
         "def ghi\"\r\n   If a Then\r\n      x\r\n   End If\r\n"},
        {"For i = 1 To 3\r\nx\r\n", fromInside, "For i = 1 To 3\r\n      x\r\n"},
        {"  x = 1", fromInside, "  x = 1"},
        {"Sub A()\nx\n", {}, "Sub A()\r\n   x\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IndentCode(c.text, 3, c.span), c.result) << c.text;
    }
    // Nothing or only white space outside the selection makes the line whole. Any other character
    // outside it makes the line partial, as the last two checks show for each side.
    EXPECT_TRUE(SpanAround("", "").firstLineWhole);
    EXPECT_TRUE(SpanAround(" \t ", "  ").lastLineWhole);
    EXPECT_FALSE(SpanAround("x = \"abc ", "").firstLineWhole);
    EXPECT_FALSE(SpanAround("", " Not EOF(f)").lastLineWhole);
}

TEST(IndentCode, HasNoLengthLimit) {
    std::string text = "Sub S()\r\n";
    std::string expected = "Sub S()\r\n";
    // Each round adds 26 characters and returns to the indent it started from, so 5000 rounds give
    // about 130000 characters without the nesting growing.
    for (int i = 0; i < 5000; ++i) {
        text += "If a Then\r\nx = 1\r\nEnd If\r\n";
        expected += "   If a Then\r\n      x = 1\r\n   End If\r\n";
    }
    // The last line has no line end, so under the default span it is copied as it stands. It is
    // written at column 0 already, which is also where a procedure's end belongs.
    text += "End Sub";
    expected += "End Sub";
    // Guards the test itself: if the text were shortened below this size, the comparison would no
    // longer show anything about long input.
    ASSERT_GT(text.size(), 65536u);
    EXPECT_EQ(IndentCode(text, 3), expected);
}

} // namespace
} // namespace commands
