/*
 * Splits and classifies literal lines of Basic source with the core readers and compares the
 * pieces with what is expected. Most tests are tables: a local array lists input and result, and a
 * loop runs the rows and names the input when one fails. Single lines come first; then
 * ReadBasicText splits a text into lines, joins continued ones into statements and keeps a map
 * from line to statement. A joined statement's code can go on to ReadProcHeader, as one test does.
 * The parts of a line are views into the text that was read, so that text has to outlive them.
 */
#include "core/basicline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using core::BlockKind;
using core::ProcKind;

// The blanks between the parts belong to none of them: a line of two tabs, "x = 1 ' count it"
// gives the tabs as indent, "x = 1" without its trailing blank as code, and the comment from its
// mark on. An apostrophe or a colon inside a string literal stays code, and a doubled quote does
// not end the literal, so a comment after such a string is still found.
TEST(ReadBasicLine, PartsOfRealLines) {
    struct Case {
        std::string_view line;
        std::string_view indent, label, code, comment;
        // Also true for a label followed by a comment, such as "1000 ' numbered comment". A caller
        // that wants comment lines without a label has to test the label too, as MarkerText does.
        // A blank line is no comment.
        bool isComment = false;
        // Needs an underscore at the end of the line with a blank or nothing but indent before it:
        // "(Index As Integer, _" continues, while in "x = a_" the underscore belongs to the name.
        // The mark stays in the code of the single line.
        bool continues = false;
    } cases[] = {
        {"    x = 1", "    ", "", "x = 1", ""},
        {"\t\tx = 1 ' count it", "\t\t", "", "x = 1", "' count it"},
        {"   MsgBox \"Don't stop\" ' it's fine", "   ", "", "MsgBox \"Don't stop\"", "' it's fine"},
        {"s = \"He said \"\"it's\"\" ok\"", "", "", "s = \"He said \"\"it's\"\" ok\"", ""},
        {"s = \"\"\"\" & x 'quote", "", "", "s = \"\"\"\" & x", "'quote"},
        {"   ' the loop ends before End Sub is reached", "   ", "", "",
         "' the loop ends before End Sub is reached", true},
        {"'End Sub", "", "", "", "'End Sub", true},
        {"   rem old code", "   ", "", "", "rem old code", true},
        {"REM", "", "", "", "REM", true},
        {"Remark = 1", "", "", "Remark = 1", ""},
        {"x = 1: Rem done", "", "", "x = 1:", "Rem done"},
        {"ErrH_Calc:", "", "ErrH_Calc", "", ""},
        {"ErrH_Calc:  ' reports them", "", "ErrH_Calc", "", "' reports them", true},
        {"90: If Err = 11 Then", "", "90", "If Err = 11 Then", ""},
        {"rd:  Select Case err", "", "rd", "Select Case err", ""},
        {"l5: Next nx", "", "l5", "Next nx", ""},
        {"100 Print \"a:b\"", "", "100", "Print \"a:b\"", ""},
        {"1000 ' numbered comment", "", "1000", "", "' numbered comment", true},
        {"Else: x = 2", "", "", "Else: x = 2", ""},
        {"   Refresh: DoEvents", "   ", "", "Refresh: DoEvents", ""},
        {"   Retry:", "   ", "Retry", "", ""},
        {"  Refresh", "  ", "", "Refresh", ""},
        {"\t  120 x = 1", "\t  ", "120", "x = 1", ""},
        {"Foo a:=1, b:=2", "", "", "Foo a:=1, b:=2", ""},
        {"  Label1.Caption = \"Time: \" & t", "  ", "", "Label1.Caption = \"Time: \" & t", ""},
        {"Private Sub cmdOK_Click(Index As Integer, _", "", "",
         "Private Sub cmdOK_Click(Index As Integer, _", "", false, true},
        {"x = a_", "", "", "x = a_", "", false, false},
        {"   _", "   ", "", "_", "", false, true},
        {"   Audit \"Record \" & id & \" block deleted by purge\"", "   ", "",
         "Audit \"Record \" & id & \" block deleted by purge\"", ""},
        {"   s = \"End Sub\"", "   ", "", "s = \"End Sub\"", ""},
        {"", "", "", "", ""},
        {" \t ", " \t ", "", "", ""},
        {"D\xe9j\xe0Vu:", "", "D\xe9j\xe0Vu", "", ""},
    };
    for (const Case& c : cases) {
        const core::BasicLine l = core::ReadBasicLine(c.line);
        EXPECT_EQ(l.indent, c.indent) << c.line;
        // A name with a colon is a label when it starts at the first column or when no code
        // follows it: "rd:  Select Case err" and an indented "Retry:" have labels, but an indented
        // "Refresh: DoEvents" is a call and then another statement. "Else:" is a keyword and never
        // a label. A number is a label with or without a colon, indented or not, as in "100
        // Print".
        EXPECT_EQ(l.label, c.label) << c.line;
        EXPECT_EQ(l.code, c.code) << c.line;
        // The comment keeps its mark, be it an apostrophe or Rem. Rem counts only as a whole word
        // where a statement may begin: "x = 1: Rem done" is split after the colon, which stays in
        // the code, while "Remark = 1" is an assignment.
        EXPECT_EQ(l.comment, c.comment) << c.line;
        EXPECT_EQ(l.IsComment(), c.isComment) << c.line;
        EXPECT_EQ(l.continues, c.continues) << c.line;
    }
}

// The second argument says that the line before was continued. Such a line starts in the middle of
// a statement, so "rem:=1" is a named argument; taking "rem" for a label or a comment would lose
// part of the call.
TEST(ReadBasicLine, ContinuationLineHasNoLabelOrRem) {
    const core::BasicLine l = core::ReadBasicLine("      rem:=1, Index:=2)", true);
    EXPECT_EQ(l.label, "");
    EXPECT_EQ(l.code, "rem:=1, Index:=2)");
    EXPECT_TRUE(l.comment.empty());
}

// Blanks between the comment mark and the text are passed over, but those within the text count:
// "'*   block added by ann" does not match "* Block Added by" even with letter case ignored,
// because three blanks follow the star. IsMarkerLine is looser there, as it skips blanks after the
// star, and stricter elsewhere, as it refuses a line with a label, which matches here in "10 '**
// Commented on".
TEST(IsCommentStartingWith, OnlyCommentLinesBeginningWithThePhrase) {
    struct Case {
        std::string_view line;
        std::string_view phrase;
        core::LetterCase lc;
        bool expected;
    } cases[] = {
        {"'* Block Added by Ann on 03/07/1997", "* Block Added by", core::LetterCase::Exact, true},
        {"    '*   block added by ann", "* Block Added by", core::LetterCase::Ignore, false},
        {"    '*   block added by ann", "*   block added by", core::LetterCase::Ignore, true},
        {"  ' * Block Added by", "* Block Added by", core::LetterCase::Exact, true},
        {"'* block added by", "* Block Added by", core::LetterCase::Exact, false},
        {"'* block added by", "* Block Added by", core::LetterCase::Ignore, true},
        {"Audit \"'* Block Added by\"", "* Block Added by", core::LetterCase::Ignore, false},
        {"x = 1 '* Block Added by", "* Block Added by", core::LetterCase::Ignore, false},
        {"' the * Block Added by", "* Block Added by", core::LetterCase::Ignore, false},
        {"Rem * Block Added by", "* Block Added by", core::LetterCase::Ignore, true},
        {"10 '** Commented on 3/7/97 by Ann **", "** Commented on", core::LetterCase::Ignore, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::IsCommentStartingWith(core::ReadBasicLine(c.line), c.phrase, c.lc),
                  c.expected)
            << c.line;
    }
}

// The fields hold the words as written, so "public" keeps its small letter. A type character is
// cut from the name, "Pad$" giving "Pad", and does not fill asType, but it stays in params. The
// brackets of an array parameter do not end the list: "a() As Long, ByVal n%" comes out whole.
// Static may stand before or after the scope word and is reported apart from it.
TEST(ReadProcHeader, EveryHeaderForm) {
    struct Case {
        std::string_view code;
        ProcKind kind;
        std::string_view scope, name, params, asType;
        bool isStatic;
    } cases[] = {
        {"Sub Main()", ProcKind::Sub, "", "Main", "", "", false},
        {"Private Sub cmdOK_Click(Index As Integer)", ProcKind::Sub, "Private", "cmdOK_Click",
         "Index As Integer", "", false},
        {"public function Total(a() As Long, ByVal n%) as Currency", ProcKind::Function, "public",
         "Total", "a() As Long, ByVal n%", "Currency", false},
        {"Function Pad$(s$, n%)", ProcKind::Function, "", "Pad", "s$, n%", "", false},
        {"Static Private Function Count() As Integer", ProcKind::Function, "Private", "Count", "",
         "Integer", true},
        {"Private Static Sub Tick()", ProcKind::Sub, "Private", "Tick", "", "", true},
        {"Friend Property Get Caption() As String", ProcKind::PropertyGet, "Friend", "Caption", "",
         "String", false},
        {"Public Property Let Caption(ByVal s As String)", ProcKind::PropertyLet, "Public",
         "Caption", "ByVal s As String", "", false},
        {"Property Set Font(f As Object)", ProcKind::PropertySet, "", "Font", "f As Object", "",
         false},
        {"Sub Form_Load ()", ProcKind::Sub, "", "Form_Load", "", "", false},
    };
    for (const Case& c : cases) {
        const auto h = core::ReadProcHeader(c.code);
        // Ends the whole test at a row that gives no header, because the checks below dereference
        // h.
        ASSERT_TRUE(h.has_value()) << c.code;
        EXPECT_EQ(h->kind, c.kind) << c.code;
        EXPECT_EQ(h->scope, c.scope) << c.code;
        EXPECT_EQ(h->name, c.name) << c.code;
        EXPECT_EQ(h->params, c.params) << c.code;
        EXPECT_EQ(h->asType, c.asType) << c.code;
        EXPECT_EQ(h->isStatic, c.isStatic) << c.code;
    }
    // None of these opens a procedure body. A Declare only names a routine in a library, SubTotal
    // and Sub1 merely begin with Sub, and "Property Let = 1" has no procedure name after Let.
    for (std::string_view code :
         {"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)",
          "Private Declare Function GetTickCount Lib \"kernel32\" () As Long",
          "Public SubTotal As Currency", "Dim Property As String", "Call Sub1(x)", "End Sub",
          "Property Let = 1"}) {
        EXPECT_FALSE(core::ReadProcHeader(code)) << code;
    }
}

// The word after End has to fit the kind asked for, and a Property Let closes with End Property.
// Letter case and the number of blanks between the two words do not matter. A bare End stops the
// program, not the procedure, so it must not match.
TEST(IsProcEnd, EndStatementsOfEachKind) {
    EXPECT_TRUE(core::IsProcEnd("End Sub", ProcKind::Sub));
    EXPECT_TRUE(core::IsProcEnd("end  sub", ProcKind::Sub));
    EXPECT_FALSE(core::IsProcEnd("End Function", ProcKind::Sub));
    EXPECT_TRUE(core::IsProcEnd("End Property", ProcKind::PropertyLet));
    EXPECT_FALSE(core::IsProcEnd("End", ProcKind::Sub));
    EXPECT_FALSE(core::IsProcEnd("End SubTotal", ProcKind::Sub));
    EXPECT_TRUE(core::IsAnyProcEnd("End Property"));
    EXPECT_FALSE(core::IsAnyProcEnd("End If"));
    // Read from a line, a comment or a string never ends a procedure.
    for (std::string_view line :
         {"'End Sub", "   ' ends before End Sub", "s = \"End Sub\"", "Rem End Sub"}) {
        // Only the code part is handed on: it is empty for the comment lines, and for the string
        // it begins with "s =", so the words End Sub are never seen as a statement.
        EXPECT_FALSE(core::IsAnyProcEnd(core::ReadBasicLine(line).code)) << line;
    }
}

// What follows Then separates the two kinds of If. With nothing after it the statement is an
// IfBlock that waits for its End If; with a statement after it, as in "If j = 2 Then Exit Do", it
// is an IfLine and complete. A Then inside a string does not count. Keywords match as whole words,
// so "NextRecord = 1" and "Endif = 3" give None.
TEST(ReadBlockStatement, OpenersAndClosers) {
    struct Case {
        std::string_view code;
        BlockKind kind;
        // True when the closer of the opened block stands on the same line: "For i = 1 To 3: t = t
        // + i: Next" is still reported as For, but leaves no block open. Code that counts nesting
        // has to look at this before it goes one level deeper.
        bool closedOnLine = false;
        // How many loops a Next closes, one for each variable it names: "Next j, i" closes 2 and
        // "next k,j ,  i" closes 3. A comma inside brackets separates no variables, so "Next a(1,
        // 2)" stays at 1, as does a Next without a variable.
        int levels = 1;
    } cases[] = {
        {"If x > 1 Then", BlockKind::IfBlock},
        {"if x then", BlockKind::IfBlock},
        {"If j = 2 Then Exit Do", BlockKind::IfLine},
        {"If s = \"Then\" Then", BlockKind::IfBlock},
        {"If a Then b = 1 Else b = 2", BlockKind::IfLine},
        {"If a And _ b Then", BlockKind::IfBlock},
        {"ElseIf x = 2 Then", BlockKind::ElseIf},
        {"Else", BlockKind::Else},
        {"Else: x = 1", BlockKind::Else},
        {"End If", BlockKind::EndIf},
        {"Select Case err", BlockKind::SelectCase},
        {"Case 1, 2", BlockKind::Case},
        {"Case Else", BlockKind::Case},
        {"End Select", BlockKind::EndSelect},
        {"For i = 1 To 10", BlockKind::For},
        {"For Each c In Controls", BlockKind::For},
        {"For i = 1 To 3: t = t + i: Next", BlockKind::For, true},
        {"Next i", BlockKind::Next},
        {"Next", BlockKind::Next},
        {"Next j, i", BlockKind::Next, false, 2},
        {"next k,j ,  i", BlockKind::Next, false, 3},
        {"Next a(1, 2)", BlockKind::Next},
        {"Do", BlockKind::Do},
        {"Do Until EOF(1)", BlockKind::Do},
        {"Do: DoEvents: Loop While busy", BlockKind::Do, true},
        {"Loop", BlockKind::Loop},
        {"loop until x", BlockKind::Loop},
        {"While n < 3", BlockKind::While},
        {"Wend", BlockKind::Wend},
        {"With txtName", BlockKind::With},
        {"End With", BlockKind::EndWith},
        {"#If Win32 Then", BlockKind::DirectiveIf},
        {"#Else", BlockKind::DirectiveElse},
        {"#End If", BlockKind::DirectiveEndIf},
        {"Property Get Caption() As String", BlockKind::ProcHeader},
        {"End Property", BlockKind::ProcEnd},
        {"DoEvents", BlockKind::None},
        {"NextRecord = 1", BlockKind::None},
        {"Endif = 3", BlockKind::None},
        {"End", BlockKind::None},
        {"", BlockKind::None},
    };
    for (const Case& c : cases) {
        const core::BlockStatement b = core::ReadBlockStatement(c.code);
        EXPECT_EQ(b.kind, c.kind) << c.code;
        EXPECT_EQ(b.closedOnLine, c.closedOnLine) << c.code;
        EXPECT_EQ(b.levels, c.levels) << c.code;
    }
}

// Attribute has to be a whole word with a name after it, so "Attributes = 3" and "Attribute = 3"
// are plain assignments. The name keeps the member it belongs to, as in "Value.VB_UserMemId", and
// the value is text, not a number.
TEST(ReadAttribute, HeadAndProcedureAttributes) {
    const auto a = core::ReadAttribute("Attribute Value.VB_UserMemId = 0");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->name, "Value.VB_UserMemId");
    EXPECT_EQ(a->value, "0");
    EXPECT_FALSE(core::ReadAttribute("Attributes = 3"));
    EXPECT_FALSE(core::ReadAttribute("Attribute = 3"));

    struct Case {
        std::string_view line;
        // The text between the quotes, or nullopt for a line that sets no VB_Name. VbNameOf takes
        // the whole physical line, so it has to cope with indent, a trailing comment, any letter
        // case and missing blanks around the equals sign.
        std::optional<std::string_view> name;
    } cases[] = {
        {"Attribute VB_Name = \"frmMain\"", "frmMain"},
        {"  attribute  vb_name=\"Kunde\xe4\"  ' renamed", "Kunde\xe4"},
        {"Attribute VB_Creatable = True", std::nullopt},
        {"' Attribute VB_Name = \"Old\"", std::nullopt},
        {"s = \"Attribute VB_Name = x\"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::VbNameOf(c.line), c.name) << c.line;
    }
}

TEST(ReadBasicText, ContinuationsJoinIntoStatements) {
    const std::string text = "Private Sub Grid_Click(Index As Integer, _\r\n"
                             "        Button As Integer)\n"
                             "   ' note _\r\n"
                             "   s = \"a\" & _\r\n"
                             "       \"b\"\r\n"
                             "\r\n"
                             "End Sub";
    const core::BasicText t = core::ReadBasicText(text);
    // The two counts are asserted, not just expected, since the checks after them index up to the
    // last element.
    ASSERT_EQ(t.lines.size(), 7u);
    // Each line keeps its own ending, so a text with mixed endings can be written back unchanged;
    // the last line has none.
    EXPECT_EQ(t.lines[1].end, "\n");
    EXPECT_EQ(t.lines[6].end, "");
    ASSERT_EQ(t.statements.size(), 5u);
    // The underscore, the line break and the next line's indent shrink to one blank, which makes
    // the code fit for ReadProcHeader at the end of this test.
    EXPECT_EQ(t.statements[0].code, "Private Sub Grid_Click(Index As Integer, Button As Integer)");
    EXPECT_EQ(t.statements[0].lastLine, 1u);
    EXPECT_TRUE(t.statements[1].head.IsComment());
    EXPECT_EQ(t.statements[2].code, "s = \"a\" & \"b\"");
    // Line indexes count from 0, and lastLine is the last line that belongs to the statement, not
    // the one after it.
    EXPECT_EQ(t.statements[2].firstLine, 3u);
    EXPECT_EQ(t.statements[2].lastLine, 4u);
    EXPECT_EQ(t.statementOfLine[4], 2u);
    EXPECT_TRUE(t.statements[3].head.IsBlank());
    EXPECT_EQ(t.statements[4].code, "End Sub");
    const auto h = core::ReadProcHeader(t.statements[0].code);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->params, "Index As Integer, Button As Integer");
}

// Every line's reading as the text keeps it is the line read alone; every statement holds the
// lines its first line's continuations take, over joins at the start, one after another, three
// lines long, a continuation that meets a blank line, and lines too long for short offsets.
TEST(ReadBasicText, EachLineAndStatementAsReadAlone) {
    // 70000 characters exceed 65535, the highest offset that fits in 16 unsigned bits. The code is
    // 70006 long, 5 for the start of the assignment with its opening quote, 70000 and the closing
    // quote; it begins after 4 blanks, which gives the substr(4, 70006) expected below. The
    // underscore at the end is in a comment and continues nothing.
    const std::string longLine = "    s = \"" + std::string(70000, 'x') + "\" ' long: _";
    const std::string text = "MsgBox \"a\", _\r\n"
                             "   vbOKOnly\r\n"
                             "x = 1 _\n"
                             "  + 2 _\n"
                             "  + 3\r\n"
                             "y = 2 _\r\n"
                             "\r\n"
                             "10 GoTo 20: Rem next _\r\n" +
                             longLine + "\r\nlbl: z = 3 _\r\n" + std::string(66000, ' ') +
                             "+ 4\r\n"
                             "If a Then b \r";
    const core::BasicText t = core::ReadBasicText(text);
    const std::vector<core::PhysicalLine> lines = core::SplitPhysicalLines(text);
    ASSERT_EQ(t.lines.size(), lines.size());
    bool continued = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(t.lines[i].text, lines[i].text) << i;
        EXPECT_EQ(t.lines[i].end, lines[i].end) << i;
        // A line's reading depends on the line before it, so the flag is carried from one turn to
        // the next; it starts as false because nothing precedes the first line.
        const core::BasicLine alone = core::ReadBasicLine(lines[i].text, continued);
        const core::BasicLine kept = t.readings[i];
        // Pointers to members let one check serve the seven views. Addresses are compared as well
        // as sizes, so a copy of the text would fail; an empty part may point anywhere and is
        // compared by size alone.
        for (auto part : {&core::BasicLine::text, &core::BasicLine::indent, &core::BasicLine::label,
                          &core::BasicLine::labelText, &core::BasicLine::body,
                          &core::BasicLine::code, &core::BasicLine::comment}) {
            // The same bytes of the text (the long line is too long to print).
            EXPECT_TRUE((kept.*part).size() == (alone.*part).size() &&
                        ((kept.*part).empty() || (kept.*part).data() == (alone.*part).data()))
                << "line " << i;
        }
        EXPECT_EQ(kept.continues, alone.continues) << i;
        continued = alone.continues;
    }
    const struct {
        size_t first, last;
        std::string code;
    } statements[] = {
        {0, 1, "MsgBox \"a\", vbOKOnly"},
        {2, 4, "x = 1 + 2 + 3"},
        {5, 5, "y = 2 _"},
        {6, 6, ""},
        {7, 7, "GoTo 20:"},
        {8, 8, longLine.substr(4, 70006)},
        {9, 10, "z = 3 + 4"},
        {11, 11, "If a Then b \r"},
    };
    ASSERT_EQ(t.statements.size(), std::size(statements));
    size_t k = 0;
    for (const core::BasicStatement& st : t.statements) {
        EXPECT_EQ(st.firstLine, statements[k].first) << k;
        EXPECT_EQ(st.lastLine, statements[k].last) << k;
        // Compared inside EXPECT_TRUE with 80 characters shown, because EXPECT_EQ would print the
        // code of the long line in full.
        EXPECT_TRUE(st.code == statements[k].code) << k << ": " << st.code.substr(0, 80);
        EXPECT_EQ(st.head.text, t.lines[st.firstLine].text) << k;
        for (size_t i = st.firstLine; i <= st.lastLine; ++i) {
            EXPECT_EQ(t.statementOfLine[i], k) << "line " << i;
        }
        ++k;
    }
    // An empty text has no statements, not one blank statement.
    EXPECT_TRUE(core::ReadBasicText("").statements.empty());
}

TEST(SplitLines, EndAtCrLfOrALoneLineFeed) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(core::SplitLines("a\nb\r\n\nc"), (Lines{"a", "b", "", "c"}));
    // A carriage return inside the text does not split it, and one at the very end is dropped.
    // ReadBasicText differs here: it keeps such a last character in the line.
    EXPECT_EQ(core::SplitLines("a\rb\r"), Lines{"a\rb"});
    EXPECT_EQ(core::SplitLines("x\r\n"), Lines{"x"});
    EXPECT_TRUE(core::SplitLines("").empty());
}

// Each name as "name" or ".name" for a member.
TEST(CodeNames, NamesOutsideStringsAndNumbers) {
    struct Case {
        const char* code;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Caption = frmOrders.Caption & frmOrders.lblTotal.Caption",
         {"Caption", "frmOrders", ".Caption", "frmOrders", ".lblTotal", ".Caption"}},
        {"MsgBox \"Caption: \"\"Caption\"\"\", 48", {"MsgBox"}},
        {".Caption = rs!Caption & Left$(Caption, 2)",
         {".Caption", "rs", ".Caption", "Left", "Caption"}},
        {"x = &H80000012 + &O17 + 1.5E+3 + 10#", {"x"}},
        {"Dim WithEvents mTxt As TextBox", {"Dim", "WithEvents", "mTxt", "As", "TextBox"}},
        {"If KeyCode = 27 Then cmdClose_Click", {"If", "KeyCode", "Then", "cmdClose_Click"}},
        {"lblN\xFAmero.Caption = \"\"", {"lblN\xFAmero", ".Caption"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const core::CodeName& n : core::CodeNames(c.code)) {
            got.push_back((n.member ? "." : "") + std::string(n.text));
            // The offset is that of the name itself, not of the point before it, so the name can
            // be replaced in place.
            EXPECT_EQ(std::string_view(c.code).substr(n.offset, n.text.size()), n.text);
        }
        EXPECT_EQ(got, c.names) << c.code;
    }
}

TEST(IsReservedWord, KeywordsInAnyLetterCase) {
    for (const char* word : {"Print", "print", "SUB", "Dim", "WithEvents", "Me", "Nothing"}) {
        EXPECT_TRUE(core::IsReservedWord(word)) << word;
    }
    // The whole word has to match: Printer begins with Print but is an ordinary name, and the
    // empty string is no keyword.
    for (const char* word : {"Printer", "frmPrint", "Caption", "Form1", ""}) {
        EXPECT_FALSE(core::IsReservedWord(word)) << word;
    }
}
