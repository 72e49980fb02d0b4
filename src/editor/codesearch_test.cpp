#include "editor/codesearch.h"

#include <gtest/gtest.h>

namespace {

using editor::FindType;

TEST(CodeSearch, ProjectAndDirectoryFileLists) {
    const std::string mak = "Form=Main.frm\r\nModule=Util; ..\\lib\\Util.bas\r\n"
                            "Object={0}#1.0#0; comdlg.ocx\r\nReference=x\r\n";
    EXPECT_EQ(editor::ProjectSourceFiles(mak), (std::vector<std::string>{"Main.frm", "Util.bas"}));
    EXPECT_EQ(editor::DirectorySourceFiles({"A.FRM", "b.bas", "c.cls", "d.prg", "e.txt"}),
              (std::vector<std::string>{"A.FRM", "b.bas", "d.prg"}));
}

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
}

} // namespace
