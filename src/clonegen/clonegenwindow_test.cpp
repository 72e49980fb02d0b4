// The Clone and Gen palette and its procedure windows: tips, the stay-on-top toggle, a new
// procedure from the template, and the documentation header end to end in the environment.
#include "clonegen/clonegenwindow.h"

#include "clonegen/procwindowseditproc.h"
#include "clonegen/procwindowsnewprocedure.h"
#include "clonegen/registertools.h"
#include "core/hotbuttons.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "core/toolregistry.h"
#include "ide/ui/instance.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/date.h"
#include "vbrt/runtime.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace clonegen {
namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;

class CloneGenWindow : public td::TempRootTest {
protected:
    // The labels match the text that precedes each colon in the templates, colon included, and
    // that is how a template line is tied to the value filled in after it. Tests that add or
    // rename a template line need the same wording here.
    void SetUp() override {
        core::SettingsState& s = core::Settings();
        s.gDocCopyright = "Copyright:";
        s.gDocAuthor = "Author:";
        s.gDocDateCreated = "Date Created:";
        s.gDocPurpose = "Purpose:";
        s.gDocParameters = "Parameters:";
        s.gDocReturns = "Returns:";
        s.gUserName = core::FixedName("Ann");
        s.gCompanyName = core::FixedName("Acme");
        // A fixed date makes the filled-in text predictable: every "Date Created:" value in these
        // tests comes out as 3/7/1997.
        vbrt::Runtime().clock = [] { return vbrt::DateSerial(1997, 3, 7); };
        // The script of dialog answers is reached through a global call, so it is emptied here to
        // keep one test's questions out of another's counts.
        dialogs::Script().clear();
        RegisterTools();
    }
    // Unloads both windows whether or not the test opened them, and only then frees the unloaded
    // forms.
    void TearDown() override {
        CloneGen().Unload();
        NewProcedure().Unload();
        td::FreeUnloaded();
    }
};

TEST_F(CloneGenWindow, TipsAndStayOnTop) {
    // Opens the palette by its registered name, which depends on the RegisterTools() call in
    // SetUp; the other tests dereference CloneGen() instead.
    ASSERT_TRUE(core::RunTool("frmCloneGen"));
    frmCloneGen& w = *CloneGen();
    EXPECT_EQ(w.Caption(), "Mendwright Clone & Gen");
    EXPECT_TRUE(core::IsFormLoaded("frmCloneGen"));
    td::MouseMove(td::Find(&w, "pbDeleteControls"));
    EXPECT_TRUE(w.lblToolTips->Visible());
    // The ampersand is doubled because a single one in a caption marks an access key instead of
    // being drawn.
    EXPECT_EQ(w.lblToolTips->Caption(), "Delete Selected Controls && Code");
    td::MouseMove(&w, 0, 0, 10, 10);
    EXPECT_FALSE(w.lblToolTips->Visible());

    td::Click(td::Find(&w, "pbStayOnTop"));
    EXPECT_EQ(w.pbStayOnTop->Caption(), "Set Not On Top");
    td::Click(td::Find(&w, "pbStayOnTop"));
    EXPECT_EQ(w.pbStayOnTop->Caption(), "Set Stay On Top");
    CloneGen().Unload();
    EXPECT_FALSE(core::IsFormLoaded("frmCloneGen"));
}

TEST_F(CloneGenWindow, PasteControlsWithNothingCopied) {
    frmCloneGen& w = *CloneGen();
    // Queued before the click because the message box opens, and needs its answer, while the click
    // is still being handled.
    dialogs::Script().answer(dialogs::vbOK);
    td::Click(td::Find(&w, "pbPasteControls"));
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Nothing To Paste");
}

TEST_F(CloneGenWindow, NewProcedureFromTemplate) {
    // The template must exist before the window is first dereferenced, since loading reads it.
    // "Procedure" and "ProcName" are placeholders: with the default choice, "Procedure ProcName()"
    // becomes "Sub ProcName()" and "End Procedure" becomes "End Sub".
    disk.write("C:\\MENDWRIT\\newproc.txt", "Procedure ProcName()\r\n'Author:\r\n'Date Created:\r\n"
                                            "End Procedure\r\n");
    frmNewProcedure& w = *NewProcedure();
    EXPECT_EQ(w.Text2->Text(),
              "Sub ProcName()\r\n'Author: Ann\r\n'Date Created: 3/7/1997\r\nEnd Sub\r\n");
    // The handler is called directly, so no real focus change is needed. With the name box left as
    // it opened, the name becomes NewProcName; the 19 characters compared are the 17 of the header
    // plus its line break.
    w.Text1->onLostFocus();
    EXPECT_EQ(w.Text2->Text().substr(0, 19), "Sub NewProcName()\r\n");
    w.Text1->SetText("Calc");
    w.Text1->onLostFocus();
    EXPECT_EQ(w.Text2->Text().substr(0, 12), "Sub Calc()\r\n");
    td::Click(td::Find(&w, "rbFunction"));
    // Public is chosen first so that the final text proves Private replaces it and is not added
    // beside it. The closing line has to follow the kind as well, giving "End Function".
    td::Click(td::Find(&w, "rbPublic"));
    td::Click(td::Find(&w, "rbPrivate"));
    EXPECT_EQ(w.Text2->Text(), "Private Function Calc()\r\n'Author: Ann\r\n"
                               "'Date Created: 3/7/1997\r\nEnd Function\r\n");
}

TEST_F(CloneGenWindow, PasteToActiveFormWithNoFormKeepsTheWorkFile) {
    disk.write("C:\\MENDWRIT\\newproc.txt", "Procedure ProcName()\r\nEnd Procedure\r\n");
    frmNewProcedure& w = *NewProcedure();
    // The name box never loses focus in this test, so the work file still holds ProcName and not
    // NewProcName.
    td::Click(td::Find(&w, "Command1"));
    // Events have to run before the check that the window has gone.
    platform::events::DoEvents();
    EXPECT_FALSE(NewProcedure().IsLoaded());
    // The file holds the window's text followed by one more line break, hence the blank line at
    // the end.
    EXPECT_EQ(disk.read("C:\\MENDWRIT\\tempcode.txt"), "Sub ProcName()\r\nEnd Sub\r\n\r\n");
}

TEST_F(CloneGenWindow, NewProcedureWithoutTemplateStillOpens) {
    disk.write("C:\\MENDWRIT\\newproc.txt", "");
    // Removes the file just written, so the load runs into a missing template; native() turns the
    // program's path into the real one that std::remove needs.
    std::remove(disk.native("C:\\MENDWRIT\\newproc.txt").c_str());
    dialogs::Script().answer(dialogs::vbOK);
    frmNewProcedure& w = *NewProcedure();
    // The load error is reported in a dialog and does not stop the window from opening.
    EXPECT_TRUE(w.IsLoaded());
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Mendwright: System Error");
    // Compared character for character, including the line feed that comes before the carriage
    // return.
    EXPECT_EQ(dialogs::Script().asked()[0].text,
              "The Following Error \"53: File not found: C:\\MENDWRIT\\newproc.txt\"\n\r"
              "Occured in Function/Sub \"Form_Load\"");
}

// Adds a running environment with the sample project open, for tests that take a procedure from a
// code window and paste the result back.
class DocumentProcTest : public CloneGenWindow {
protected:
    void SetUp() override {
        CloneGenWindow::SetUp();
        disk.copySample();
        core::SettingsState& s = core::Settings();
        s.gVBDesignName = "Microsoft Visual Basic [design]";
        s.gVBBreakName = "Microsoft Visual Basic [break]";
        // Menu keystrokes in SendKeys notation, where % is Alt: Alt+E followed by C.
        s.gKeyCopy = "%EC";
        s.gKeyPaste = "%EP";
        ide.emplace();
        ide->Start();
        ASSERT_TRUE(ide->Open("C:\\SAMPLE\\Sample.vbp"));
        module = ide->Model().FindComponent("modMain");
        ASSERT_TRUE(module);
        // Connects the add-in side to this environment; both values live in global state, so they
        // are set again for each test.
        core::modMain().gAddInEnabled = true;
        core::modMain().gVBInstance = ide->Model().ApplicationObject();
    }
    // The reverse order of SetUp: the forms are unloaded while the environment still runs, and
    // then it exits.
    void TearDown() override {
        CloneGenWindow::TearDown();
        ide->Exit();
    }
    // Optional so that it is built in SetUp, after the base fixture's set-up and the sample copy,
    // and not together with the fixture.
    std::optional<ide::Instance> ide;
    std::shared_ptr<ide::Component> module;
};

TEST_F(DocumentProcTest, HeaderFilledAndPastedBack) {
    disk.write("C:\\MENDWRIT\\doctmplt.txt", "'ProcName\r\n'Author: \r\n'Date Created:\r\n"
                                             "'Purpose:\r\n'Parameters:\r\n'Returns:\r\n");
    ide->Model().ShowCode(module, "ReadTextFile");
    const std::string shown = ide->Model().ShownText(module);
    const std::size_t a = shown.find("Function ReadTextFile");
    // Adds the 12 characters of "End Function", so the selection runs from the declaration to the
    // end of the closing line, without its line break.
    ide->Model().SetSelection(module, a, shown.find("End Function") + 12);
    frmCloneGen& w = *CloneGen();
    td::Click(td::Find(&w, "pbDocTemplate"));
    // The text is pasted back through the event queue, so a few rounds are run before the module
    // is read.
    for (int i = 0; i < 3; ++i) {
        platform::events::DoEvents();
    }
    // The filled template goes between the declaration and the first Dim. Parameters gets one "'*"
    // line per argument, Returns takes the type after the closing "As", and Purpose stays empty
    // for the user. The space before the Author line's break is the template's own, left behind
    // the inserted name.
    const std::string header = "Function ReadTextFile(ByVal FileName As String) As String\r\n"
                               "'ReadTextFile\r\n"
                               "'Author: " +
                               core::FixedName("Ann") +
                               " \r\n"
                               "'Date Created: 3/7/1997\r\n"
                               "'Purpose:\r\n"
                               "'Parameters: \r\n'*   ByVal FileName As String\r\n"
                               "'Returns: String\r\n"
                               "    Dim f As Integer, s As String, l As String\r\n";
    EXPECT_NE(ide->Model().ShownText(module).find(header), std::string::npos)
        << ide->Model().ShownText(module);
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

// The procedure shown in the code window cloned under a new header and pasted back: its own
// name follows the new one in its code, members of other objects of that name do not.
TEST_F(DocumentProcTest, CloneProcCarriesTheNewName) {
    // The body uses Caption in two ways: alone on the left, where it is the property's return
    // value and must be renamed, and after a dot, where it belongs to frmMain or its label and
    // must stay.
    module->code.Append("\r\nProperty Get Caption() As String\r\n"
                        "    Caption = frmMain.Caption & frmMain.lblCount.Caption\r\n"
                        "End Property\r\n");
    ide->Model().NotifyCode(module);
    struct Case {
        const char* procedure;
        const char* header; // what the user types in place of the header's start
        std::vector<std::string> lines;
        // Text that may no longer occur anywhere in the module. For Caption it has to be the whole
        // header start, because frmMain.Caption rightly remains.
        const char* gone;
    };
    const Case cases[] = {
        {"ReadTextFile",
         "Function ReadText",
         {"Function ReadText(ByVal FileName As String) As String\r\n", "    ReadText = s\r\n"},
         "ReadTextFile"},
        {"Caption",
         "Property Get Title",
         {"Property Get Title() As String\r\n",
          "    Title = frmMain.Caption & frmMain.lblCount.Caption\r\n"},
         "Property Get Caption"},
    };
    for (const Case& c : cases) {
        ide->Model().ShowCode(module, c.procedure);
        const std::string shown = ide->Model().ShownText(module);
        // Finds the space before the name and steps back one, onto the last letter of the keyword,
        // so the next search backwards stays on the header's line. If no line break precedes it,
        // npos + 1 wraps to 0, the start of the text.
        const std::size_t a = shown.find(std::string(" ") + c.procedure) - 1;
        const std::size_t head = shown.rfind('\n', a) + 1;
        // "End Function" and "End Property" both have 12 characters, so one length serves both
        // cases. The first "End " after the header is taken, so a procedure used here must not
        // contain an inner one such as "End If".
        ide->Model().SetSelection(module, head, shown.find("End ", a) + 12);
        auto* timer = new QTimer;
        const std::string typed = c.header;
        // Runs whenever events are processed, also inside the click's own handler, so the edit
        // window is filled in even if the click waits for it. The values are captured by copy
        // because the timer is not tied to this scope.
        QObject::connect(timer, &QTimer::timeout, [timer, typed] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* edit = dynamic_cast<frmEditProc*>(w);
                if (edit && edit->Visible()) {
                    // Stopped before the paste click, whose event handling could otherwise fire it
                    // again. Deletion is deferred because this code is still running from the
                    // timer's signal.
                    timer->stop();
                    timer->deleteLater();
                    std::string text = edit->Text1->Text();
                    // Swaps everything before the first parenthesis and keeps the rest: "Function
                    // ReadTextFile(ByVal" becomes "Function ReadText(ByVal".
                    text.replace(0, text.find('('), typed);
                    edit->Text1->SetText(text);
                    td::Click(edit->pbPaste);
                    return;
                }
            }
        });
        timer->start(0);
        td::Click(td::Find(&*CloneGen(), "pbCloneProc"));
        for (int i = 0; i < 3; ++i) {
            platform::events::DoEvents();
        }
        const std::string after = ide->Model().CodeText(module);
        for (const std::string& line : c.lines) {
            EXPECT_NE(after.find(line), std::string::npos) << line << after;
        }
        EXPECT_EQ(after.find(c.gone), std::string::npos) << after;
        EXPECT_TRUE(dialogs::Script().asked().empty());
    }
}

TEST_F(DocumentProcTest, MissingTemplateIsReported) {
    std::remove(disk.native("C:\\MENDWRIT\\doctmplt.txt").c_str());
    ide->Model().ShowCode(module, "ReadTextFile");
    const std::string before = ide->Model().ShownText(module);
    dialogs::Script().answer(dialogs::vbOK);
    td::Click(td::Find(&*CloneGen(), "pbDocTemplate"));
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    // The error is reported under the button's handler name, with the full path of the missing
    // file.
    EXPECT_EQ(dialogs::Script().asked()[0].text,
              "The Following Error \"53: File not found: C:\\MENDWRIT\\doctmplt.txt\"\n\r"
              "Occured in Function/Sub \"pbDocTemplate_Click\"");
    // The failure must come before anything is pasted, so the procedure is left as it was.
    EXPECT_EQ(ide->Model().ShownText(module), before);
}

} // namespace
} // namespace clonegen
