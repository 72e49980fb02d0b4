/*
 * Checks the search without the form, on strings given in the tests. The tests go from the parts
 * to the whole: the file lists, the case-blind find, the test of a single line, and then
 * FileSearch walking a buffer. The walk is stateful, so within a test the order of the Next calls
 * is part of what is checked. Bytes above 0x7F are written as escapes, since the search compares
 * single bytes.
 */
#include "editor/codesearch.h"

#include <gtest/gtest.h>

namespace {

using editor::FindType;

// Object and Reference lines name no source file to search. In a directory the extension decides,
// in either letter case, and the name comes back as it was written.
TEST(CodeSearch, ProjectAndDirectoryFileLists) {
    const std::string mak = "Form=Main.frm\r\nModule=Util; ..\\lib\\Util.bas\r\n"
                            "Object={0}#1.0#0; comdlg.ocx\r\nReference=x\r\n";
    EXPECT_EQ(editor::ProjectSourceFiles(mak),
              (std::vector<std::string>{"Main.frm", "..\\lib\\Util.bas"}));
    EXPECT_EQ(editor::DirectorySourceFiles({"A.FRM", "b.bas", "c.cls", "d.prg", "e.txt"}),
              (std::vector<std::string>{"A.FRM", "b.bas", "d.prg"}));
}

// For a line with a semicolon the path is the part after it, without the blanks around it. Startup
// names a form too but is no component, so its quoted name must not be listed.
TEST(CodeSearch, ProjectLinesGiveThePathsAsWritten) {
    const std::string vbp = "Form=..\\common\\h5e3-gz-c2.Frm\r\n"
                            "Module=Utilit\xe4ten; ..\\lib\\util~1.bas\n"
                            "Class=clsAuftrag; Auftrag.cls\r\n"
                            "Form=GP2 Setup\\frmSetup.frm\r\n"
                            "module = M ; sub\\m.bas\r\n"
                            "Object={F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0; COMDLG32.OCX\r\n"
                            "Startup=\"frmMain.frm\"\r\n";
    EXPECT_EQ(editor::ProjectSourceFiles(vbp),
              (std::vector<std::string>{"..\\common\\h5e3-gz-c2.Frm", "..\\lib\\util~1.bas",
                                        "Auftrag.cls", "GP2 Setup\\frmSetup.frm", "sub\\m.bas"}));
    // Here the lines are bare paths without a key; the control file THREED.VBX is left out while
    // the form and the module stay.
    const std::string mak = "C:\\VB\\INVENT\\MAIN-2.FRM\r\nGLOBAL.BAS\r\nC:\\VB\\THREED.VBX\r\n";
    EXPECT_EQ(editor::ProjectSourceFiles(mak),
              (std::vector<std::string>{"C:\\VB\\INVENT\\MAIN-2.FRM", "GLOBAL.BAS"}));
}

TEST(CodeSearch, FoldedFindAcrossBlocks) {
    // Placed around the 16-byte steps of the scan, near the end, and in mixed case.
    const std::string text = "x = 1: Call MsgBox(\"Kundennummer\"): kUNDENnummer = 2 ' kunde";
    // The text has 60 bytes, with the name at 20 and 36 and the short word at 55. From 0, the name
    // is found in the second block. From 21, the start 36 is the last of the 16 in the first
    // block. The short word from 37 is outside the one block that fits, starts 37 to 52, and is
    // left to the plain loop. From 59 only one byte remains, fewer than the five needed.
    const struct {
        const char* find;
        size_t from;
        size_t at;
    } cases[] = {
        {"kundennummer", 0, 20},
        {"KUNDENNUMMER", 21, 36},
        {"kunde", 37, 55},
        {"kunde", 59, std::string::npos},
        {"x", 0, 0},
        {"' KUNDE", 0, 53},
        {"@", 0, std::string::npos},
        {"", 5, 5},
        {"kunde!", 0, std::string::npos},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::FindFolded(text, c.find, c.from), c.at) << c.find << " from " << c.from;
    }
    // A find longer than the text must be refused before any byte is compared.
    EXPECT_EQ(editor::FindFolded("ab", "abc"), std::string::npos);
    // A byte that differs only in bit 0x20 is no letter partner.
    EXPECT_EQ(editor::FindFolded("a@b", "`"), std::string::npos);
}

TEST(CodeSearch, WindowsLettersFoldAsTheRuntimeFoldsThem) {
    // Long enough for the 16-byte scan; \x8a/\x9a and \x9f/\xff differ in more than one bit.
    const std::string line =
        "    sKunde = \"M\xdcLLER \x8aKODA \x9fVES\" ' \xc4nderung f\xfcr Stra\xdf"
        "e";
    // Folding pairs single bytes and does not change the length: the sharp s does not match ss,
    // and u with an umlaut does not match a plain u.
    const struct {
        const char* find;
        bool hit;
    } cases[] = {
        {"m\xfcller", true},
        {"\x9akoda", true},
        {"\xffves", true},
        {"\xe4NDERUNG", true},
        {"F\xdcR", true},
        {"stra\xdf"
         "e",
         true},
        {"strasse", false},
        {"muller", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::IsFinderHit(line, c.find, FindType::AllInstances), c.hit) << c.find;
        // The same text goes through the buffer walk as well, which must agree with the test of
        // the single line.
        editor::FileSearch search(line + "\r\n");
        EXPECT_EQ(search.Next(c.find, FindType::AllInstances).has_value(), c.hit) << c.find;
    }
}

// A definition needs one of the definition words in the line besides the text, which Print total
// lacks. An assignment needs the equals sign as the next token after the name: total=5 without
// blanks does not count, x = total has nothing after the name, and in the If line a > follows it.
TEST(CodeSearch, HitsByKind) {
    const struct {
        const char* line;
        FindType type;
        bool hit;
    } cases[] = {
        {"  total = 1", FindType::AllInstances, true},
        {"  TOTAL = 1", FindType::AllInstances, true},
        {"  sum = 1", FindType::AllInstances, false},
        {"Dim total As Long", FindType::ShowDefinitions, true},
        {"Global total As Long", FindType::ShowDefinitions, true},
        {"Const total = 1", FindType::ShowDefinitions, true},
        {"Print total", FindType::ShowDefinitions, false},
        {"total = 5", FindType::ShowAssignments, true},
        {"total=5", FindType::ShowAssignments, false},
        {"x = total", FindType::ShowAssignments, false},
        {"If total > 1 Then x = 2", FindType::ShowAssignments, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor::IsFinderHit(c.line, "total", c.type), c.hit) << c.line;
    }
}

// The first hit comes before any header, so it belongs to the declarations and counts from the
// file's start. The header then resets the count: Go is 1, x is 2 and total = 1 is 3, where the
// file's own count would give 4.
TEST(CodeSearch, FileWalkTracksProcedureAndLine) {
    editor::FileSearch search("total = 0\r\nPrivate Sub Go(a)\r\nx\r\ntotal = 1\r\nEnd Sub\r\n");
    auto hit = search.Next("total", FindType::AllInstances);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->procedure, "declarations");
    EXPECT_EQ(hit->lineNumber, 1);
    hit = search.Next("total", FindType::AllInstances);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->procedure, "Private Sub Go");
    EXPECT_EQ(hit->lineNumber, 3);
    EXPECT_EQ(hit->line, "total = 1");
    EXPECT_FALSE(search.Next("total", FindType::AllInstances));

    // Static opens a header here, although it can also begin a variable's declaration.
    editor::FileSearch statics("Static Function Calc(a)\r\ntotal = a\r\nEnd Function\r\n");
    hit = statics.Next("total", FindType::AllInstances);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->procedure, "Static Function Calc");
    // No line holds a line end.
    EXPECT_FALSE(editor::FileSearch("a\r\nb\r\n").Next("a\r\nb", FindType::AllInstances));
}

// Each line under test is followed by a line with the text, and the hit there tells which
// procedure is open. Lines that open none must leave Sub Main in place, so the order of the table
// matters. The names keep what stands before the bracket: the leading tab, Public Static and the %
// of Calc.
TEST(CodeSearch, OnlyProcedureHeadersOpenAProcedure) {
    const struct {
        const char* line;
        const char* procedure; // of a hit on the next line
    } cases[] = {
        {"Private Sub cmdOK_Click()", "Private Sub cmdOK_Click"},
        {"\tPublic Static Function Calc%(a As Integer) As Integer",
         "\tPublic Static Function Calc%"},
        {"Friend Property Get Anzeige() As String", "Friend Property Get Anzeige"},
        {"Property Let Anzeige(v As String)", "Property Let Anzeige"},
        {"Sub Main", "Sub Main"},
        {"Private Declare Function GetTickCount Lib \"kernel32\" () As Long", "Sub Main"},
        {"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", "Sub Main"},
        {"Private Subtotal As Integer", "Sub Main"},
        {"Public SubCount As Long, Functions(10) As String", "Sub Main"},
        {"Private Const SUBTITLE = \"Sub Main()\"", "Sub Main"},
        {"' Sub Old() was here", "Sub Main"},
        {"Static Subs As Integer", "Sub Main"},
        {"Function Faktor(ByVal a As Double) As Double", "Function Faktor"},
    };
    // All cases share one buffer and one walk, so a line wrongly taken for a header shows up in
    // its own case.
    std::string file;
    for (const auto& c : cases) {
        file += std::string(c.line) + "\r\nnTotal = 1\r\n";
    }
    editor::FileSearch search(file);
    for (const auto& c : cases) {
        // None of the lines under test contains ntotal, so there is one hit per case.
        const auto hit = search.Next("ntotal", FindType::AllInstances);
        ASSERT_TRUE(hit) << c.line;
        EXPECT_EQ(hit->procedure, c.procedure) << c.line;
    }
}

TEST(CodeSearch, WalkOverMixedLineEnds) {
    // LF, CR LF and a lone CR; an indented header; a header word inside a comment.
    const std::string file = "Attribute VB_Name = \"modSumme\"\n"
                             "Dim gSumme As Double\r\n"
                             "  Public Function Summe(a As Double) As Double\r"
                             "    ' Sub Summe() is gone\r\n"
                             "    Summe = a + gSumme\n"
                             "End Function\r\n"
                             "\r\n"
                             "Sub Main()\r\n"
                             "    gsumme = Summe(1)";
    editor::FileSearch search(file);
    const struct {
        const char* procedure;
        long line;
        const char* text;
    } hits[] = {
        {"declarations", 2, "Dim gSumme As Double"},
        {"  Public Function Summe", 3, "    Summe = a + gSumme"},
        {"Sub Main", 2, "    gsumme = Summe(1)"},
    };
    for (const auto& h : hits) {
        const auto hit = search.Next("GSUMME", FindType::AllInstances);
        ASSERT_TRUE(hit) << h.text;
        EXPECT_EQ(hit->procedure, h.procedure);
        EXPECT_EQ(hit->lineNumber, h.line) << h.text;
        EXPECT_EQ(hit->line, h.text);
    }
    EXPECT_FALSE(search.Next("GSUMME", FindType::AllInstances));
    editor::FileSearch header(file);
    const auto head = header.Next("function summe", FindType::AllInstances);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->procedure, "  Public Function Summe");
    EXPECT_EQ(head->lineNumber, 1);
    // A later kind of search goes on where the walk stands.
    editor::FileSearch defs(file);
    // The first line has the text inside modSumme but no definition word, so it is passed over. It
    // still counts, which makes the Dim line number 2.
    const auto def = defs.Next("summe", FindType::ShowDefinitions);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->lineNumber, 2);
    EXPECT_EQ(defs.Next("summe", FindType::ShowDefinitions)->line,
              "  Public Function Summe(a As Double) As Double");
}

} // namespace
