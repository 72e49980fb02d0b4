/*
 * Checks the choice of windows in two stages: first the rule alone, on pairs of caption and class,
 * then the walk over a screen filled with foreign windows. The second stage reads both the
 * returned count and the shared list, since callers may use either.
 */
#include "commands/windowlist.h"

#include "core/hotbuttons.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

#include <optional>

namespace commands {
namespace {

namespace windows = platform::windows;

TEST(TakesWindow, ByCaptionAndClass) {
    const std::optional<int> all;
    const std::optional<int> code = kCodeWindowsMode;
    struct Case {
        const char* caption;
        const char* className;
        std::optional<int> mode;
        bool taken;
    };
    // Several rows differ in one detail to show which comparisons respect case: "thunderform"
    // fails as a class, while "mw: Form1.frm" passes as a caption. "Mendwright - MW: Setup" is
    // refused although it holds "MW:", because the exclusion of the add-in's own windows comes
    // first.
    const Case cases[] = {
        {"frmMain", "ThunderForm", all, true},
        {"modMain (Code)", "VBCodeWin", all, true},
        {"Toolbox", "ToolsPalette", all, true},
        {"Properties - frmMain", "wndclass_pbrs", all, true},
        {"Project1", "PROJECT", all, false},
        {"frmMain", "thunderform", all, false}, // the class is matched exactly
        {"Microsoft Visual Basic [design]", "ThunderForm", all, false},
        {"the microsoft visual basic window", "VBCodeWin", all, false},
        {"Mendwright", "ThunderForm", all, false},
        {"MENDWRIGHT EDITOR - Form1.frm", "ThunderForm", all, true},
        {"Timer mwtimer", "VBCodeWin", all, false},
        {"   ", "VBCodeWin", all, false},
        {"", "VBCodeWin", all, false},
        {"ToolTips", "VBCodeWin", all, false},
        {" ToolTips ", "VBCodeWin", all, false},
        {"tooltips", "VBCodeWin", all, true},
        {"modMain (Code)", "VBCodeWin", code, true},
        {"frmMain", "ThunderForm", code, false},
        {"Toolbox", "ToolsPalette", code, false},
        {"mw: Form1.frm", "ThunderForm", code, true},
        {"Mendwright Editor - modMain.bas", "ThunderForm", code, true},
        {"Mendwright - MW: Setup", "ThunderForm", code, false},
        {"modMain (Code)", "VBCodeWin", 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TakesWindow(c.caption, c.className, c.mode), c.taken)
            << '"' << c.caption << "\" " << c.className << " mode " << c.mode.value_or(0);
    }
}

class CollectTest : public testsupport::TempRootTest {
protected:
    // The tool bar form is shared by the whole program, so it is unloaded here to keep it from
    // reaching the next test.
    void TearDown() override {
        core::HotButtons().Unload();
        testsupport::FreeUnloaded();
    }
};

TEST_F(CollectTest, TakesTheWindowsInScreenOrderAndReplacesTheList) {
    // The walk starts from the tool bar's window handle, so the bar is shown first.
    core::HotButtons()->Show();
    // Each new window goes to the front: the last added comes first.
    const windows::Hwnd form = windows::AddForeign("frmMain", "ThunderForm");
    const windows::Hwnd tips = windows::AddForeign("ToolTips", "VBCodeWin");
    const windows::Hwnd code = windows::AddForeign("modMain (Code)", "VBCodeWin");
    windows::AddForeign("Microsoft Visual Basic [design]", "wndclass_desked_gsk");
    const windows::Hwnd editor = windows::AddForeign("Mendwright Editor - A.bas", "ThunderForm");
    (void)tips;

    // Of the five windows added, the tool tip and the environment's main window drop out.
    EXPECT_EQ(CollectIDEWindows(), 3);
    EXPECT_EQ(WindowCommands().gWindowList, (std::vector<windows::Hwnd>{editor, code, form}));
    EXPECT_EQ(CollectIDEWindows(kCodeWindowsMode), 2);
    EXPECT_EQ(WindowCommands().gWindowList, (std::vector<windows::Hwnd>{editor, code}));
    // An unknown mode still empties the list, so the two handles of the previous call must be
    // gone.
    EXPECT_EQ(CollectIDEWindows(7), 0);
    EXPECT_TRUE(WindowCommands().gWindowList.empty());
}

} // namespace
} // namespace commands
