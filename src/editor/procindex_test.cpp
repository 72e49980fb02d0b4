/*
 * Checks how source files are cut into named sections and how a section is put back, for BASIC and
 * xBase text. The tests share one path: BuildProcIndex turns the bytes into entries, LoadSection
 * reads an entry as CR LF lines, and SpliceSection writes a text over that entry's bytes. Entries
 * hold byte positions, so an index is used only with the bytes it was built from; a spliced result
 * would need a new one. Short literals stand in for files, so no test touches the disk.
 */
#include "editor/procindex.h"

#include "testsupport/vberror.h"

#include <gtest/gtest.h>

namespace {

using editor::BuildProcIndex;
using editor::LoadSection;
using editor::ProcIndex;
using editor::SpliceSection;

// The numbers are the 1-based positions of the line starts. "Dim a" and its CR LF take 7 bytes, so
// "Private b" starts at 8; its 11 bytes put Sub One at 19, and the 29 bytes of that procedure put
// Sub Two at 48. Changing any line here moves the positions expected below.
const std::string kModule = "Dim a\r\nPrivate b\r\n"                    // 1, 8
                            "Sub One()\r\n  a = 1\r\nEnd Sub\r\n"       // 19
                            "Private Static Sub Two(x)\r\nEnd Sub\r\n"; // 48

// Drops the "|" and position from each entry, so that tests about names don't depend on byte
// counts.
std::vector<std::string> Names(const ProcIndex& index) {
    std::vector<std::string> names;
    for (const std::string& e : index.entries) {
        names.push_back(editor::EntryName(e));
    }
    return names;
}

TEST(ProcIndex, ListsDeclarationsAndProceduresWithBytePositions) {
    const ProcIndex index = BuildProcIndex("C:\\M.BAS", kModule);
    // Entry 0 is the declarations, so the first procedure is entry 1; the section numbers in the
    // tests below count this way.
    EXPECT_EQ(index.entries,
              (std::vector<std::string>{"(declarations)|0000001", "One|0000019", "Two|0000048"}));
    EXPECT_EQ(LoadSection(kModule, index, 0).text, "Dim a\r\nPrivate b\r\n");
    EXPECT_EQ(LoadSection(kModule, index, 1).text, "Sub One()\r\n  a = 1\r\nEnd Sub\r\n");
    EXPECT_EQ(LoadSection(kModule, index, 2).text, "Private Static Sub Two(x)\r\nEnd Sub\r\n");
}

TEST(ProcIndex, LineClassesFollowTheLanguage) {
    using editor::SourceLanguage;
    // Each case is checked as header and as end line, because a line that is neither must fail
    // both. The near misses matter most: "Private Sum" and "Functionality" only begin like a
    // keyword, and "ErrH: End Function" ends a section although a label comes first. The name with
    // bytes F6 and DF is split into two literals because the "e" after \xDF would otherwise be
    // read as another hex digit.
    const struct {
        const char* line;
        SourceLanguage language;
        const char* name; // "" no header
        bool end;
    } cases[] = {
        {"Sub Helper() ' runs before Sub Target", SourceLanguage::Basic, "Helper", false},
        {"  private static function CalcTotal(ByVal n As Long) As Double", SourceLanguage::Basic,
         "CalcTotal", false},
        {"STATIC FUNCTION B()", SourceLanguage::Basic, "B", false},
        {"Public Sub Main", SourceLanguage::Basic, "Main", false},
        {"Function Gr\xF6\xDF"
         "e As Integer",
         SourceLanguage::Basic,
         "Gr\xF6\xDF"
         "e",
         false},
        {"Private Sum As Double", SourceLanguage::Basic, "", false},
        {"Public Function_Count As Integer", SourceLanguage::Basic, "", false},
        {"Functionality = 1", SourceLanguage::Basic, "", false},
        {"Declare Function GetTickCount Lib \"kernel32\" () As Long", SourceLanguage::Basic, "",
         false},
        {"' Sub Old()", SourceLanguage::Basic, "", false},
        {"Rem Sub Old()", SourceLanguage::Basic, "", false},
        {"sMsg = \"Sub Main()\"", SourceLanguage::Basic, "", false},
        {"Property Get Count() As Integer", SourceLanguage::Basic, "", false},
        {"End Sub", SourceLanguage::Basic, "", true},
        {"   end function ' done", SourceLanguage::Basic, "", true},
        {"End Select", SourceLanguage::Basic, "", false},
        {"Exit Sub", SourceLanguage::Basic, "", false},
        {"ErrH: End Function", SourceLanguage::Basic, "", true},
        {"' End Sub", SourceLanguage::Basic, "", false},
        {"PROCEDURE Main", SourceLanguage::XBase, "Main", false},
        {"proc ShowHelp( cTopic )", SourceLanguage::XBase, "ShowHelp", false},
        {"STATIC FUNCTION Pad(c, n) // pads", SourceLanguage::XBase, "Pad", false},
        {"FUNC Two", SourceLanguage::XBase, "Two", false},
        {"* PROCEDURE Old", SourceLanguage::XBase, "", false},
        {"PROCEDURES := 0", SourceLanguage::XBase, "", false},
        {"Function := 1", SourceLanguage::XBase, "", false},
        {"STATIC nCount := 0", SourceLanguage::XBase, "", false},
    };
    for (const auto& c : cases) {
        const auto name = editor::HeaderName(c.line, c.language);
        // A line without a header gives no name, which value_or turns into the "" used in the
        // table.
        EXPECT_EQ(name.value_or(""), c.name) << c.line;
        EXPECT_EQ(editor::IsEndLine(c.line, c.language), c.end) << c.line;
    }
}

TEST(ProcIndex, SectionsOfModulesAndPrograms) {
    // "Private Sum" and "Functionality = 1" are bait: taken for headers, they would cut the
    // declarations or Sub A in two and add names to the list.
    const std::string bas = "Option Explicit\r\nPrivate Sum As Double\r\n"
                            "Sub A()\r\n  Functionality = 1\r\nEnd Sub\r\n"
                            "STATIC FUNCTION B()\r\nEnd Function\r\n";
    const ProcIndex index = BuildProcIndex("C:\\M.BAS", bas);
    EXPECT_EQ(Names(index), (std::vector<std::string>{"(declarations)", "A", "B"}));
    EXPECT_EQ(LoadSection(bas, index, 0).text, "Option Explicit\r\nPrivate Sum As Double\r\n");
    EXPECT_EQ(LoadSection(bas, index, 1).text, "Sub A()\r\n  Functionality = 1\r\nEnd Sub\r\n");

    // A module that starts with a procedure still gets its declarations entry, with an empty
    // extent. Procedures therefore keep their numbers from 1, and there is a place to insert
    // declarations.
    const std::string first = "Sub A()\r\nEnd Sub\r\n";
    const ProcIndex starts = BuildProcIndex("C:\\M.BAS", first);
    EXPECT_EQ(LoadSection(first, starts, 0).text, "");

    // No end line closes Main here, so its section stops right before the next header: it starts
    // at byte 7 and runs up to FUNCTION Two at byte 30. The quoted "Sub" is no header.
    const std::string prg = "x = 1\nPROCEDURE Main\n? \"Sub\"\nFUNCTION Two\nRETURN 2\n";
    const ProcIndex xbase = BuildProcIndex("C:\\P.PRG", prg);
    EXPECT_EQ(Names(xbase), (std::vector<std::string>{"(declarations)", "Main", "Two"}));
    EXPECT_EQ(LoadSection(prg, xbase, 1).text, "PROCEDURE Main\r\n? \"Sub\"\r\n");
    // The new lines go in with the CR LF they were given, while the lines around them keep their
    // lone LF.
    EXPECT_EQ(SpliceSection(prg, xbase, 1, "PROCEDURE Main\r\n? \"Hi!\"\r\n"),
              "x = 1\nPROCEDURE Main\r\n? \"Hi!\"\r\nFUNCTION Two\nRETURN 2\n");
}

TEST(ProcIndex, FormBlockWithPropertyGroups) {
    // The label's inner End must not close the form block, and the BeginProperty group must not
    // upset the nesting. Only the last End does, so the declarations start at "Option Explicit".
    const std::string form = "VERSION 4.00\r\nBegin VB.Form F\r\n   BeginProperty Font\r\n"
                             "   EndProperty\r\n   Begin VB.Label L\r\n   End\r\nEnd\r\n"
                             "Option Explicit\r\nSub Form_Load()\r\nEnd Sub\r\n";
    const ProcIndex index = BuildProcIndex("C:\\F.FRM", form);
    ASSERT_EQ(Names(index), (std::vector<std::string>{"(declarations)", "Form_Load"}));
    EXPECT_EQ(LoadSection(form, index, 0).text, "Option Explicit\r\n");

    // The form description keeps its indentation.
    EXPECT_EQ(SpliceSection(form, index, 0, "Dim z"),
              "VERSION 4.00\r\nBegin VB.Form F\r\n   BeginProperty Font\r\n"
              "   EndProperty\r\n   Begin VB.Label L\r\n   End\r\nEnd\r\n"
              "Dim z\r\nSub Form_Load()\r\nEnd Sub\r\n");
}

TEST(ProcIndex, BadFilesRaise) {
    // The block opened by Begin is never closed, which gives the same error number as reading past
    // the end of a file.
    EXPECT_EQ(testsupport::ErrorOf([] { BuildProcIndex("C:\\F.FRM", "Begin VB.Form F\r\n"); }), 62);
    // The path has no extension to give it declarations and no line is a header, so no section
    // results.
    EXPECT_EQ(testsupport::ErrorOf([] { BuildProcIndex("C:\\README", "text\r\nmore\r\n"); }), 9);
}

TEST(ProcIndex, SizeLimits) {
    // The fixed lines add 22 bytes to the body: 11 for the header line, 2 for the body's line end
    // and 9 for End Sub. Entry 1 is loaded because entry 0 is the empty declarations.
    const auto sized = [](size_t body) {
        const std::string file = "Sub Big()\r\n" + std::string(body, 'x') + "\r\nEnd Sub\r\n";
        const ProcIndex index = BuildProcIndex("C:\\M.BAS", file);
        return LoadSection(file, index, 1);
    };
    EXPECT_FALSE(sized(100).warning);
    // The section has 30023 bytes, past the warning limit but below the refusal limit, so the text
    // still arrives whole. At 32023 bytes below, it is refused and the text is empty.
    const editor::Section warned = sized(30001);
    EXPECT_TRUE(warned.warning);
    EXPECT_EQ(warned.text, "Sub Big()\r\n" + std::string(30001, 'x') + "\r\nEnd Sub\r\n");
    const editor::Section refused = sized(32001);
    EXPECT_TRUE(refused.tooLarge);
    EXPECT_EQ(refused.text, "");
}

TEST(ProcIndex, SpliceReplacesExactlyTheLoadedLines) {
    // One index serves all the cases because each splice starts from the unchanged kModule and
    // returns a new string. Texts without a final line end gain a CR LF, so the next header stays
    // on its own line; the empty text removes the section and adds nothing.
    const ProcIndex index = BuildProcIndex("C:\\M.BAS", kModule);
    const struct {
        size_t section;
        const char* text;
        const char* expected;
    } cases[] = {
        {0, "Dim a\r\nPrivate c",
         "Dim a\r\nPrivate c\r\nSub One()\r\n  a = 1\r\nEnd Sub\r\n"
         "Private Static Sub Two(x)\r\nEnd Sub\r\n"},
        {1, "Sub One()\r\n  a = 2\r\nEnd Sub\r\n",
         "Dim a\r\nPrivate b\r\nSub One()\r\n  a = 2\r\nEnd Sub\r\n"
         "Private Static Sub Two(x)\r\nEnd Sub\r\n"},
        // A renamed procedure takes its old place.
        {1, "Sub Renamed()\r\nEnd Sub",
         "Dim a\r\nPrivate b\r\nSub Renamed()\r\nEnd Sub\r\n"
         "Private Static Sub Two(x)\r\nEnd Sub\r\n"},
        {2, "", "Dim a\r\nPrivate b\r\nSub One()\r\n  a = 1\r\nEnd Sub\r\n"},
        {2, "Private Static Sub Two(x)\r\nEnd Sub\r\n", kModule.c_str()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpliceSection(kModule, index, c.section, c.text), c.expected) << c.text;
    }
}

TEST(ProcIndex, SpliceKeepsEveryOtherByte) {
    // LF line ends, a header mentioned in a trailing comment, a procedure whose name begins
    // with another's, text between procedures, and no line end at the end of the file.
    const std::string file = "Attribute VB_Name = \"modTools\"\n"
                             "Sub Helper() ' runs before Sub Target\n  Beep\nEnd Sub\n"
                             "\n' Target is called from Form_Load\n"
                             "Sub TargetList()\nEnd Sub\n"
                             "Sub Target()\n  Helper\nEnd Sub";
    // Helper's section ends with its End Sub, so the blank line and the comment after it belong to
    // no entry. They must survive splices all the same.
    const ProcIndex index = BuildProcIndex("C:\\TOOLS.BAS", file);
    ASSERT_EQ(Names(index),
              (std::vector<std::string>{"(declarations)", "Helper", "TargetList", "Target"}));
    // Loading turns LF into CR LF, yet putting the unedited text back must give the original
    // bytes, including the missing line end after the last End Sub.
    for (size_t k = 0; k < index.entries.size(); ++k) {
        EXPECT_EQ(SpliceSection(file, index, k, LoadSection(file, index, k).text), file) << k;
    }
    EXPECT_EQ(LoadSection(file, index, 3).text, "Sub Target()\r\n  Helper\r\nEnd Sub\r\n");
    // An edited section takes the line ends of the new text, so the file now ends in CR LF while
    // the earlier procedures keep LF.
    EXPECT_EQ(SpliceSection(file, index, 3, "Sub Target()\r\n  Helper 2\r\nEnd Sub\r\n"),
              "Attribute VB_Name = \"modTools\"\n"
              "Sub Helper() ' runs before Sub Target\n  Beep\nEnd Sub\n"
              "\n' Target is called from Form_Load\n"
              "Sub TargetList()\nEnd Sub\n"
              "Sub Target()\r\n  Helper 2\r\nEnd Sub\r\n");
}

TEST(ProcIndex, BackupPathUsesTheFileName) {
    // The folder's dot is skipped and the name is cut at its first dot, not its last, so MOD.X.BAS
    // gives MOD.BAK. With a dot only in the folder, there is no backup path.
    EXPECT_EQ(editor::BackupPath("C:\\PROJ.V2\\MOD.X.BAS"), "C:\\PROJ.V2\\MOD.BAK");
    EXPECT_EQ(editor::BackupPath("C:\\PROJ.V2\\MODULE"), "");
}

} // namespace
