/*
 * Writes project files of two kinds to a temporary disk and compares what is read back from them.
 * Listed flattens each component into one string, so a whole list compares in one go and an empty
 * name shows as two blanks in a row.
 */
#include "core/projectcomponents.h"

#include "testsupport/temp_root.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace core {
namespace {

// Each component as "form|code|other name path".
std::vector<std::string> Listed(const std::string& project) {
    std::vector<std::string> out;
    for (const ProjectComponent& c : ProjectComponents(project)) {
        const char* kind = c.entry == ProjectEntry::Form ? "form"
                           : IsCodeComponent(c.entry)    ? "code"
                                                         : "other";
        out.push_back(std::string(kind) + " " + c.name + " " + c.path);
    }
    return out;
}

TEST(ProjectComponents, EveryComponentLineWithItsFile) {
    testsupport::TempRoot disk;
    // Covers a path relative to the folder, one that goes up with .., one with a drive, and blanks
    // around = and ;.
    disk.write("C:\\ORDERS\\Orders.vbp",
               "Form=FRMORDER.FRM\r\nForm=..\\SHARED\\About.frm\r\n"
               "Module=modOrders; MODORDER.BAS\r\nClass = clsLine ; C:\\LIB\\LINE.CLS\r\n"
               "UserControl=Spin.ctl\r\n"
               "Object={0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0; THREED32.OCX\r\n"
               "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#STDOLE2.TLB#OLE\r\n"
               "Startup=\"frmOrders\"\r\nName=\"Orders\"\r\n");
    EXPECT_EQ(Listed("C:\\ORDERS\\Orders.vbp"),
              (std::vector<std::string>{
                  "form  C:\\ORDERS\\FRMORDER.FRM", "form  C:\\SHARED\\About.frm",
                  "code modOrders C:\\ORDERS\\MODORDER.BAS", "code clsLine C:\\LIB\\LINE.CLS",
                  "other  C:\\ORDERS\\Spin.ctl"}));
    // A .MAK of the era: bare file names, then its settings.
    disk.write("C:\\OLD\\BUDGET.MAK", "BUDGET.FRM\nGLOBAL.BAS\nGRID.VBX\nProjWinSize=152,402\n");
    // GRID.VBX and the ProjWinSize setting are not listed.
    EXPECT_EQ(Listed("C:\\OLD\\BUDGET.MAK"),
              (std::vector<std::string>{"form  C:\\OLD\\BUDGET.FRM", "code  C:\\OLD\\GLOBAL.BAS"}));
    EXPECT_EQ(ProjectName("C:\\ORDERS\\Orders.vbp"), "Orders");
    EXPECT_EQ(ProjectName("C:\\OLD\\BUDGET.MAK"), "");
    EXPECT_TRUE(Listed("").empty());
    EXPECT_TRUE(Listed("C:\\OLD\\NONE.VBP").empty());
    // Last, because the file can't be read as before once its mode is 0.
    ASSERT_EQ(chmod(disk.native("C:\\OLD\\BUDGET.MAK").c_str(), 0), 0);
    // Root reads the file whatever its mode, so the check would fail there.
    if (geteuid() != 0) {
        EXPECT_THROW(ProjectComponents("C:\\OLD\\BUDGET.MAK"), vbrt::VbError);
    }
}

} // namespace
} // namespace core
