#include "editor/procindex.h"

#include "testsupport/vberror.h"

#include <gtest/gtest.h>

namespace {

using editor::BuildProcIndex;
using editor::LoadSection;
using editor::ProcIndex;
using editor::SpliceSection;

const std::string kModule = "Dim a\r\nPrivate b\r\n"                    // 1, 8
                            "Sub One()\r\n  a = 1\r\nEnd Sub\r\n"       // 19
                            "Private Static Sub Two(x)\r\nEnd Sub\r\n"; // 48

std::vector<std::string> Names(const ProcIndex& index) {
    std::vector<std::string> names;
    for (const std::string& e : index.entries) {
        names.push_back(editor::EntryName(e));
    }
    return names;
}

TEST(ProcIndex, ListsDeclarationsAndProceduresWithBytePositions) {
    const ProcIndex index = BuildProcIndex("C:\\M.BAS", kModule);
    EXPECT_EQ(index.entries,
              (std::vector<std::string>{"(declarations)|0000001", "One|0000019", "Two|0000048"}));
    EXPECT_EQ(LoadSection(kModule, index, 0).text, "Dim a\r\nPrivate b\r\n");
    EXPECT_EQ(LoadSection(kModule, index, 1).text, "Sub One()\r\n  a = 1\r\nEnd Sub\r\n");
    EXPECT_EQ(LoadSection(kModule, index, 2).text, "Private Static Sub Two(x)\r\nEnd Sub\r\n");
}

TEST(ProcIndex, HeaderKinds) {
    const std::string first = "Sub A()\r\nEnd Sub\r\nSTATIC FUNCTION B()\r\nEnd Function\r\n"
                              "Function C()\r\nFunctionX = 1\r\nEnd Function\r\n";
    const ProcIndex index = BuildProcIndex("C:\\M.BAS", first);
    EXPECT_EQ(Names(index), (std::vector<std::string>{"(declarations)", "A", "C"}));
    EXPECT_EQ(LoadSection(first, index, 0).text, "");
    EXPECT_EQ(LoadSection(first, index, 2).text, "Function C()\r\n");

    const std::string prg = "x = 1\r\nPROCEDURE Main\r\n? 1\r\nFUNCTION Two\r\nRETURN 2\r\n\r\n";
    const ProcIndex xbase = BuildProcIndex("C:\\P.PRG", prg);
    EXPECT_EQ(Names(xbase), (std::vector<std::string>{"(declarations)", "Main", "Two"}));
    EXPECT_EQ(LoadSection(prg, xbase, 1).text, "PROCEDURE Main\r\n? 1\r\n");
}

TEST(ProcIndex, FormBlockWithPropertyGroups) {
    const std::string form = "VERSION 4.00\r\nBegin VB.Form F\r\n   BeginProperty Font\r\n"
                             "   EndProperty\r\n   Begin VB.Label L\r\n   End\r\nEnd\r\n"
                             "Option Explicit\r\nSub Form_Load()\r\nEnd Sub\r\n";
    const ProcIndex index = BuildProcIndex("C:\\F.FRM", form);
    ASSERT_EQ(Names(index), (std::vector<std::string>{"(declarations)", "Form_Load"}));
    EXPECT_EQ(LoadSection(form, index, 0).text, "Option Explicit\r\n");

    const std::string edited = SpliceSection(form, index, "(declarations)", "Dim z").bytes;
    EXPECT_EQ(edited, "VERSION 4.00\r\nBegin VB.Form F\r\nBeginProperty Font\r\nEndProperty\r\n"
                      "Begin VB.Label L\r\nEnd\r\nEnd\r\nDim z\r\nSub Form_Load()\r\nEnd Sub\r\n");
}

TEST(ProcIndex, BadFilesRaise) {
    EXPECT_EQ(testsupport::ErrorOf([] { BuildProcIndex("C:\\F.FRM", "Begin VB.Form F\r\n"); }), 62);
    EXPECT_EQ(testsupport::ErrorOf([] { BuildProcIndex("C:\\README", "text\r\nmore\r\n"); }), 9);
}

TEST(ProcIndex, SizeLimits) {
    const auto sized = [](size_t body) {
        const std::string file = "Sub Big()\r\n" + std::string(body, 'x') + "\r\nEnd Sub\r\n";
        const ProcIndex index = BuildProcIndex("C:\\M.BAS", file);
        return LoadSection(file, index, 1);
    };
    EXPECT_FALSE(sized(100).warning);
    const editor::Section warned = sized(30001);
    EXPECT_TRUE(warned.warning);
    EXPECT_FALSE(warned.text.empty());
    const editor::Section refused = sized(32001);
    EXPECT_TRUE(refused.tooLarge);
    EXPECT_EQ(refused.text, "");
}

TEST(ProcIndex, SpliceReplacesExactlyTheLoadedLines) {
    const ProcIndex index = BuildProcIndex("C:\\M.BAS", kModule);
    const struct {
        const char* section;
        const char* text;
        const char* expected;
        bool missing;
    } cases[] = {
        {"(declarations)", "Dim a\r\nPrivate c",
         "Dim a\r\nPrivate c\r\nSub One()\r\n  a = 1\r\nEnd Sub\r\n"
         "Private Static Sub Two(x)\r\nEnd Sub\r\n",
         false},
        {"One", "Sub One()\r\n  a = 2\r\nEnd Sub",
         "Dim a\r\nPrivate b\r\nSub One()\r\n  a = 2\r\nEnd Sub\r\n"
         "Private Static Sub Two(x)\r\nEnd Sub\r\n",
         false},
        {"One", "Sub Renamed()\r\nEnd Sub",
         "Dim a\r\nPrivate b\r\nSub One()\r\n  a = 1\r\nEnd Sub\r\n"
         "Private Static Sub Two(x)\r\nEnd Sub\r\nSub Renamed()\r\nEnd Sub\r\n",
         true},
    };
    for (const auto& c : cases) {
        const editor::Splice s = SpliceSection(kModule, index, c.section, c.text);
        EXPECT_EQ(s.bytes, c.expected) << c.text;
        EXPECT_EQ(s.headerMissing, c.missing) << c.text;
    }
}

TEST(ProcIndex, SplicePlacesTheProcedureByItsOwnHeader) {
    // A declaration naming the procedure, and a procedure whose name begins with it.
    const std::string file = "Declare Sub Go Lib \"k\" ()\r\nSub GoOn()\r\nEnd Sub\r\n"
                             "Sub Go()\r\nold\r\nEnd Sub\r\n";
    const ProcIndex index = BuildProcIndex("C:\\M.BAS", file);
    EXPECT_EQ(SpliceSection(file, index, "Go", "Sub Go()\r\nnew\r\nEnd Sub").bytes,
              "Declare Sub Go Lib \"k\" ()\r\nSub GoOn()\r\nEnd Sub\r\n"
              "Sub Go()\r\nnew\r\nEnd Sub\r\n");
    EXPECT_EQ(testsupport::ErrorOf([&] { SpliceSection(file, index, "Go", ""); }), 5);
}

TEST(ProcIndex, BackupPathUsesTheFileName) {
    EXPECT_EQ(editor::BackupPath("C:\\PROJ.V2\\MOD.X.BAS"), "C:\\PROJ.V2\\MOD.BAK");
    EXPECT_EQ(editor::BackupPath("C:\\PROJ.V2\\MODULE"), "");
}

} // namespace
