// The keystroke and window buttons end to end: the environment with the sample project, the
// tool bar, a press, and what the environment did with the keys or where its windows went.
#include "commands/keycommands.h"

#include "commands/arrange.h"
#include "commands/windowlist.h"
#include "core/hotbuttons.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "core/toolregistry.h"
#include "ide/ui/codewindow.h"
#include "ide/ui/finddialog.h"
#include "ide/ui/instance.h"
#include "ide/ui/mainwindow.h"
#include "ide/ui/projectwindow.h"
#include "ide/ui/toolboxwindow.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "testsupport/addinfixture.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <optional>

namespace commands {
namespace {

namespace clipboard = platform::clipboard;
namespace dialogs = platform::dialogs;
namespace windows = platform::windows;
namespace td = testsupport;

// Every test starts from the same state: the sample project open, its child windows closed, the
// add-in connected and the tool bar showing with these buttons registered. The tests press buttons
// by name and then look at windows, selection, clipboard and message boxes, not at the command
// functions' own results.
class KeyCommandsTest : public core::test::AddInTest {
protected:
    void SetUp() override {
        PrepareSample();
        core::SettingsState& s = core::Settings();
        // These are the menu keys the commands send. In the key notation % holds Alt for the next
        // key, so %EF is Alt+E and then F. They must match the menus of the environment under
        // test, or a press would do nothing that a test could see.
        s.gKeyFilePrint = "%FP%C{ENTER}";
        s.gKeyViewProject = "%VR";
        s.gKeyViewToolbox = "%VX";
        s.gKeyCloseWindows = "%-C";
        s.gKeyEditFind = "%EF";
        // The places expected in the tiling tests fill a screen of 1024 by 768, so they depend on
        // this setting.
        windows::SetScreen({});
        dialogs::Script().clear();

        // A fatal failure inside a helper only returns from that helper. The macro ends SetUp as
        // well, so the lines below don't run without an open project.
        ASSERT_NO_FATAL_FAILURE(OpenSample());
        // Each test opens the windows it needs.
        for (QWidget* w : ide->ChildWindows()) {
            ide->CloseChild(w);
        }
        // Lets the closing finish before the add-in connects.
        platform::events::DoEvents();

        ConnectAddIn();
        ShowToolBar();
        RegisterKeyCommandTools();
    }
    void TearDown() override { CloseEnvironment(); }

    // Opens the code windows of the components named, the last one in front.
    std::vector<windows::Hwnd> OpenCode(std::initializer_list<const char*> names) {
        // The handles come back in the order of the names, which is the reverse of front to back:
        // after {"clsCounter", "modMain"}, code[1] is the window in front and code[0] the one
        // behind it.
        std::vector<windows::Hwnd> handles;
        for (const char* name : names) {
            auto component = ide->Model().FindComponent(name);
            ide->Model().ShowCode(component, "");
            // The events are handled after each window, so that it is shown before its handle is
            // taken and before the next one goes in front of it.
            platform::events::DoEvents();
            handles.push_back(windows::HandleOf(ide->CodeWindowOf(component)));
        }
        return handles;
    }

    // Reads the selection from the model and not by copying it, so the checks on the clipboard see
    // only what the command did.
    std::string Selected() {
        const ide::CodeView& view = ide->Model().View(module);
        return ide->Model().ShownText(module).substr(view.SelStart(), view.SelLength());
    }

    // Puts each message box into one string as title, flags and text, for example "No Open Code
    // Windows 16: No Windows to Tile!". An empty list means that no box was shown.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const dialogs::Asked& asked : dialogs::Script().asked()) {
            texts.push_back(asked.title + " " + std::to_string(asked.flags) + ": " + asked.text);
        }
        return texts;
    }
};

TEST_F(KeyCommandsTest, CloseWindowsClosesTheProjectWindowAndEveryWindowCollected) {
    OpenCode({"clsCounter", "modMain"});
    ide->Model().ShowDesigner(ide->Model().FindComponent("frmMain"));
    ide->ActivateChild(ide->Toolbox());
    ide->ActivateChild(ide->Project());
    platform::events::DoEvents();
    const int collected = CollectIDEWindows();
    // Five windows were opened above. The lower bound makes sure that the press has several
    // collected windows to close, so the loop below can't pass for want of them.
    EXPECT_GE(collected, 4);

    Press("tbCloseWindows", core::kLeftButton);
    for (QWidget* w : ide->ChildWindows()) {
        EXPECT_FALSE(w->isVisible()) << platform::fromQt(w->windowTitle());
    }
    EXPECT_FALSE(ide->Project()->isVisible());
    // The main window and the tool bar must survive, as closing either would take the user's
    // environment or the add-in's buttons away.
    EXPECT_TRUE(ide->Main()->isVisible());
    EXPECT_TRUE(core::HotButtons()->isVisible());
}

// Both foreign windows have the same class and differ in their titles, and only the editor is
// expected to move. The other one and the main window are measured before the press to show that
// they stay put.
TEST_F(KeyCommandsTest, CascadeStepsTheCodeWindowsAndTheEditor) {
    const std::vector<windows::Hwnd> code = OpenCode({"clsCounter", "modMain"});
    const windows::Hwnd editor = windows::AddForeign("Mendwright Editor - A.bas", "ThunderForm");
    const windows::Hwnd other = windows::AddForeign("Mendwright - Clone", "ThunderForm");
    const QRect mainBefore = windows::Geometry(windows::HandleOf(ide->Main()));
    const QRect otherBefore = windows::Geometry(other);

    Press("tbCloseWindows", core::kRightButton);
    // The editor is in front, then modMain, then clsCounter.
    const std::vector<windows::Hwnd> order = {editor, code[1], code[0]};
    // The list runs from front to back and decides who gets which place. If it is wrong, the
    // places below mean nothing, so the test stops here.
    ASSERT_EQ(WindowCommands().gWindowList, order);
    // From a tenth of the screen down, a step of 34 right and 31 down, each 768 by 461.
    const QRect places[] = {{68, 108, 768, 461}, {102, 139, 768, 461}, {136, 170, 768, 461}};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(windows::Geometry(order[i]), places[i]) << i;
    }
    // The window that was furthest back is placed last and ends up active, in front of the
    // cascade.
    EXPECT_EQ(windows::ActiveWindow(), code[0]);
    EXPECT_EQ(windows::Geometry(windows::HandleOf(ide->Main())), mainBefore);
    EXPECT_EQ(windows::Geometry(other), otherBefore);
}

TEST_F(KeyCommandsTest, TileHorizontallyThenVertically) {
    // Windows of another program keep the rectangles they are given exactly.
    const windows::Hwnd one = windows::AddForeign("MW: One", "ThunderForm");
    const windows::Hwnd two = windows::AddForeign("MW: Two", "ThunderForm");
    // The right button tiles in bands, one above the other. The window added last is in front, so
    // it gets the upper half.
    Press("tbTileVertical", core::kRightButton);
    EXPECT_EQ(windows::Geometry(two), QRect(0, 0, 1024, 384));
    EXPECT_EQ(windows::Geometry(one), QRect(0, 384, 1024, 384));
    EXPECT_EQ(windows::ActiveWindow(), one);

    // The window placed last is now in front: it becomes window 1.
    Press("tbTileVertical", core::kLeftButton);
    EXPECT_EQ(windows::Geometry(one), QRect(0, 0, 512, 768));
    EXPECT_EQ(windows::Geometry(two), QRect(512, 0, 512, 768));
    EXPECT_EQ(windows::ActiveWindow(), one); // the focus goes back to the first
    EXPECT_TRUE(Messages().empty());
}

// The environment's own code windows are placed by their frames, as a window's rectangle is on
// the system: the first starts at the screen's corner and neighbours meet without overlapping.
TEST_F(KeyCommandsTest, TiledCodeWindowsMeetFrameToFrame) {
    const std::vector<windows::Hwnd> code = OpenCode({"clsCounter", "modMain"});
    Press("tbTileVertical", core::kLeftButton);
    QWidget* first = windows::Widget(code[1]);
    QWidget* second = windows::Widget(code[0]);
    // In Qt, frameGeometry includes the title bar and borders while geometry leaves them out. Both
    // frames must be exactly 512 wide, so the inner width has to be smaller; placing by the inner
    // area would make neighbours overlap.
    EXPECT_EQ(first->frameGeometry(), QRect(0, 0, 512, 768));
    EXPECT_EQ(second->frameGeometry(), QRect(512, 0, 512, 768));
    EXPECT_EQ(windows::Geometry(code[1]), QRect(0, 0, 512, 768));
    EXPECT_LT(first->geometry().width(), 512) << "the frame is part of the window's width";
}

TEST_F(KeyCommandsTest, TooFewOrTooManyWindowsAreReportedAndNothingMoves) {
    struct Case {
        const char* button;
        int mouse;
        int windows; // code windows in all
        const char* message;
    };
    // The counts must rise from case to case, because windows are only added and never removed.
    // They are one window, too few to tile, and then one more than each limit: 7 against 6 for
    // tiling, 16 against 15 for the cascade.
    const Case cases[] = {
        {"tbTileVertical", core::kLeftButton, 1, "No Open Code Windows 16: No Windows to Tile!"},
        {"tbTileVertical", core::kRightButton, 7,
         "Too Many Windows Open 16: Can't tile more than 6 windows!"},
        {"tbCloseWindows", core::kRightButton, 16,
         "Too Many Windows Open 16: Can't tile more than 15 windows!"},
    };
    const windows::Hwnd first = OpenCode({"modMain"})[0];
    std::vector<windows::Hwnd> extra;
    for (const Case& c : cases) {
        // The code window opened above counts as one, so the cases need 0, 6 and 15 foreign
        // windows. They are counted by their titles, although their class is not that of the other
        // tests' windows.
        while (static_cast<int>(extra.size()) + 1 < c.windows) {
            extra.push_back(windows::AddForeign("MW: " + std::to_string(extra.size()), "X",
                                                QRect(5, 5, 100, 100)));
        }
        const QRect before = windows::Geometry(first);
        // Clears the boxes of the case before, so that Messages holds this case's box alone, and
        // then queues the answer that box needs.
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        Press(c.button, c.mouse);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.windows;
        EXPECT_EQ(windows::Geometry(first), before) << c.windows;
        for (windows::Hwnd h : extra) {
            EXPECT_EQ(windows::Geometry(h), QRect(5, 5, 100, 100)) << c.windows;
        }
    }
}

// The button has actions for left and right only. Any other mouse button must close and move
// nothing and just report its number, 4 for the middle one.
TEST_F(KeyCommandsTest, OtherMouseButtonsOnCloseAreNamed) {
    dialogs::Script().answer(dialogs::vbOK);
    Press("tbCloseWindows", core::kMiddleButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Mendwright 0: Button:  4"});
}

TEST_F(KeyCommandsTest, TheToolboxButtonShowsThenCloses) {
    for (bool shownBefore : {false, true}) {
        // The command goes by this flag and not by what is on screen. With it cleared, the first
        // press has to show the toolbox even in the round where it is open already.
        WindowCommands().gToolboxShown = false;
        if (shownBefore) {
            ide->ActivateChild(ide->Toolbox());
        } else {
            ide->CloseChild(ide->Toolbox());
        }
        // Puts a code window in front, so the toolbox can only be the active window afterwards if
        // the press activated it.
        OpenCode({"modMain"});
        Press("tbToolbox");
        EXPECT_TRUE(ide->Toolbox()->isVisible()) << shownBefore;
        EXPECT_EQ(windows::ActiveWindow(), windows::HandleOf(ide->Toolbox()));
        // The code window is in front again when the second press comes. The press must still
        // close the toolbox and leave the code window open, which the last check confirms.
        OpenCode({"modMain"});
        Press("tbToolbox");
        EXPECT_FALSE(ide->Toolbox()->isVisible()) << shownBefore;
        EXPECT_TRUE(ide->CodeWindowOf(module)->isVisible());
    }
}

TEST_F(KeyCommandsTest, FindTheDefinitionAndTheAssignmentsOfTheSelectedWord) {
    // An empty found means that the search must fail with a message. Otherwise found is the whole
    // text selected afterwards: the word followed by " As " for a definition or " = " for an
    // assignment.
    struct Case {
        const char* button;
        const char* word; // selected at its first place in the procedure
        const char* found;
    };
    const Case cases[] = {
        {"tbFindDefinition", "EOF(f)", ""},
        {"tbFindDefinition", "FileName", "FileName As "},
        {"tbFindModifiers", "ReadTextFile", "ReadTextFile = "},
        // Characters of the key notation in the word are typed as they stand.
        {"tbFindDefinition", "(ByVal FileName", "(ByVal FileName As "},
    };
    for (const Case& c : cases) {
        ide->Model().ShowCode(module, "ReadTextFile");
        const std::string shown = ide->Model().ShownText(module);
        const size_t at = shown.find(c.word);
        // Without this stop, a word missing from the sample would turn into a selection at a
        // meaningless position.
        ASSERT_NE(at, std::string::npos) << c.word;
        ide->Model().SetSelection(module, at, at + std::string(c.word).size());
        dialogs::Script().clear();
        // The answer is queued for every case but used only if a box appears. Messages lists boxes
        // shown, not answers queued, so it stays empty after a successful search.
        dialogs::Script().answer(dialogs::vbOK);
        Press(c.button);
        if (*c.found) {
            EXPECT_EQ(Selected(), c.found) << c.word;
            EXPECT_TRUE(Messages().empty()) << c.word;
        } else {
            EXPECT_EQ(Messages(),
                      std::vector<std::string>{"Microsoft Visual Basic 64: Search text not found."})
                << c.word;
        }
        // These two commands leave the searched word on the clipboard, whether or not the search
        // finds anything.
        EXPECT_EQ(clipboard::GetText(), c.word);
        // Closes the find dialog, so the next case starts without one left open.
        ide->Find()->close();
    }
}

TEST_F(KeyCommandsTest, FindAllSearchesTheWordAtTheCaret) {
    ide->Model().ShowCode(module, "ReadTextFile");
    const std::string shown = ide->Model().ShownText(module);
    const size_t at = shown.find("FileName");
    // A caret without a selection, two characters into the word: the command has to work out the
    // whole word by itself.
    ide->Model().SetSelection(module, at + 2, at + 2);
    clipboard::SetText("kept");
    Press("tbDebugWindow");
    EXPECT_EQ(Selected(), "FileName");
    // The selected text alone would also fit the word under the caret. Searching from at + 1 skips
    // that place, so this check proves that the search moved on to the next one.
    EXPECT_EQ(ide->Model().View(module).SelStart(), shown.find("FileName", at + 1));
    // Unlike the definition and assignment searches, this one must leave the clipboard as it found
    // it.
    EXPECT_EQ(clipboard::GetText(), "kept");
}

TEST_F(KeyCommandsTest, ThePrintAndLastPositionButtonsSendTheirKeys) {
    // The recording printer has to be in place before the press, so that the document goes to it
    // and can be examined.
    platform::printer::RecordingPrinter& printer = platform::printer::UseRecording();
    ide->Model().ShowCode(module, "ReadTextFile");
    Press("tbprint");
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_TRUE(printer.Documents()[0].ended);

    ide->Model().ShowCode(module, "CenterOnScreen");
    // Moves away from CenterOnScreen within the same module, which gives the button a position to
    // go back to.
    ide->Model().ShowCode(module, "");
    Press("tbLastPosition", core::kLeftButton);
    EXPECT_EQ(ide->Model().View(module).procedure, "CenterOnScreen");
}

TEST_F(KeyCommandsTest, TheOtherButtonOnLastPositionOpensTheAddInsHelp) {
    disk.write("C:\\MW\\Mendwrit.hlp", "<html><body>Contents</body></html>");
    vbrt::App().HelpFile = "C:\\MW\\Mendwrit.hlp";
    // The help key goes to whichever window has the focus. The tool bar must have it, or the
    // environment would get the key instead of the add-in.
    windows::Activate(core::HotButtons()->hWnd());
    Press("tbLastPosition", core::kRightButton);
    // Stops before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(platform::help::Requests().empty());
    EXPECT_EQ(platform::help::Requests().back().file, "C:\\MW\\Mendwrit.hlp");
}

TEST_F(KeyCommandsTest, WindowAndFindCommandsWaitForTheConnection) {
    // With the flag off, the presses below must have no effect. Two code windows are enough to
    // tile or cascade and a selection is there to search for, so only the flag can hold the
    // commands back.
    core::modMain().gAddInEnabled = false;
    const std::vector<windows::Hwnd> code = OpenCode({"clsCounter", "modMain"});
    const QRect before = windows::Geometry(code[1]);
    ide->Model().SetSelection(module, 0, 6);
    clipboard::SetText("kept");
    for (int mouse : {core::kLeftButton, core::kRightButton}) {
        Press("tbCloseWindows", mouse);
        Press("tbTileVertical", mouse);
    }
    Press("tbFindDefinition");
    Press("tbFindModifiers");
    EXPECT_EQ(windows::Geometry(code[1]), before);
    EXPECT_TRUE(ide->CodeWindowOf(module)->isVisible());
    // The searches copy the selected word first, so an unchanged clipboard shows that they stopped
    // before their first step.
    EXPECT_EQ(clipboard::GetText(), "kept");
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace commands
