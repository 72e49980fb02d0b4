/*
 * Drives the real form through its buttons, with files on a test disk and scripted answers to its
 * dialogs. Clicking Find does not return until the search is over, so a zero-delay timer polls the
 * form meanwhile, records what it shows at a hit and clicks the next button. The tests then
 * compare the recorded hits and the dialogs that were asked. Files and settings must be in place
 * before the click that starts a search.
 */
#include "editor/codefinder.h"

#include "core/mainstate.h"
#include "editor/editorstate.h"
#include "platform/dialogs.h"
#include "platform/forms/label.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"
#include "testsupport/filedialogdriver.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

namespace dialogs = platform::dialogs;

class CodeFinderTest : public testsupport::TempRootTest {
protected:
    // A dialog the script has no answer for fails the test through the callback. The project lists
    // Util.bas by a path that leads out of C:\PROJ to C:\LIB, while a file of the same name lies
    // in C:\PROJ, so a search that drops the folder shows up as a wrong hit.
    void SetUp() override {
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << "unexpected: " << m; });
        disk.write("C:\\PROJ\\P.MAK", "Form=Main.frm\r\nModule=Util; ..\\lib\\Util.bas\r\n");
        disk.write("C:\\PROJ\\Main.frm",
                   "Dim total\r\nSub Form_Load()\r\nx = 1\r\ntotal = 2\r\nEnd Sub\r\n");
        disk.write("C:\\LIB\\Util.bas", "Function F()\r\nF = total\r\nEnd Function\r\n");
        // A namesake in the project's folder is not the listed file.
        disk.write("C:\\PROJ\\Util.bas", "' total is not searched here\r\n");
        core::modMain().gProjectFile = "C:\\PROJ\\P.MAK";
        core::modMain().gSearchProject = true;
        form = &editor::CodeFinder();
        form->Show();
    }
    // A test may have closed the form already; form is used only while LoadedCodeFinder() still
    // reports a loaded one.
    void TearDown() override {
        if (editor::LoadedCodeFinder()) {
            form->Unload();
        }
        testsupport::FreeUnloaded();
    }
    struct Seen {
        std::string file, procedure, line, code;
    };
    // Runs a search for text; at each hit, records it and does the next step (a button). The
    // messages on the way (files that can't be opened) are answered.
    std::vector<Seen> Search(const std::string& text,
                             std::vector<std::function<void(editor::frmCodeFinder&)>> steps,
                             bool toTheEnd = true, int messagesOnTheWay = 0) {
        // Shared between this function and the queued timers, so it lives as long as the last
        // timer that refers to it, even past the return of Search.
        struct Run {
            std::vector<Seen> seen;
            std::vector<std::function<void(editor::frmCodeFinder&)>> steps;
            size_t next = 0;
            bool done = false;
        };
        auto run = std::make_shared<Run>();
        run->steps = std::move(steps);
        auto* f = form;
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [run, f, poll] {
            // The loaded check comes before the use of f, since a step may have closed the form.
            // Once the steps are used up the polling ends as well.
            if (run->done || !editor::LoadedCodeFinder() || run->next >= run->steps.size()) {
                return;
            }
            if (f->SearchState() == editor::kWaitingAtHit) {
                run->seen.push_back({f->lblFile->Caption(), f->lblProcedure->Caption(),
                                     f->lblLineNumber->Caption(), f->txtCode->Text()});
                // The index moves on and the next poll is queued before the step runs. A poll that
                // fires while the step is still running then takes the following step and not this
                // one again.
                const size_t i = run->next++;
                QTimer::singleShot(0, *poll);
                run->steps[i](*f);
                return;
            }
            QTimer::singleShot(0, *poll);
        };
        // Answers are used in the order in which the dialogs appear: the search text, one OK for
        // each message on the way, then OK for the end message.
        dialogs::Script().input(text);
        for (int i = 0; i < messagesOnTheWay; ++i) {
            dialogs::Script().answer(dialogs::vbOK);
        }
        // A search ended by Stop or Close shows no end message, so an answer queued for it would
        // be left over.
        if (toTheEnd) {
            dialogs::Script().answer(dialogs::vbOK);
        }
        // Queued before the click, because the click returns only when the search has ended.
        QTimer::singleShot(0, *poll);
        testsupport::Click(form->pbFind);
        // A timer still queued holds its own copy of the function, which done stops. Replacing
        // *poll drops the pointer the function holds to itself; without that, the two would keep
        // each other alive.
        run->done = true;
        *poll = [] {};
        return run->seen;
    }
    static void Next(editor::frmCodeFinder& f) { testsupport::Click(f.pbFindNext); }
    editor::frmCodeFinder* form = nullptr;
};

// The third Next leaves the last hit and lets the search run to its end message. In Main.frm the
// count starts again at the header: Sub Form_Load() is 1, x = 1 is 2 and total = 2 is 3. The form
// shows the number with a leading blank.
TEST_F(CodeFinderTest, WalksTheProjectsFilesHitByHit) {
    const auto seen = Search("total", {Next, Next, Next});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].file, "Main.frm");
    EXPECT_EQ(seen[0].procedure, "declarations");
    EXPECT_EQ(seen[0].line, " 1");
    EXPECT_EQ(seen[1].procedure, "Sub Form_Load");
    EXPECT_EQ(seen[1].line, " 3");
    EXPECT_EQ(seen[1].code, "total = 2");
    EXPECT_EQ(seen[2].file, "..\\lib\\Util.bas");
    EXPECT_EQ(seen[2].code, "F = total");
    EXPECT_EQ(dialogs::Script().asked().back().title, "Search Complete");
    EXPECT_TRUE(form->pbFind->Enabled());
}

// With no end message, the last dialog asked is still the input box for the search text.
TEST_F(CodeFinderTest, StopAndCloseEndTheSearchWithoutTheEndMessage) {
    const auto stopped = Search(
        "total", {[](editor::frmCodeFinder& f) { testsupport::Click(f.pbStopSearch); }}, false);
    EXPECT_EQ(stopped.size(), 1u);
    EXPECT_TRUE(form->pbFind->Enabled());
    EXPECT_EQ(dialogs::Script().asked().back().kind, dialogs::Kind::InputBox);

    // Close during a search must both end the search and unload the form; the stored search text
    // is empty afterwards.
    Search("total", {[](editor::frmCodeFinder& f) { testsupport::Click(f.pbClose); }}, false);
    EXPECT_EQ(editor::LoadedCodeFinder(), nullptr);
    EXPECT_EQ(editor::modEditor().gCodeFindText, "");
}

// Of the three lines with total, Dim total and F = total have nothing after the name, so only
// total = 2 is left.
TEST_F(CodeFinderTest, AssignmentsOnly) {
    testsupport::Click(form->rbShowAssignments);
    const auto seen = Search("total", {Next});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, "total = 2");
}

// Cancelling the input box and naming a project that does not exist each give a message, and Find
// is enabled again after the failure to open.
TEST_F(CodeFinderTest, MissingTextOrProject) {
    dialogs::Script().cancel().answer(dialogs::vbOK);
    testsupport::Click(form->pbFind);
    EXPECT_EQ(dialogs::Script().asked().back().text, "You have not entered a search string!");

    core::modMain().gProjectFile = "C:\\PROJ\\NONE.MAK";
    dialogs::Script().input("x").answer(dialogs::vbOK);
    testsupport::Click(form->pbFind);
    EXPECT_EQ(dialogs::Script().asked().back().text, "Can't open C:\\PROJ\\NONE.MAK");
    EXPECT_TRUE(form->pbFind->Enabled());
}

// Covers a folder with a blank, a subfolder, a parent folder, a missing file and a full path. The
// namesakes all hold the text, so one searched by mistake would add a hit with total = 0.
TEST_F(CodeFinderTest, ProjectLinesNamingOtherFoldersAreSearchedThere) {
    disk.write("C:\\PROJ\\P.VBP", "Form=GP2 Setup\\frmSetup.frm\r\n"
                                  "Module=M; sub\\m.bas\r\n"
                                  "Class=C; ..\\shared\\c.cls\r\n"
                                  "Module=Gone; sub\\gone.bas\r\n"
                                  "Module=Abs; C:\\LIB\\Util.bas\r\n");
    disk.write("C:\\PROJ\\GP2 Setup\\frmSetup.frm", "Sub Form_Load()\r\ntotal = 1\r\nEnd Sub\r\n");
    // Written in other letter case than the project line; the hit still shows the path as the
    // project has it.
    disk.write("C:\\PROJ\\SUB\\M.BAS", "Dim total\r\n");
    disk.write("C:\\Shared\\c.cls", "Property Get Total()\r\nTotal = 3\r\nEnd Property\r\n");
    for (const char* namesake :
         {"C:\\PROJ\\frmSetup.frm", "C:\\PROJ\\m.bas", "C:\\PROJ\\c.cls", "C:\\PROJ\\gone.bas"}) {
        disk.write(namesake, "total = 0 ' the namesake\r\n");
    }
    core::modMain().gProjectFile = "C:\\PROJ\\P.VBP";
    // More steps than the five hits; the spare ones stay unused. The 1 stands for the message
    // about gone.bas, after which the search goes on to the next file.
    const auto seen = Search("total", {Next, Next, Next, Next, Next, Next, Next}, true, 1);
    std::vector<std::string> found;
    for (const Seen& s : seen) {
        found.push_back(s.file + "|" + s.procedure + "|" + s.line + "|" + s.code);
    }
    EXPECT_EQ(found, (std::vector<std::string>{
                         "GP2 Setup\\frmSetup.frm|Sub Form_Load| 2|total = 1",
                         "sub\\m.bas|declarations| 1|Dim total",
                         "..\\shared\\c.cls|Property Get Total| 1|Property Get Total()",
                         "..\\shared\\c.cls|Property Get Total| 2|Total = 3",
                         "C:\\LIB\\Util.bas|Function F| 2|F = total",
                     }));
    std::vector<std::string> texts;
    for (const dialogs::Asked& a : dialogs::Script().asked()) {
        texts.push_back(a.text);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Can't open C:\\PROJ\\sub\\gone.bas"),
              texts.end());
}

// P.MAK and C.cls lie in the same folder but are not searched. This time the Util.bas in C:\PROJ
// is the right one: its comment line gives the third hit.
TEST_F(CodeFinderTest, DirectoryScopeLeavesClassesOut) {
    disk.write("C:\\PROJ\\C.cls", "total = 1\r\n");
    core::modMain().gSearchProject = false;
    core::modMain().gSearchPath = "C:\\PROJ";
    const auto seen = Search("total", {Next, Next, Next, Next});
    std::vector<std::string> files;
    for (const Seen& s : seen) {
        files.push_back(s.file);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"Main.frm", "Main.frm", "Util.bas"}));
}

// Select Project takes a project file's path typed into its dialog, with the focus in the name
// box, as a person types it.
TEST_F(CodeFinderTest, SelectProjectTakesATypedPath) {
    disk.write("C:\\OTHER\\Q.VBP", "Module=M; M.bas\r\n");
    // The dialog starts in a folder other than the typed one, so the result must come from the
    // typed path.
    dialogs::SetFileFolder("C:\\PROJ");
    {
        testsupport::RealDialogs real;
        // Set up before the click, since the click waits for the dialog to be answered.
        auto seen = testsupport::TypeIntoNextFileDialog({"C:\\OTHER\\Q.VBP"});
        testsupport::Click(form->pbSelectProject);
        EXPECT_TRUE(seen->focusInNameBox);
    }
    EXPECT_EQ(core::modMain().gProjectFile, "C:\\OTHER\\Q.VBP");
    EXPECT_EQ(form->lblSearchPath->Caption(), "C:\\OTHER\\Q.VBP");
}

} // namespace
