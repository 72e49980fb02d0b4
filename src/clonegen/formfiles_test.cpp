#include "clonegen/formfiles.h"

#include "clonegen/formengine.h"
#include "core/pleasewait.h"
#include "platform/fs.h"
#include "testsupport/dialogscript.h"
#include "testsupport/temp_root.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace clonegen {
namespace {

namespace dialogs = platform::dialogs;
namespace fs = platform::fs;
namespace td = testsupport;

// The form's own name appears as internal name, caption, link topic and VB_Name, and the icon line
// points into the companion file, so one clone shows how each kind of reference is rewritten.
const char* const kForm1 = "VERSION 4.00\r\n"
                           "Begin VB.Form Form1\r\n"
                           "   Caption         =   \"Form1\"\r\n"
                           "   LinkTopic       =   \"Form1\"\r\n"
                           "   Icon            =   \"Form1.frx\":0000\r\n"
                           "End\r\n"
                           "Attribute VB_Name = \"Form1\"\r\n";

// No test here writes this file, so it counts as a project never saved and supplies no component
// names that could clash with a clone's.
const char* const kProject = "C:\\P\\P.vbp";

class FormFiles : public testsupport::TempRootTest {
protected:
    // A refused menu paste can leave the notice loaded; unloading it here keeps it out of the next
    // test.
    ~FormFiles() override {
        if (auto* notice = core::LoadedPleaseWait()) {
            notice->Unload();
        }
    }
    // The base fixture is built first, so the disk is ready here. The dialog script outlives a
    // single test and has to be emptied before new answers are queued.
    FormFiles() {
        dialogs::Script().clear();
        disk.write("C:\\P\\FORM1.FRM", kForm1);
        disk.write("C:\\P\\FORM1.FRX", "binary\x01");
    }
    dialogs::CommonDialog dialog;
    std::vector<std::string> added;
    // Stands in for the open project: it records the path, so a test can tell both that a clone
    // was added and that a failed one was not.
    AddToProject add = [this](const std::string& p) { added.push_back(p); };
};

TEST_F(FormFiles, CloneWithCompanion) {
    // Answers are used in prompt order: source file, new file, internal name, caption, then the
    // closing message.
    dialogs::Script()
        .file("C:\\P\\FORM1.FRM")
        .file("C:\\P\\Clone.frm")
        .input("frmClone")
        .input("")
        .answer(dialogs::vbOK);
    PickFileToClone("Forms (*.frm)|*.frm", "Select File To Clone", dialog, add, kProject);
    // The caption and link topic lines are rebuilt with new spacing, while the icon line keeps its
    // layout and its :0000 offset and only changes the companion's name, taken from Clone.frm.
    EXPECT_EQ(disk.read("C:\\P\\Clone.frm"),
              "VERSION 4.00\r\n"
              "Begin VB.Form frmClone\r\n"
              "   Caption     =  \"Cloned from            Form1\"\r\n"
              "   LinkTopic   =  \"frmClone\"\r\n"
              "   Icon            =   \"Clone.FRX\":0000\r\n"
              "End\r\n"
              "Attribute VB_Name = \"frmClone\"\r\n");
    EXPECT_EQ(disk.read("C:\\P\\CLONE.FRX"), "binary\x01");
    EXPECT_EQ(added, std::vector<std::string>{"C:\\P\\Clone.frm"});
    EXPECT_EQ(td::AskedTitles().back(), "Clone Complete");
}

TEST_F(FormFiles, CloneRefusals) {
    // A null internal name means the save name alone must cause the refusal, so no answer is
    // queued for a later prompt.
    struct Case {
        const char* save;
        const char* internal;
        const char* title;
    };
    // The third case names the source itself in other letter case, which shows that the same-file
    // check ignores case. The last one passes the file name checks and is stopped at the internal
    // name.
    const Case cases[] = {
        {"C:\\P\\NewFile.FRM", nullptr, "Input Error"},
        {"C:\\P\\MyNewFile.frm", nullptr, "Input Error"},
        {"c:\\p\\form1.frm", nullptr, "File Name Error"},
        {"C:\\P\\Other.frm", "", "Input Error"},
    };
    for (const Case& c : cases) {
        dialogs::Script().clear();
        // The marks are set again for each case because the call empties them, and the check below
        // shows that this happens on a refusal too.
        Engine().gControlsCopied = true;
        Engine().gCloneMarkedControls = {{"Text1", 0, 0}};
        dialogs::Script().file("C:\\P\\FORM1.FRM").file(c.save);
        if (c.internal != nullptr) {
            dialogs::Script().input(c.internal);
        }
        dialogs::Script().answer(dialogs::vbOK);
        PickFileToClone("f", "t", dialog, add, kProject);
        EXPECT_EQ(td::AskedTitles().back(), c.title) << c.save;
        EXPECT_TRUE(Engine().gCloneMarkedControls.empty());
    }
    EXPECT_FALSE(disk.exists("C:\\P\\Other.frm"));
    EXPECT_TRUE(added.empty());
    // A cancelled dialog asks nothing more.
    for (int dialogs : {1, 2}) {
        // The loop variable hides the namespace alias of the same name, hence the full
        // qualification. With 1 the source dialog is cancelled; with 2 a source is chosen and the
        // save dialog is cancelled.
        platform::dialogs::Script().clear();
        if (dialogs == 2) {
            platform::dialogs::Script().file("C:\\P\\FORM1.FRM");
        }
        platform::dialogs::Script().cancel();
        PickFileToClone("f", "t", dialog, add, kProject);
        EXPECT_EQ(platform::dialogs::Script().asked().size(), static_cast<size_t>(dialogs));
    }
    dialogs::Script().clear();
    dialogs::Script().answer(dialogs::vbOK);
    // Called directly, without the source picker. The missing file is reported as the first thing
    // asked, before any save dialog.
    CloneFileAs("C:\\P\\MISSING.FRM", dialog, add, kProject);
    EXPECT_EQ(dialogs::Script().asked().at(0).text, "Can't open file: C:\\P\\MISSING.FRM");
}

TEST_F(FormFiles, ProjectNamesComeFromTheFilesWhereverTheyStand) {
    disk.write(
        "C:\\P\\GP2 Setup\\frmSetup.frm",
        "VERSION 5.00\r\nBegin VB.Form frmSetup\r\nEnd\r\nAttribute VB_Name = \"frmSetup\"\r\n");
    // An older text form has no name attribute: its Begin line names it.
    disk.write("C:\\Common\\ABOUT.FRM", "VERSION 2.00\r\nBegin Form frmAbout\r\nEnd\r\n");
    disk.write(kProject, "Form=GP2 Setup\\frmSetup.frm\r\n"
                         "Form=..\\Common\\ABOUT.FRM\r\n"
                         "Form=C:\\P\\FORM1.FRM\r\n"
                         "Module=Util; ..\\lib\\Util.bas\r\n"
                         "Class=clsTax;lib\\clsTax.cls\r\n"
                         "Object={F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0; COMDLG32.OCX\r\n"
                         "Startup=\"frmSetup\"\r\n");
    EXPECT_EQ(ProjectComponentNames(kProject),
              (std::vector<std::string>{"frmSetup", "frmAbout", "Form1", "Util", "clsTax"}));
    disk.write("C:\\P\\OLD.MAK", "FORM1.FRM\r\n..\\COMMON\\ABOUT.FRM\r\nC:\\VB\\THREED.VBX\r\n"
                                 "ProjWinSize=152,402,248,215\r\n");
    EXPECT_EQ(ProjectComponentNames("C:\\P\\OLD.MAK"),
              (std::vector<std::string>{"Form1", "frmAbout"}));
}

// Frame1 has been cut from the description; its code stays until Delete Controls.
const char* const kWithCode = "Begin VB.Form F\r\n"
                              "   Begin VB.Frame Frame10\r\n"
                              "   End\r\n"
                              "End\r\n"
                              "Sub Frame1_Click()\r\nEnd Sub\r\n"
                              "Sub Frame10_Click()\r\nEnd Sub\r\n";

TEST_F(FormFiles, DeleteControlsRewriteKeepsBackups) {
    disk.write("C:\\P\\F.FRM", kWithCode);
    disk.write("C:\\P\\F.frx", "x");
    // Frame1 is a prefix of Frame10. Only Frame1_Click may go, so control names have to be matched
    // whole.
    Engine().gCloneMarkedControls = {{"Frame1", 0, 0}};
    // The backup comes first so that it holds the text with the procedure still in it; taken after
    // the rewrite it would hold the shortened form.
    ASSERT_TRUE(BackUpFormFile("C:\\P\\F.FRM", true, "t"));
    ASSERT_TRUE(DeleteControlsProc("C:\\P\\F.FRM"));
    EXPECT_EQ(disk.read("C:\\P\\F.FRM"),
              "Begin VB.Form F\r\n   Begin VB.Frame Frame10\r\n   End\r\n"
              "End\r\nSub Frame10_Click()\r\nEnd Sub\r\n");
    EXPECT_EQ(disk.read("C:\\P\\F.bk$"), kWithCode);
    EXPECT_EQ(disk.read("C:\\P\\F.bx$"), "x");

    // Without the companion asked for, only the form file is backed up.
    ASSERT_TRUE(BackUpFormFile("C:\\P\\FORM1.FRM", false, "t"));
    EXPECT_EQ(disk.read("C:\\P\\FORM1.bk$"), kForm1);
    // The fixture did write FORM1.FRX, so the missing backup is due to the flag and not to a form
    // without a companion.
    EXPECT_FALSE(disk.exists("C:\\P\\FORM1.bx$"));
}

// The backups of a form and its companion are written together: a disk that fills up after the
// first leaves both old backups, never a new one beside an old one.
TEST_F(FormFiles, BackupsOfAFormAndItsCompanionMatch) {
    disk.write("C:\\P\\F.FRM", kWithCode);
    disk.write("C:\\P\\F.frx", "new pictures");
    disk.write("C:\\P\\F.bk$", "older form");
    disk.write("C:\\P\\F.bx$", "older pictures");
    dialogs::Script().answer(dialogs::vbOK);
    fs::FailFrom(fs::Op::Write, 2, fs::kDiskFull);
    EXPECT_FALSE(BackUpFormFile("C:\\P\\F.FRM", true, "Delete Code Failure"));
    fs::ClearFaults();
    EXPECT_EQ(dialogs::Script().asked().at(0).text,
              "Can't back up C:\\P\\F.FRM\nDisk full: C:\\P\\F.bx$");
    EXPECT_EQ(disk.read("C:\\P\\F.bk$"), "older form");
    EXPECT_EQ(disk.read("C:\\P\\F.bx$"), "older pictures");
    EXPECT_TRUE(BackUpFormFile("C:\\P\\F.FRM", true, "Delete Code Failure"));
    EXPECT_EQ(disk.read("C:\\P\\F.bk$"), kWithCode);
    EXPECT_EQ(disk.read("C:\\P\\F.bx$"), "new pictures");
}

TEST_F(FormFiles, FailuresLoseNothing) {
    disk.write("C:\\P\\F.FRM", kWithCode);
    disk.write("C:\\P\\S.FRM", "Begin VB.Form S\r\n Begin VB.Menu m\r\n End\r\nEnd\r\n");
    Engine().gCloneMarkedControls = {{"Frame1", 0, 0}};
    Engine().gCopyMenu = true;
    struct Case {
        fs::Op op;
        int nth;
        bool menu;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {fs::Op::Write, 1, false, "DeleteControls Failure",
         "DeleteControlsProc Error\nDevice I/O error: C:\\P\\F.FRM"},
        {fs::Op::Rename, 1, false, "DeleteControls Failure",
         "DeleteControlsProc Error\nPath/File access error: C:\\P\\F.FRM"},
        {fs::Op::Write, 1, true, "Paste Menu Error",
         "Can't write C:\\P\\F.FRM\nDevice I/O error: C:\\P\\F.FRM"},
        {fs::Op::Rename, 1, true, "Paste Menu Error",
         "Can't write C:\\P\\F.FRM\nPath/File access error: C:\\P\\F.FRM"},
        {fs::Op::Copy, 1, true, "Paste Menu Error",
         "Can't back up C:\\P\\F.FRM\nPath/File access error: C:\\P\\F.bk$"},
    };
    for (const Case& c : cases) {
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        fs::FailNth(c.op, c.nth);
        EXPECT_FALSE(c.menu ? PasteMenuIntoFile("C:\\P\\F.FRM", "C:\\P\\S.FRM")
                            : DeleteControlsProc("C:\\P\\F.FRM"));
        fs::ClearFaults();
        EXPECT_EQ(disk.read("C:\\P\\F.FRM"), kWithCode);
        EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{c.title}) << c.text;
        EXPECT_EQ(dialogs::Script().asked().at(0).text, c.text);
    }
    dialogs::Script().clear();
    dialogs::Script().answer(dialogs::vbOK);
    EXPECT_FALSE(DeleteControlsProc("C:\\P\\NONE.FRM"));
    EXPECT_EQ(dialogs::Script().asked().at(0).text,
              "Cant open C:\\P\\NONE.FRM\nin DeleteControlsProc!");
}

TEST_F(FormFiles, PasteMenu) {
    disk.write("C:\\P\\T.FRM", "Begin VB.Form T\r\nEnd\r\nSub T_X()\r\nEnd Sub\r\n");
    disk.write("C:\\P\\S.FRM", "Begin VB.Form S\r\n Begin VB.Menu m\r\n End\r\nEnd\r\n"
                               "Sub m_Click()\r\nEnd Sub\r\n");
    // The length is given explicitly because the leading zero byte would otherwise end the string
    // at once.
    disk.write("C:\\P\\JUNK.FRM", std::string("\0\x01\xff", 3));
    Engine().gCopyMenu = true;
    ASSERT_TRUE(PasteMenuIntoFile("C:\\P\\T.FRM", "C:\\P\\S.FRM"));
    // The menu block lands just before the form's closing End, and the menu's procedure goes after
    // the target's existing code.
    EXPECT_EQ(disk.read("C:\\P\\T.FRM"), "Begin VB.Form T\r\n Begin VB.Menu m\r\n End\r\nEnd\r\n"
                                         "Sub T_X()\r\nEnd Sub\r\nSub m_Click()\r\nEnd Sub\r\n");
    EXPECT_EQ(disk.read("C:\\P\\T.bk$"), "Begin VB.Form T\r\nEnd\r\nSub T_X()\r\nEnd Sub\r\n");
    // The target has a menu since the first paste. This refusal uses the notice window instead of
    // a message box, so the dialog script must still be empty.
    EXPECT_FALSE(PasteMenuIntoFile("C:\\P\\T.FRM", "C:\\P\\S.FRM"));
    ASSERT_TRUE(core::LoadedPleaseWait());
    EXPECT_EQ(core::LoadedPleaseWait()->Caption(), "Error Copying Menu");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked().at(0).text;
    struct Case {
        const char* target;
        const char* source;
        const char* title;
        const char* text;
    };
    // The order of checks shows here: S.FRM has a menu itself, yet as a target it is refused first
    // for being the source and, in the third case, for a source that can't be opened. T.bk$ is the
    // backup left by the paste above, so it holds a form without a menu.
    const Case cases[] = {
        {"C:\\P\\S.FRM", "c:\\p\\s.frm", "File Name Error",
         "Output Form Name can't be the same as the original!"},
        {"C:\\P\\JUNK.FRM", "C:\\P\\S.FRM", "Paste Menu Error",
         "C:\\P\\JUNK.FRM is not a form file: its description has no closing End line."},
        {"C:\\P\\S.FRM", "C:\\P\\NONE.FRM", "Paste Menu Error", "Can't open C:\\P\\NONE.FRM"},
        {"C:\\P\\F.FRM", "C:\\P\\T.bk$", "Paste Menu Error",
         "No menu was copied from C:\\P\\T.bk$, so C:\\P\\F.FRM has not been changed."},
        {"C:\\P\\LOCKED.FRM", "C:\\P\\S.FRM", "Paste Menu Error",
         "C:\\P\\LOCKED.FRM is read-only, so it has not been changed."},
    };
    disk.write("C:\\P\\F.FRM", kWithCode);
    disk.write("C:\\P\\LOCKED.FRM", kWithCode);
    // chmod works on the host's file system, so the path has to be translated first.
    ASSERT_EQ(chmod(disk.native("C:\\P\\LOCKED.FRM").c_str(), 0444), 0);
    for (const Case& c : cases) {
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        // Read anew for each case because the targets differ in content; a refusal must leave
        // precisely these bytes.
        const std::string before = disk.read(std::string(c.target).replace(0, 5, "C:\\P\\"));
        EXPECT_FALSE(PasteMenuIntoFile(c.target, c.source));
        EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{c.title}) << c.target;
        EXPECT_EQ(dialogs::Script().asked().at(0).text, c.text);
        EXPECT_EQ(disk.read(std::string(c.target).replace(0, 5, "C:\\P\\")), before);
    }
}

// Each write of a clone fails in turn: nothing is added to the project, the files that were
// there keep their text and no half clone is left behind.
TEST_F(FormFiles, CloneFailuresLoseNothing) {
    // An existing file under the clone's name brings up the replace question, answered by the
    // vbYes below, and gives the test old text that could be lost.
    disk.write("C:\\P\\Clone.frm", "old clone");
    struct Case {
        fs::Op op;
        int nth; // the companion, the replaced file's backup, the clone
        bool addFails;
    };
    // Writes 1, 2 and 3 are the companion, the backup and the clone. The last case asks for a
    // ninth write, which is never reached, so there only the call that adds to the project fails.
    for (const Case c : {Case{fs::Op::Write, 1, false}, Case{fs::Op::Rename, 1, false},
                         Case{fs::Op::Write, 2, false}, Case{fs::Op::Write, 3, false},
                         Case{fs::Op::Rename, 3, false}, Case{fs::Op::Write, 9, true}}) {
        dialogs::Script().clear();
        dialogs::Script()
            .file("C:\\P\\FORM1.FRM")
            .file("C:\\P\\Clone.frm")
            .input("frmClone")
            .input("")
            .answer(dialogs::vbYes)
            .answer(dialogs::vbOK);
        added.clear();
        AddToProject failing = [](const std::string& p) { vbrt::Raise(75, p); };
        fs::FailNth(c.op, c.nth);
        PickFileToClone("f", "t", dialog, c.addFails ? failing : add, kProject);
        fs::ClearFaults();
        EXPECT_EQ(td::AskedTitles().back(), "Clone Error") << c.nth;
        EXPECT_TRUE(added.empty());
        // When adding fails, the clone's files are left unchecked; the source form must be intact
        // in every case.
        if (!c.addFails) {
            EXPECT_EQ(disk.read("C:\\P\\Clone.frm"), "old clone") << c.nth;
            EXPECT_FALSE(disk.exists("C:\\P\\CLONE.FRX")) << c.nth;
        }
        EXPECT_EQ(disk.read("C:\\P\\FORM1.FRM"), kForm1);
        // Restores the starting state, an old form without a companion, because a leftover
        // companion would add a question and a write and shift the counts of the next case.
        disk.write("C:\\P\\Clone.frm", "old clone");
        std::remove(disk.native("C:\\P\\CLONE.FRX").c_str());
    }

    // A companion that was there gets its old bytes back when the form can't be written.
    disk.write("C:\\P\\CLONE.FRX", "old binary");
    dialogs::Script().clear();
    dialogs::Script()
        .file("C:\\P\\FORM1.FRM")
        .file("C:\\P\\Clone.frm")
        .input("frmClone")
        .input("")
        .answer(dialogs::vbYes)
        .answer(dialogs::vbYes)
        .answer(dialogs::vbOK);
    added.clear();
    // Replacing an existing companion needs one more write for its backup, so the form moves from
    // the third write to the fourth. By then the new companion is already in place and has to be
    // rolled back.
    fs::FailNth(fs::Op::Write, 4);
    PickFileToClone("f", "t", dialog, add, kProject);
    fs::ClearFaults();
    EXPECT_EQ(td::AskedTitles().back(), "Clone Error");
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(disk.read("C:\\P\\Clone.frm"), "old clone");
    EXPECT_EQ(disk.read("C:\\P\\CLONE.FRX"), "old binary");
}

} // namespace
} // namespace clonegen
