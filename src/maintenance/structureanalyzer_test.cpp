/*
 * Pins the exact text that PadR and AnalyzeStructure return, down to the blanks of the depth
 * column and the final CR LF. The analyzer tests compare whole listings, so a change to the column
 * width, the wording of a note or the line ending breaks many of them at once.
 */
#include "maintenance/structureanalyzer.h"

#include <gtest/gtest.h>

namespace maintenance {
namespace {

// Trimming comes before padding: "  -1 " shrinks to two characters and then gets one blank. "1000"
// shows that the count is a minimum width and cuts nothing off.
TEST(PadR, TrimsAndPads) {
    EXPECT_EQ(PadR("2", 3), "2  ");
    EXPECT_EQ(PadR("  -1 ", 3), "-1 ");
    EXPECT_EQ(PadR("1000", 3), "1000");
    EXPECT_EQ(PadR("", 0), "");
}

// A numbered prefix is as many blanks as the depth, then the depth padded to three characters: " 1
// " at depth 1, "  2  " at depth 2. Beep has no number and gets 2 + 4 blanks. The source line
// follows with its own indentation.
TEST(AnalyzeStructure, NestedProcedureGetsDepthColumns) {
    const std::string code = "Sub Test()\r\n"
                             "    For i = 1 To 3\r\n"
                             "        If i = 2 Then\r\n"
                             "            Beep\r\n"
                             "        End If\r\n"
                             "    Next i\r\n"
                             "End Sub\r\n";
    EXPECT_EQ(AnalyzeStructure(code), "    Sub Test()\r\n"
                                      " 1      For i = 1 To 3\r\n"
                                      "  2          If i = 2 Then\r\n"
                                      "                  Beep\r\n"
                                      "  2          End If\r\n"
                                      " 1      Next i\r\n"
                                      "    End Sub\r\n");
}

// The rows here are balanced or open nothing, so no note may appear in them. Several inputs lack a
// final line end, yet each listing ends in CR LF.
TEST(AnalyzeStructure, LineClasses) {
    struct Case {
        const char* code;
        const char* analysis;
    };
    const Case cases[] = {
        // One-line loops take no depth and no indentation, even inside a block.
        {"Do\r\nFor i = 1 To 9: x = i: Next\r\nLoop",
         " 1  Do\r\n    For i = 1 To 9: x = i: Next\r\n 1  Loop\r\n"},
        {"While x: Wend", "    While x: Wend\r\n"},
        // A Next ends a For for each name it lists.
        {"For i = 1 To 2\r\nFor j = 1 To 3\r\nx\r\nNext j, i\r\ny",
         " 1  For i = 1 To 2\r\n  2  For j = 1 To 3\r\n      x\r\n  2  Next j, i\r\n    y\r\n"},
        // A single-line If is an ordinary line; a comment after Then keeps it a block.
        {"If a Then b = 1", "    If a Then b = 1\r\n"},
        {"If a Then ' note\r\nEnd If", " 1  If a Then ' note\r\n 1  End If\r\n"},
        {"If a And b\r\nEnd If", " 1  If a And b\r\n 1  End If\r\n"},
        // Else and ElseIf stay at the depth.
        {"If a Then\r\nElseIf b Then\r\nElse\r\nEnd If",
         " 1  If a Then\r\n 1  ElseIf b Then\r\n 1  Else\r\n 1  End If\r\n"},
        // Other letter cases are ordinary lines.
        {"for i = 1 to 2\r\nnext", "    for i = 1 to 2\r\n    next\r\n"},
        {"With t\r\nSelect Case x\r\nEnd Select\r\nEnd With\r\nWhile y\r\nWend",
         " 1  With t\r\n  2  Select Case x\r\n  2  End Select\r\n 1  End With\r\n"
         " 1  While y\r\n 1  Wend\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyzeStructure(c.code), c.analysis) << c.code;
    }
}

TEST(AnalyzeStructure, NotesFollowOnlyTheMismatchedCloser) {
    // A closer before any opener: column 0, depth -1, no indentation until the next opener.
    EXPECT_EQ(
        AnalyzeStructure("Next\r\nx = 1\r\nDo\r\nLoop\r\ny = 2"),
        "0  Next\r\n** Next without For **\r\n    x = 1\r\n0  Do\r\n0  Loop\r\n    y = 2\r\n");
    // Right nesting of different kinds gives no note; a crossed one does.
    EXPECT_EQ(AnalyzeStructure("For i = 1 To 2\r\nIf a Then\r\nEnd If\r\nNext"),
              " 1  For i = 1 To 2\r\n  2  If a Then\r\n  2  End If\r\n 1  Next\r\n");
    // Next pops the If and leaves depth 1; End If then pops the For and leaves depth 0. Else meets
    // an empty stack, gets its note and changes neither record.
    EXPECT_EQ(AnalyzeStructure("For i = 1 To 2\r\nIf a Then\r\nNext\r\nEnd If\r\nElse"),
              " 1  For i = 1 To 2\r\n  2  If a Then\r\n  2  Next\r\n** Next without For **\r\n"
              " 1  End If\r\n** End If without If **\r\n0  Else\r\n** Else without If\r\n");
    // A wrong closer still removes the opener before it, so each pair starts again at depth 1 and
    // no structure is left open for a note at the end.
    EXPECT_EQ(AnalyzeStructure("Do\r\nEnd Select\r\nWith x\r\nWend\r\nIf a Then\r\nEnd With"),
              " 1  Do\r\n 1  End Select\r\n** End Select without Select\r\n 1  With x\r\n"
              " 1  Wend\r\n** Wend without While **\r\n 1  If a Then\r\n 1  End With\r\n"
              "** End With without With **\r\n");
    // Two names against one For: the first level closes it, the second finds the stack empty. The
    // note is written once for the line, not once for each level.
    EXPECT_EQ(AnalyzeStructure("For i = 1 To 2\r\nNext j, i"),
              " 1  For i = 1 To 2\r\n 1  Next j, i\r\n** Next without For **\r\n");
    EXPECT_EQ(AnalyzeStructure("While a\r\nLoop"),
              " 1  While a\r\n 1  Loop\r\n** Loop without Do **\r\n");
    // No text gives no lines, not even an empty one.
    EXPECT_EQ(AnalyzeStructure(""), "");
}

// The listing works on statements, not on raw lines: labels, tabs, comments, string contents and
// continued lines must neither hide a structure nor fake one. The source text stays unchanged
// behind the prefix, so a label comes after the depth column.
TEST(AnalyzeStructure, ReadsStatementsAsTheLanguageDoes) {
    struct Case {
        // Names the row in the failure message; the analyzer does not get it.
        const char* what;
        const char* code;
        const char* analysis;
    };
    // The last two rows leave structures open. Their notes follow the final line, innermost first:
    // with With, For, If and Do open, Do is named first and With last.
    const Case cases[] = {
        {"openers after labels",
         "90: If Err = 11 Then\r\n   Resume Next\r\nEnd If\r\nrd:  Select Case err\r\nEnd Select",
         " 1  90: If Err = 11 Then\r\n        Resume Next\r\n 1  End If\r\n"
         " 1  rd:  Select Case err\r\n 1  End Select\r\n"},
        {"tab-indented code", "\tFor i = 1 To 2\r\n\t\tx = i\r\n\tNext",
         " 1  \tFor i = 1 To 2\r\n     \t\tx = i\r\n 1  \tNext\r\n"},
        {"comments and strings are no statements",
         "Do\r\nLoop ' until done\r\n' End If\r\ns = \"Next\"",
         " 1  Do\r\n 1  Loop ' until done\r\n    ' End If\r\n    s = \"Next\"\r\n"},
        {"a continued If is one statement", "If a And _\r\n   b Then\r\nEnd If",
         " 1  If a And _\r\n        b Then\r\n 1  End If\r\n"},
        {"structures still open at the end", "With t\r\nFor i = 1 To 2\r\nIf a Then\r\nDo",
         " 1  With t\r\n  2  For i = 1 To 2\r\n   3  If a Then\r\n    4  Do\r\n"
         "** Do without Loop **\r\n** If without End If **\r\n** For without Next **\r\n"
         "** With without End With **\r\n"},
        {"open While and Select", "While a\r\nSelect Case b",
         " 1  While a\r\n  2  Select Case b\r\n** Select without End Select **\r\n"
         "** While without Wend **\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyzeStructure(c.code), c.analysis) << c.what;
    }
}

} // namespace
} // namespace maintenance
