/*
 * Checks, in a temporary root, that RewriteFormFile takes dead event procedures out of a form file
 * and keeps backups of what it replaces. The fixture lays down a form and its binary companion;
 * one test follows full rewrites, one makes a chosen disk call fail at each stage, and one asks
 * for a form that does not exist. Faults are shared state in fs, so each round arms them just
 * before the rewrite and clears them before the disk is read again.
 */
#include "maintenance/deadeventcleanup.h"

#include "platform/fs.h"
#include "testsupport/temp_root.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

namespace maintenance {
namespace {

namespace fs = platform::fs;

// The description names frmMain and cmdOK only, so of the two procedures cmdGone_Click is the dead
// one and its three lines have to go.
const std::string kForm = "Begin VB.Form frmMain \r\n"
                          "   Begin VB.CommandButton cmdOK \r\n"
                          "   End\r\n"
                          "End\r\n"
                          "Private Sub cmdOK_Click()\r\n"
                          "End Sub\r\n"
                          "Private Sub cmdGone_Click()\r\n"
                          "    Beep\r\n"
                          "End Sub\r\n";
const std::string kRewritten = "Begin VB.Form frmMain \r\n"
                               "   Begin VB.CommandButton cmdOK \r\n"
                               "   End\r\n"
                               "End\r\n"
                               "Private Sub cmdOK_Click()\r\n"
                               "End Sub\r\n";

class RewriteFormFileTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        // The application's folder is set apart from the project folder; the first test looks
        // there for a leftover tmp_code.cod.
        vbrt::App().Path = "C:\\MENDWRIT";
        disk.write("C:\\PROJ\\frmMain.frm", kForm);
        disk.write("C:\\PROJ\\frmMain.frx", "binary");
    }
};

TEST_F(RewriteFormFileTest, KeepsBackupsAndReplacesTheFile) {
    EXPECT_EQ(RewriteFormFile("C:\\PROJ\\frmMain.frm"), RewriteResult::Replaced);
    EXPECT_EQ(disk.read("C:\\PROJ\\frmMain.frm"), kRewritten);
    EXPECT_EQ(disk.read("C:\\PROJ\\frmMain.bk$"), kForm);
    EXPECT_EQ(disk.read("C:\\PROJ\\frmMain.bx$"), "binary");
    EXPECT_FALSE(disk.exists("C:\\MENDWRIT\\tmp_code.cod"));

    // Without a companion there is no ".bx$"; an older ".bk$" is replaced.
    disk.write("C:\\PROJ\\frmTwo.frm", kForm);
    disk.write("C:\\PROJ\\frmTwo.bk$", "old backup");
    EXPECT_EQ(RewriteFormFile("C:\\PROJ\\frmTwo.frm"), RewriteResult::Replaced);
    EXPECT_EQ(disk.read("C:\\PROJ\\frmTwo.bk$"), kForm);
    EXPECT_FALSE(disk.exists("C:\\PROJ\\frmTwo.bx$"));
}

TEST_F(RewriteFormFileTest, AFailingStepLosesNothing) {
    struct Case {
        fs::Op op;
        // Which call of op fails: Open with 2 lets the first open pass and fails the second.
        int nth;
        RewriteResult result; // ignored when it throws
        bool throws;
    };
    const Case cases[] = {
        {fs::Op::Open, 2, RewriteResult::WorkFileFailed, false},  // the work file
        {fs::Op::Write, 1, RewriteResult::Replaced, true},        // writing the work file
        {fs::Op::Copy, 1, RewriteResult::ReplaceFailed, false},   // the backup
        {fs::Op::Rename, 1, RewriteResult::ReplaceFailed, false}, // the replace
    };
    for (const Case& c : cases) {
        disk.write("C:\\PROJ\\frmMain.frm", kForm);
        fs::FailNth(c.op, c.nth);
        if (c.throws) {
            EXPECT_THROW(RewriteFormFile("C:\\PROJ\\frmMain.frm"), vbrt::VbError);
        } else {
            EXPECT_EQ(RewriteFormFile("C:\\PROJ\\frmMain.frm"), c.result) << static_cast<int>(c.op);
        }
        // Cleared before the read below, so that a fault still armed cannot hit the check itself.
        fs::ClearFaults();
        EXPECT_EQ(disk.read("C:\\PROJ\\frmMain.frm"), kForm) << static_cast<int>(c.op);
        fs::Close();
    }
}

TEST_F(RewriteFormFileTest, AMissingFormFileIsRaised) {
    // A form that cannot be found raises an error; it is not reported through a RewriteResult.
    EXPECT_THROW(RewriteFormFile("C:\\PROJ\\frmNone.frm"), vbrt::VbError);
}

} // namespace
} // namespace maintenance
