/*
 * Runs the project file reader and writer on strings in memory: ReadProjectFile fills the lines of
 * a ProjectData, the test sets components or edits lines, and WriteProjectFile must give back the
 * expected bytes. No disk is touched, so the paths are compared as text and need not exist.
 */
#include "ide/files/projectfile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ide {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<Component> Make(ComponentKind kind, const std::string& name,
                                const std::string& path) {
    auto c = std::make_shared<Component>();
    c->kind = kind;
    c->name = name;
    c->path = path;
    return c;
}

TEST(ProjectFile, ListsComponentsAndKeepsOtherLines) {
    ProjectData p;
    p.path = "C:\\P\\App.vbp";
    ReadProjectFile("Form=Main.frm\r\nModule=modA; Sub\\modA.bas\r\nClass=clsB; clsB.cls\r\n"
                    "Object={X}#1.0#0; COMDLG32.OCX\r\nReference=*\\G{Y}#2.0#0#x.tlb#OLE\r\n"
                    "Name=\"App\"\r\nProjWinSize=1,2,3,4\r\n",
                    false, p);
    std::vector<std::string> files;
    for (const auto& l : p.lines)
        files.push_back(l.componentFile);
    // The four empty entries are the Object, Reference, Name and ProjWinSize lines, which list no
    // component.
    EXPECT_THAT(files, ElementsAre("Main.frm", "Sub\\modA.bas", "clsB.cls", "", "", "", ""));
    EXPECT_EQ(p.Name(), "App");

    // A line whose component was not opened stays; added components come after the last
    // component line.
    p.components = {Make(ComponentKind::Form, "Main", "C:\\P\\main.FRM"),
                    Make(ComponentKind::Class, "clsB", "C:\\P\\clsB.cls"),
                    Make(ComponentKind::Module, "modNew", "C:\\P\\modNew.bas")};
    const std::string rest = "Object={X}#1.0#0; COMDLG32.OCX\r\n"
                             "Reference=*\\G{Y}#2.0#0#x.tlb#OLE\r\nName=\"App\"\r\n"
                             "ProjWinSize=1,2,3,4\r\n";
    // The component's path says main.FRM and the line Main.frm. They match without regard to
    // letter case, so the line keeps its spelling and no second Form line is added.
    EXPECT_EQ(WriteProjectFile(p), "Form=Main.frm\r\nModule=modA; Sub\\modA.bas\r\n"
                                   "Class=clsB; clsB.cls\r\nModule=modNew; modNew.bas\r\n" +
                                       rest);
    // A removed component's line leaves; one saved under another name is listed in its place.
    DropComponentLines(p, "c:\\p\\SUB\\MODA.BAS");
    EXPECT_TRUE(MoveComponentLines(p, *p.components[1], "C:\\P\\clsB.cls", "C:\\P\\New\\clsC.cls"));
    EXPECT_FALSE(MoveComponentLines(p, *p.components[1], "C:\\P\\none.cls", "C:\\P\\x.cls"));
    // MoveComponentLines takes the component as const and changes just the lines, so the path is
    // set here to agree with them.
    p.components[1]->path = "C:\\P\\New\\clsC.cls";
    EXPECT_EQ(WriteProjectFile(p), "Form=Main.frm\r\nClass=clsB; New\\clsC.cls\r\n"
                                   "Module=modNew; modNew.bas\r\n" +
                                       rest);
}

TEST(ProjectFile, MakFilesListBareNames) {
    ProjectData p;
    ReadProjectFile("MAIN.FRM\nMODULE1.BAS\nC:\\WINDOWS\\SYSTEM\\THREED.VBX\nProjWinSize = 1\n",
                    true, p);
    std::vector<std::string> files;
    for (const auto& l : p.lines)
        files.push_back(l.componentFile);
    // THREED.VBX is listed by file name too, but it is a library, so its entry stays empty.
    EXPECT_THAT(files, ElementsAre("MAIN.FRM", "MODULE1.BAS", "", ""));
}

} // namespace
} // namespace ide
