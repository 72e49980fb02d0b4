// The program as a user starts it (the environment with the add-in loaded, on a copy of the
// sample project): File Exit while the add-in's editor holds a typed text ends the whole
// program or nothing, asking about the text once.
#include "app/registertools.h"
#include "core/addin.h"
#include "core/mainstate.h"
#include "core/startup.h"
#include "editor/edit32.h"
#include "ide/ui/instance.h"
#include "ide/ui/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/richtextbox.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace dialogs = platform::dialogs;

// The environment sits in an optional so that one test can start, end and drop several in turn;
// teardown copes with an editor or environment still alive, or with neither.
class ProgramExit : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        disk.copySample();
        dialogs::Script().clear();
        // A complaint from the script becomes a nonfatal failure, so the test still runs on to its
        // teardown.
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        core::InstallAddIn();
        app::RegisterTools();
        dialogs::Script().answer(dialogs::vbOK); // "Mendwright Initialized"
        core::Main();
        // Forgets the startup box, so later counts hold just what the test itself provokes.
        dialogs::Script().clear();
    }
    void TearDown() override {
        if (editor::LoadedEditor()) {
            // No is queued only for a changed text, as after a Cancel; an unchanged one raises no
            // question that would use it up. The answer must be waiting before Unload asks.
            if (editor::Editor().TextChanged()) {
                dialogs::Script().answer(dialogs::vbNo);
            }
            editor::Editor().Unload();
        }
        if (ide) {
            ide->Exit();
        }
        testsupport::FreeUnloaded();
        dialogs::Script().clear();
    }

    // The environment on the sample, the editor opened from the Add-Ins menu, a text typed.
    void StartAndType() {
        ide::Instance::Options options;
        options.onExit = [this] { ++ended; };
        ide.emplace(options);
        ide->Start();
        ASSERT_TRUE(ide->Open("C:\\SAMPLE\\Sample.vbp"));
        ClickAddInLine("&External Editor");
        ASSERT_NE(editor::LoadedEditor(), nullptr);
        testsupport::Focus(editor::Editor().txtEdit);
        testsupport::Type(editor::Editor().txtEdit, "Sub Typed()");
        ASSERT_TRUE(editor::Editor().TextChanged());
    }

    // Looks two levels down, through each menu and its lines, for the exact caption, ampersand
    // included. It returns right after the click, so the lists are not walked further once the
    // command has run.
    void ClickAddInLine(const std::string& caption) {
        for (const auto& menu : ide->Model().AddInsMenu().children) {
            for (const auto& line : menu->children) {
                if (line->caption == caption) {
                    ide->Model().ClickMenuLine(*line);
                    return;
                }
            }
        }
        FAIL() << "no line " << caption;
    }

    // Counts the boxes with exactly this title since the script was last cleared; each comparison
    // adds 0 or 1.
    int Asked(const std::string& title) const {
        int n = 0;
        for (const dialogs::Asked& a : dialogs::Script().asked()) {
            n += a.title == title;
        }
        return n;
    }

    std::optional<ide::Instance> ide;
    int ended = 0;
};

TEST_F(ProgramExit, ExitWithATypedTextInTheEditorEndsAllOrNothing) {
    const struct {
        const char* what;
        int button;
        bool failSave;
        bool ends;
    } cases[] = {
        {"Cancel", dialogs::vbCancel, false, false},
        {"No", dialogs::vbNo, false, true},
        {"Yes", dialogs::vbYes, false, true},
        {"Yes, the save failing", dialogs::vbYes, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The Yes round leaves this file behind, and the failing round after it expects none.
        // Removing a file that is absent is no error, so the first round passes here too.
        std::filesystem::remove(disk.native("C:\\SAMPLE\\Typed.bas"));
        StartAndType();
        // The counter outlives each environment: without the reset, the Yes round would see 2
        // after the No round's 1.
        ended = 0;
        dialogs::Script().clear();
        dialogs::Script().answer(c.button);
        if (c.button == dialogs::vbYes) {
            dialogs::Script().file("C:\\SAMPLE\\Typed.bas");
        }
        if (c.failSave) {
            // Armed after the start, so that opening the sample is not hit by the fault. This
            // round queues Yes, the file name and then OK.
            platform::fs::FailFrom(platform::fs::Op::Write, 1, platform::fs::kDiskFull);
            dialogs::Script().answer(dialogs::vbOK); // the failure's message
        }
        if (c.button == dialogs::vbNo) {
            ide->Main()->close(); // the main window's close box asks the same
        } else {
            // The keys go to the active window, so the main window is activated first; %FX is
            // Alt+F, then X.
            platform::windows::AppActivate("Sample - Microsoft Visual Basic [design]");
            platform::keys::SendKeys("%FX", true);
        }
        platform::fs::ClearFaults();
        platform::events::DoEvents();

        EXPECT_EQ(Asked("Confirm Save"), 1);
        // An answer left over would mean that an expected box never came.
        EXPECT_EQ(dialogs::Script().pending(), 0u);
        EXPECT_EQ(ide->Exited(), c.ends);
        EXPECT_EQ(ended, c.ends ? 1 : 0);
        EXPECT_EQ(editor::LoadedEditor() == nullptr, c.ends);
        EXPECT_EQ(core::modMain().gEditorOpen, !c.ends);
        // True for the plain Yes round alone: No and Cancel fail the first half, the failing save
        // the second.
        EXPECT_EQ(disk.exists("C:\\SAMPLE\\Typed.bas"), c.button == dialogs::vbYes && !c.failSave);
        if (!c.ends) {
            EXPECT_EQ(editor::Editor().txtEdit->Text(), "Sub Typed()");
            EXPECT_TRUE(platform::windows::IsVisible(platform::windows::HandleOf(ide->Main())));
            // The next Exit asks again.
            dialogs::Script().clear();
            // No ends the program this time, so a kept round also finishes with nothing open
            // before the next one starts.
            dialogs::Script().answer(dialogs::vbNo);
            ide->Run(ide::Command::Exit);
            EXPECT_EQ(Asked("Confirm Save"), 1);
            EXPECT_TRUE(ide->Exited());
            EXPECT_EQ(editor::LoadedEditor(), nullptr);
        }
        testsupport::FreeUnloaded();
        ide.reset();
    }
}

// The environment's own changes are asked about before the editor's text; Cancel at the
// editor keeps the environment too.
TEST_F(ProgramExit, TheEnvironmentsChangesComeFirstAndStayOnCancel) {
    StartAndType();
    auto module = ide->Model().FindComponent("modMain");
    ide->Model().ShowCode(module, "");
    ide->Model().SetSelection(module, 0, 0);
    ide->Model().ReplaceSelection("' edited\r\n");
    dialogs::Script().clear();
    // Answers are used in order: No goes to the module's question, Cancel to the editor's.
    dialogs::Script().answer(dialogs::vbNo).answer(dialogs::vbCancel);
    ide->Run(ide::Command::Exit);
    // Fatal on a wrong count, since the two lines below index both entries.
    ASSERT_EQ(dialogs::Script().asked().size(), 2u);
    EXPECT_EQ(dialogs::Script().asked()[0].text, "Save changes to 'modMain.bas'?");
    EXPECT_EQ(dialogs::Script().asked()[1].title, "Confirm Save");
    EXPECT_FALSE(ide->Exited());
    // The earlier No must not drop the module's change once the exit is cancelled.
    EXPECT_TRUE(module->modified);
    EXPECT_NE(editor::LoadedEditor(), nullptr);
}

} // namespace
