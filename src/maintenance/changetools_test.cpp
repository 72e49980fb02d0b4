// The change report, the structure analyzer and the dead event cleanup end to end: the add-in
// connected to the environment with the sample project, the tool run as its button runs it.
#include "maintenance/changetools.h"

#include "core/addin.h"
#include "core/mainstate.h"
#include "core/pleasewait.h"
#include "core/printtext.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/toolregistry.h"
#include "ide/ui/instance.h"
#include "maintenance/ifanalyzer.h"
#include "maintenance/showchanges.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/textbox.h"
#include "platform/launch.h"
#include "platform/printer.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/date.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace maintenance {
namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;

// SetUp appends this to the form's file, and the cleanup is expected to drop it while
// cmdCount_Click stays. The tests search the files for this exact text, so its line ends must be
// CRLF as written to disk.
const std::string kDeadProcedure = "Private Sub cmdGone_Click()\r\n"
                                   "    Beep\r\n"
                                   "End Sub\r\n";

// Shared state outside the fixture (dialog script, launch list, clock, settings) is set up again
// for each test, because the tools reach it through global functions and not through the fixture.
class ChangeToolsTest : public td::TempRootTest {
protected:
    void SetUp() override {
        disk.copySample();
        // The sources are extended before the project is opened below, so the environment and the
        // files on disk agree on the added code.
        disk.write("C:\\SAMPLE\\frmMain.frm",
                   disk.read("C:\\SAMPLE\\frmMain.frm") + kDeadProcedure);
        // The two blocks differ in both programmer and day. With the user Ann and today's date as
        // the starting filter, exactly one passes; with the filters off, both do.
        disk.write("C:\\SAMPLE\\modMain.bas",
                   disk.read("C:\\SAMPLE\\modMain.bas") +
                       "Public Sub Tally()\r\n"
                       "    '* Block Added by Ann on 03/07/1997\r\n"
                       "    Beep\r\n"
                       "    '* End of Block Added by Ann on 03/07/1997\r\n"
                       "    '* Block Changed by Bob on 03/06/1997\r\n"
                       "    Beep\r\n"
                       "    '* End of Block Changed by Bob on 03/06/1997\r\n"
                       "End Sub\r\n");
        dialogs::Script().clear();
        // What the dialog script reports through this callback becomes a failure of the running
        // test.
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        platform::launch::RecordOnly();
        // The list of launch requests is not emptied between tests, so its length is kept here and
        // Launched() counts from it.
        launchedBefore = platform::launch::Requests().size();
        core::InstallAddIn();
        // This answer is meant for start-up alone. Clearing the script after core::Main keeps it
        // from answering a tool's dialog, and lets tests expect asked() to hold just their own
        // dialogs.
        dialogs::Script().answer(dialogs::vbOK);
        core::Main();
        dialogs::Script().clear();
        platform::events::UseManualClock(0, 0.01);
        // Today is fixed at the day of Ann's block. The report's date boxes start with today, so
        // with the real clock the expected "03/07/1997" and the block found by it would both be
        // lost.
        vbrt::Runtime().clock = [] { return vbrt::DateSerial(1997, 3, 7); };

        ide.emplace();
        ide->Start();
        // A fatal failure in SetUp makes gtest skip the test body, so no tool runs without the
        // project.
        ASSERT_TRUE(ide->Open("C:\\SAMPLE\\Sample.vbp"));
        // The report's programmer box starts with this name.
        core::Settings().gUserName = core::FixedName("Ann");
        // RunTool finds the tools by name, so they have to be registered before a test runs one.
        RegisterChangeTools();
    }
    void TearDown() override {
        ide->Exit();
        td::FreeUnloaded();
    }

    // Gtest's fatal assertions need a function returning void, hence EXPECT here. Clicking pbOk
    // unloads the form, so tests leave the returned reference alone after that click.
    frmShowChanges& OpenShowChanges() {
        EXPECT_TRUE(core::RunTool("frmShowChanges"));
        frmShowChanges* dialog = ShowChangesWindow().IfLoaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Returns the whole file, so comparisons also cover line ends and the blank line that closes a
    // block.
    std::string Report() { return disk.read("C:\\MENDWRIT\\ChgdCode.Txt"); }

    size_t Launched() const { return platform::launch::Requests().size() - launchedBefore; }

    // Optional, so the environment is built in SetUp after the sample files, dialogs and clock are
    // ready, and not together with the fixture.
    std::optional<ide::Instance> ide;
    size_t launchedBefore = 0;
};

TEST_F(ChangeToolsTest, ShowChangesReportsTodaysBlocksOfTheUserInTheCurrentFile) {
    // Showing the module's code makes it the current file, which is what the report covers by
    // default.
    ide->Model().ShowCode(ide->Model().FindComponent("modMain"), "Tally");
    frmShowChanges& dialog = OpenShowChanges();
    EXPECT_TRUE(dialog.rbCurrentFile->Value());
    EXPECT_EQ(dialog.txtProgrammer->Text(), "Ann");
    EXPECT_EQ(dialog.txtStartDate->Text(), "03/07/1997");
    EXPECT_EQ(dialog.txtEndDate->Text(), "03/07/1997");

    td::Click(td::Find(&dialog, "pbOk"));
    EXPECT_EQ(ShowChangesWindow().IfLoaded(), nullptr);
    // Bob's block is left out by the name and by its date, 03/06. The line holding one blank comes
    // from the scan, which closes a reported block with it.
    EXPECT_EQ(Report(), "{Module: C:\\SAMPLE\\modMain.bas}\r\n"
                        "===================================\r\n"
                        "*** [Sub Tally] ***\r\n"
                        "    '* Block Added by Ann on 03/07/1997\r\n"
                        "    Beep\r\n"
                        "    '* End of Block Added by Ann on 03/07/1997\r\n"
                        " \r\n");
    // Fatal, since back() on an empty list below would be undefined.
    ASSERT_EQ(Launched(), 1u);
    EXPECT_EQ(platform::launch::Requests().back().file, "C:\\MENDWRIT\\ChgdCode.Txt");
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(ChangeToolsTest, ShowChangesWithoutBlocksShowsTheNotice) {
    ide->Model().ShowCode(ide->Model().FindComponent("modMain"), "Tally");
    frmShowChanges& dialog = OpenShowChanges();
    dialog.txtProgrammer->SetText("Carol");
    td::Click(td::Find(&dialog, "pbOk"));
    // The heading is written before the scan finds anything, so the file exists even without
    // changes. The "No Changes in this module" line belongs to the report on all files and is
    // absent here; the user gets the notice instead, and the report is not opened.
    EXPECT_EQ(Report(), "{Module: C:\\SAMPLE\\modMain.bas}\r\n"
                        "===================================\r\n");
    EXPECT_EQ(Launched(), 0u);
    ASSERT_NE(core::LoadedPleaseWait(), nullptr);
    EXPECT_EQ(core::LoadedPleaseWait()->Label1->Caption(), "No changes were found!");
}

TEST_F(ChangeToolsTest, ShowChangesForAllFilesOfTheProject) {
    // With a project file already known, the report doesn't ask for one.
    core::modMain().gProjectFile = "C:\\SAMPLE\\Sample.vbp";
    frmShowChanges& dialog = OpenShowChanges();
    dialog.rbAllFiles->SetValue(true);
    dialog.txtProgrammer->SetText("");
    // The start box still holds 03/07/1997. If it filtered on its own, Bob's block of 03/06 would
    // be missing below.
    dialog.txtEndDate->SetText(""); // a start date alone is no filter
    td::Click(td::Find(&dialog, "pbOk"));
    const std::string none = "   No Changes in this module.\r\n \r\n";
    const std::string heading = "===================================\r\n";
    // Modules without a passing block keep their heading and get the no-changes line. Tally is
    // named twice because a section belongs to a block, not to a procedure: Ann's block is closed
    // before Bob's begins.
    EXPECT_EQ(Report(), "{Module: C:\\SAMPLE\\frmMain.frm}\r\n" + heading + none +
                            "{Module: C:\\SAMPLE\\frmOptions.frm}\r\n" + heading + none +
                            "{Module: C:\\SAMPLE\\frmAbout.frm}\r\n" + heading + none +
                            "{Module: C:\\SAMPLE\\modMain.bas}\r\n" + heading +
                            "*** [Sub Tally] ***\r\n"
                            "    '* Block Added by Ann on 03/07/1997\r\n"
                            "    Beep\r\n"
                            "    '* End of Block Added by Ann on 03/07/1997\r\n"
                            " \r\n"
                            "*** [Sub Tally] ***\r\n"
                            "    '* Block Changed by Bob on 03/06/1997\r\n"
                            "    Beep\r\n"
                            "    '* End of Block Changed by Bob on 03/06/1997\r\n"
                            " \r\n"
                            "{Module: C:\\SAMPLE\\clsCounter.cls}\r\n" +
                            heading + none);
    EXPECT_EQ(Launched(), 1u);
}

TEST_F(ChangeToolsTest, ShowChangesForAllFilesReadsTheFilesWhereTheProjectLists) {
    const std::string block = "'* Block Added by Ann on 03/07/1997\r\n"
                              "   Beep\r\n"
                              "'* End of Block Added by Ann on 03/07/1997\r\n";
    // The folder name holds a blank, so a path in the project file must not be cut at the first
    // space.
    disk.write("C:\\WORK\\GP2\\GP2 Setup\\frmSetup.frm",
               "VERSION 5.00\r\nBegin VB.Form frmSetup\r\nEnd\r\n"
               "Attribute VB_Name = \"frmSetup\"\r\nPrivate Sub Form_Load()\r\n" +
                   block + "End Sub\r\n");
    // This module lies beside the project's folder and is reached through "..": C:\WORK\GP2 plus
    // ..\Common\Util.bas has to become C:\WORK\Common\Util.bas, both for reading and in the
    // heading.
    disk.write("C:\\WORK\\Common\\Util.bas",
               "Attribute VB_Name = \"Util\"\r\nSub Ping()\r\n" + block + "End Sub\r\n");
    // The keyed lines of a .vbp, and the bare paths of an older .mak.
    disk.write("C:\\WORK\\GP2\\GP2.vbp",
               "Form=GP2 Setup\\frmSetup.frm\r\n"
               "Module=Util; ..\\Common\\Util.bas\r\n"
               "Object={F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0; COMDLG32.OCX\r\n"
               "Startup=\"frmSetup\"\r\n");
    // The control file and the window size line must not be taken for modules. The paths are in
    // capitals although the files were written in mixed case, and the heading is expected to show
    // them as the project spells them.
    disk.write("C:\\WORK\\GP2\\GP2.MAK", "GP2 SETUP\\FRMSETUP.FRM\r\n..\\COMMON\\UTIL.BAS\r\n"
                                         "C:\\VB\\THREED.VBX\r\nProjWinSize=152,402,248,215\r\n");
    struct Case {
        const char* project;
        const char* form;
        const char* module;
    } cases[] = {
        {"C:\\WORK\\GP2\\GP2.vbp", "C:\\WORK\\GP2\\GP2 Setup\\frmSetup.frm",
         "C:\\WORK\\Common\\Util.bas"},
        {"C:\\WORK\\GP2\\GP2.MAK", "C:\\WORK\\GP2\\GP2 SETUP\\FRMSETUP.FRM",
         "C:\\WORK\\COMMON\\UTIL.BAS"},
    };
    const std::string heading = "===================================\r\n";
    for (const Case& c : cases) {
        core::modMain().gProjectFile = c.project;
        frmShowChanges& dialog = OpenShowChanges();
        dialog.rbAllFiles->SetValue(true);
        dialog.txtProgrammer->SetText("");
        td::Click(td::Find(&dialog, "pbOk"));
        // Just two modules may appear for either project, so an Object, Startup, VBX or
        // ProjWinSize line wrongly read as a source file would show up as an extra heading or a
        // dialog.
        EXPECT_EQ(Report(), std::string("{Module: ") + c.form + "}\r\n" + heading +
                                "*** [Sub Form_Load] ***\r\n" + block + " \r\n" +
                                "{Module: " + c.module + "}\r\n" + heading +
                                "*** [Sub Ping] ***\r\n" + block + " \r\n")
            << c.project;
        // Gtest evaluates the streamed text only when the check fails, so at(0) is not reached
        // while the list is empty.
        EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked().at(0).text;
        // Frees the form closed by pbOk before the next round opens the dialog again.
        td::FreeUnloaded();
    }
    EXPECT_EQ(Launched(), 2u);
}

TEST_F(ChangeToolsTest, ShowChangesAsksForTheProjectFile) {
    core::modMain().gProjectFile = "";
    frmShowChanges& dialog = OpenShowChanges();
    dialog.rbAllFiles->SetValue(true);
    // The answers are used in order: the file dialog is cancelled, then the message that follows
    // it gets OK.
    dialogs::Script().cancel().answer(dialogs::vbOK);
    td::Click(td::Find(&dialog, "pbOk"));
    ASSERT_EQ(dialogs::Script().asked().size(), 2u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Select Current Project Name");
    EXPECT_EQ(dialogs::Script().asked()[1].text, "Can't Determine Project Filename!");
    EXPECT_EQ(dialogs::Script().asked()[1].flags, 48);
    // Giving up on the project file ends in the same notice as a report that found nothing.
    EXPECT_EQ(core::LoadedPleaseWait()->Label1->Caption(), "No changes were found!");

    // A chosen project file stays for later reports.
    frmShowChanges& again = OpenShowChanges();
    again.rbAllFiles->SetValue(true);
    // Drops the two dialogs recorded above, so that the file chosen next is the first answer the
    // script gives.
    dialogs::Script().clear();
    dialogs::Script().file("C:\\SAMPLE\\Sample.vbp");
    td::Click(td::Find(&again, "pbOk"));
    EXPECT_EQ(core::modMain().gProjectFile, "C:\\SAMPLE\\Sample.vbp");
    // The cancelled report opened nothing. The one launch is the second report, which finds Ann's
    // block with the starting filter.
    EXPECT_EQ(Launched(), 1u);
}

TEST_F(ChangeToolsTest, ShowChangesProjectFileProblemsEndInTheNotice) {
    struct Case {
        const char* project;
        const char* text;
        int flags;
    };
    // This project can be opened and read but lists no module, which is told apart from a file
    // that can't be opened: the text and the flags both differ.
    disk.write("C:\\SAMPLE\\Empty.vbp", "Name=\"Empty\"\r\n");
    const Case cases[] = {
        {"C:\\SAMPLE\\Missing.vbp",
         "Can't open Project File!\nFile not found: C:\\SAMPLE\\Missing.vbp", 48},
        {"C:\\SAMPLE\\Empty.vbp", "Found no modules in Project File!", 16},
    };
    for (const Case& c : cases) {
        core::modMain().gProjectFile = c.project;
        frmShowChanges& dialog = OpenShowChanges();
        dialog.rbAllFiles->SetValue(true);
        // Cleared for each case, so the count of one dialog below is that of this case alone.
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        td::Click(td::Find(&dialog, "pbOk"));
        ASSERT_EQ(dialogs::Script().asked().size(), 1u) << c.project;
        EXPECT_EQ(dialogs::Script().asked()[0].text, c.text);
        EXPECT_EQ(dialogs::Script().asked()[0].flags, c.flags);
        EXPECT_EQ(dialogs::Script().asked()[0].title, "No Action");
        EXPECT_EQ(core::LoadedPleaseWait()->Label1->Caption(), "No changes were found!");
        td::FreeUnloaded();
    }
    EXPECT_EQ(Launched(), 0u);
}

TEST_F(ChangeToolsTest, ShowChangesBoxesSelectTheirTextAndEnterMovesOn) {
    frmShowChanges& dialog = OpenShowChanges();
    // The form has to be visible for its boxes to take the keyboard focus.
    dialog.Show();
    dialog.txtProgrammer->SetText("Ann  ");
    // Focus is moved away first, so coming back to the programmer box is a real change of focus
    // that triggers the selection.
    td::Focus(dialog.txtStartDate);
    td::Focus(dialog.txtProgrammer);
    EXPECT_EQ(dialog.txtProgrammer->SelStart(), 0u);
    // The box holds five characters, "Ann" and two blanks, and the selection stops before the
    // trailing blanks.
    EXPECT_EQ(dialog.txtProgrammer->SelLength(), 3u);
    td::Key(dialog.txtProgrammer, Qt::Key_Return);
    // The text is selected at this point, so an Enter treated as typed input would have replaced
    // it.
    EXPECT_EQ(dialog.txtProgrammer->Text(), "Ann  ");
    EXPECT_TRUE(dialog.txtStartDate->hasFocus());
}

TEST_F(ChangeToolsTest, AnalyzerShowsTheSelectedCode) {
    const auto module = ide->Model().FindComponent("modMain");
    ide->Model().ShowCode(module, "Tally");
    // The selection is given in offsets into the shown text, so the position is searched there and
    // not in the file, whose text need not start at the same place.
    const std::string shown = ide->Model().ShownText(module);
    const size_t from = shown.find("Public Sub Tally");
    ASSERT_NE(from, std::string::npos);
    // The end offset is exclusive: the 18 characters of "Public Sub Tally()" select from up to
    // from + 18.
    ide->Model().SetSelection(module, from, from + std::string("Public Sub Tally()").size());
    ASSERT_TRUE(core::RunTool("frmIFAnalyzer"));
    frmIFAnalyzer* window = IFAnalyzerWindow().IfLoaded();
    ASSERT_NE(window, nullptr);
    // The analysis indents by four blanks and ends the line with CRLF, even though the selection
    // held no line end.
    EXPECT_EQ(window->txtIfAnalyzer->Text(), "    Public Sub Tally()\r\n");

    // Nothing selected: the whole procedure.
    window->Unload();
    td::FreeUnloaded();
    // Equal offsets make an empty selection.
    ide->Model().SetSelection(module, from, from);
    ASSERT_TRUE(core::RunTool("frmIFAnalyzer"));
    window = IFAnalyzerWindow().IfLoaded();
    ASSERT_NE(window, nullptr);
    // The procedure's own line is indented by four blanks and its body by eight, one level deeper.
    EXPECT_NE(window->Analysis().find("    Public Sub Tally()\r\n        '* Block Added"),
              std::string::npos)
        << window->Analysis();
}

TEST_F(ChangeToolsTest, AnalyzerLaysOutAndPrints) {
    ide->Model().ShowCode(ide->Model().FindComponent("modMain"), "Tally");
    ASSERT_TRUE(core::RunTool("frmIFAnalyzer"));
    frmIFAnalyzer& window = *IFAnalyzerWindow().IfLoaded();
    window.Show();
    window.Move(0, 0, 8000, 5000);
    // The text box follows the window: 8000 - 100 = 7900 wide and 5000 - 900 = 4100 high.
    EXPECT_EQ(window.txtIfAnalyzer->Width(), 7900);
    EXPECT_EQ(window.txtIfAnalyzer->Height(), 4100);
    EXPECT_EQ(window.pbClose->Left(), 8000 - (window.pbClose->Width() + 200));
    EXPECT_EQ(window.pbPrint->Top(), window.pbClose->Top());
    // The same sums would give 500 by -300 here, and a negative height is no layout.
    window.Move(0, 0, 600, 600); // too small: the layout stays
    EXPECT_EQ(window.txtIfAnalyzer->Width(), 7900);

    // The recording printer must be in place before the click, so the document is kept in memory
    // for the checks.
    platform::printer::RecordingPrinter& printer = platform::printer::UseRecording();
    td::Click(td::Find(&window, "pbPrint"));
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_TRUE(printer.Documents()[0].ended);
    EXPECT_EQ(printer.Documents()[0].name, "Mendwright - Control Structure Analyzer");
    // The lines of all pages are joined, so the check doesn't depend on where a page breaks.
    std::vector<std::string> printed;
    for (const auto& page : printer.Documents()[0].pages) {
        for (const auto& line : page) {
            printed.push_back(line.text);
        }
    }
    // Two blank lines, then the analysis of the procedure.
    EXPECT_EQ(printed,
              (std::vector<std::string>{
                  " ", " ", "    Public Sub Tally()", "        '* Block Added by Ann on 03/07/1997",
                  "        Beep", "        '* End of Block Added by Ann on 03/07/1997",
                  "        '* Block Changed by Bob on 03/06/1997", "        Beep",
                  "        '* End of Block Changed by Bob on 03/06/1997", "    End Sub"}));
    // The text passed to printing is shared state and must be empty afterwards, or it could turn
    // up in a later print.
    EXPECT_EQ(core::Printing().gWorkText, "");
}

TEST_F(ChangeToolsTest, DeadEventsOnANeverSavedFormSayTryAgain) {
    // A new form has no file yet, so saving it brings up the Save As dialog. Cancelling that
    // leaves the cleanup without a file name.
    ide->Model().ShowDesigner(ide->Model().NewComponent(ide::ComponentKind::Form));
    dialogs::Script().cancel().answer(dialogs::vbOK); // the Save As dialog, then the message
    ASSERT_TRUE(core::RunTool("DeadEventCleanup"));
    ASSERT_EQ(dialogs::Script().asked().size(), 2u);
    EXPECT_EQ(dialogs::Script().asked()[1].text, "Can't capture ActiveForm Filename, try again!");
    EXPECT_EQ(dialogs::Script().asked()[1].flags, 48);
    // The cleanup must not fall back on another form: frmMain is still in the project and keeps
    // its dead procedure on disk.
    EXPECT_TRUE(ide->Model().FindComponent("frmMain"));
    EXPECT_NE(disk.read("C:\\SAMPLE\\frmMain.frm").find(kDeadProcedure), std::string::npos);
}

TEST_F(ChangeToolsTest, DeadEventsAreRemovedFromTheActiveForm) {
    ide->Model().ShowDesigner(ide->Model().FindComponent("frmMain"));
    ASSERT_TRUE(core::RunTool("DeadEventCleanup"));
    const std::string form = disk.read("C:\\SAMPLE\\frmMain.frm");
    EXPECT_EQ(form.find("cmdGone_Click"), std::string::npos);
    EXPECT_NE(form.find("Private Sub cmdCount_Click()"), std::string::npos);
    // The backup holds the text from before the rewrite, dead procedure included.
    EXPECT_NE(disk.read("C:\\SAMPLE\\frmMain.bk$").find(kDeadProcedure), std::string::npos);
    // The companion is copied, not moved: the rewritten form still needs its .frx.
    EXPECT_EQ(disk.read("C:\\SAMPLE\\frmMain.bx$"), disk.read("C:\\SAMPLE\\frmMain.frx"));
    EXPECT_FALSE(disk.exists("C:\\MENDWRIT\\tmp_code.cod"));

    // The form was taken out of the project and added again, so it is looked up anew. Its code in
    // the environment must match the rewritten file, not the text loaded before.
    const auto back = ide->Model().FindComponent("frmMain");
    ASSERT_TRUE(back);
    EXPECT_EQ(ide->Model().CodeText(back).find("cmdGone_Click"), std::string::npos);
    ASSERT_NE(core::LoadedPleaseWait(), nullptr);
    EXPECT_EQ(core::LoadedPleaseWait()->Caption(), "Dead Events Deleted");
    EXPECT_EQ(core::LoadedPleaseWait()->Label1->Caption(),
              "Your old copy of \nC:\\SAMPLE\\frmMain.frm\nis now called "
              "C:\\SAMPLE\\frmMain.bk$\nin case you want to restore it.");
}

} // namespace
} // namespace maintenance
