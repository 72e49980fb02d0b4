#include "core/projectline.h"

#include <gtest/gtest.h>

#include <string_view>

namespace core {
namespace {

TEST(ReadProjectLine, LinesAsWrittenAndAsEdited) {
    struct Case {
        std::string_view line;
        ProjectEntry entry;
        std::string_view name, file;
    } cases[] = {
        {"Form=frmMain.frm", ProjectEntry::Form, "", "frmMain.frm"},
        {"Form=GP2 Setup\\frmSetup.frm", ProjectEntry::Form, "", "GP2 Setup\\frmSetup.frm"},
        {"FORM=SUB\\MAIN.FRM\r", ProjectEntry::Form, "", "SUB\\MAIN.FRM"},
        {"  form = \"Kunde Neu.frm\"  ", ProjectEntry::Form, "", "Kunde Neu.frm"},
        {"Module=Util; ..\\lib\\Util.bas", ProjectEntry::Module, "Util", "..\\lib\\Util.bas"},
        {"Module=Utilit\xe4ten;util~1.bas", ProjectEntry::Module, "Utilit\xe4ten", "util~1.bas"},
        {"Module=modUtil; my_util.bas", ProjectEntry::Module, "modUtil", "my_util.bas"},
        {"Module=modOnly.bas", ProjectEntry::Module, "", "modOnly.bas"},
        {"Class=C ;\t..\\shared\\c.cls", ProjectEntry::Class, "C", "..\\shared\\c.cls"},
        {"UserControl=ctl\\Gauge.ctl", ProjectEntry::UserControl, "", "ctl\\Gauge.ctl"},
        {"PropertyPage=ppGauge.pag", ProjectEntry::PropertyPage, "", "ppGauge.pag"},
        {"Designer=DataEnvironment1.Dsr", ProjectEntry::Designer, "", "DataEnvironment1.Dsr"},
        {"Object={F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0; COMDLG32.OCX", ProjectEntry::Object,
         "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0", "COMDLG32.OCX"},
        {"Object=*\\A..\\Gauge\\Gauge.vbp", ProjectEntry::Object, "", "..\\Gauge\\Gauge.vbp"},
        {"Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\WINDOWS\\SYSTEM\\"
         "STDOLE2.TLB#Standard OLE Types",
         ProjectEntry::Reference, "Standard OLE Types", "C:\\WINDOWS\\SYSTEM\\STDOLE2.TLB"},
        {"Reference=*\\G{000204EF-0000-0000-C000-000000000046}#5.0#0", ProjectEntry::Reference, "",
         ""},
        // The bare paths of an older .mak.
        {"C:\\VB\\INVENT\\MAIN-2.FRM", ProjectEntry::Form, "", "C:\\VB\\INVENT\\MAIN-2.FRM"},
        {"GLOBAL.BAS", ProjectEntry::Module, "", "GLOBAL.BAS"},
        {"C:\\VB\\THREED.VBX", ProjectEntry::Object, "", "C:\\VB\\THREED.VBX"},
        // Settings and the rest list nothing.
        {"Startup=\"frmMain\"", ProjectEntry::None, "", ""},
        {"ResFile32=\"Ledger.res\"", ProjectEntry::None, "", ""},
        {"ProjWinSize=152,402,248,215", ProjectEntry::None, "", ""},
        {"[MS Transaction Server]", ProjectEntry::None, "", ""},
        {"", ProjectEntry::None, "", ""},
        {"README.TXT", ProjectEntry::None, "", ""},
    };
    for (const Case& c : cases) {
        const ProjectLine got = ReadProjectLine(c.line);
        EXPECT_EQ(got.entry, c.entry) << c.line;
        EXPECT_EQ(got.name, c.name) << c.line;
        EXPECT_EQ(got.file, c.file) << c.line;
    }
}

TEST(ResolveProjectPath, AgainstTheProjectFolder) {
    const std::string folder = "C:\\WORK\\GP2\\";
    struct Case {
        const char* file;
        const char* path;
    } cases[] = {
        {"frmMain.frm", "C:\\WORK\\GP2\\frmMain.frm"},
        {"GP2 Setup\\frmSetup.frm", "C:\\WORK\\GP2\\GP2 Setup\\frmSetup.frm"},
        {"..\\lib\\Util.bas", "C:\\WORK\\lib\\Util.bas"},
        {".\\sub\\.\\m.bas", "C:\\WORK\\GP2\\sub\\m.bas"},
        {"sub/m.bas", "C:\\WORK\\GP2\\sub\\m.bas"},
        {"..\\..\\..\\..\\x.bas", "C:\\x.bas"},
        {"D:\\Forms\\Main.frm", "D:\\Forms\\Main.frm"},
        {"\\shared\\c.cls", "C:\\shared\\c.cls"},
        {"\\\\server\\vb\\..\\common\\c.cls", "\\\\server\\vb\\common\\c.cls"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveProjectPath(folder, c.file), c.path) << c.file;
    }
    // A project file named without a folder keeps its paths relative.
    EXPECT_EQ(ResolveProjectPath("", "..\\lib\\Util.bas"), "..\\lib\\Util.bas");
    EXPECT_EQ(ProjectFolder("C:\\WORK\\GP2\\GP2.vbp"), folder);
    EXPECT_EQ(ProjectFolder("GP2.vbp"), "");
}

TEST(CodeComponentPath, FormsModulesAndClassesOnly) {
    const std::string folder = "C:\\PROJ\\app\\";
    EXPECT_EQ(CodeComponentPath("Module=Util; ..\\lib\\Util.bas", folder),
              "C:\\PROJ\\lib\\Util.bas");
    EXPECT_EQ(CodeComponentPath("Form=C:\\Forms\\Main.frm", folder), "C:\\Forms\\Main.frm");
    EXPECT_EQ(CodeComponentPath("MAIN.FRM", folder), "C:\\PROJ\\app\\MAIN.FRM");
    for (const char* line : {"UserControl=Gauge.ctl", "Object={F9043C88}#1.0#0; tabctl32.ocx",
                             "C:\\VB\\THREED.VBX", "Form=", "Title=\"Main.frm\""}) {
        EXPECT_EQ(CodeComponentPath(line, folder), "") << line;
    }
}

} // namespace
} // namespace core
