#include "core/hotbuttons.h"

#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "core/toolbarrules.h"
#include "core/toolregistry.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

namespace dialogs = platform::dialogs;
namespace forms = platform::forms;
namespace windows = platform::windows;
namespace td = testsupport;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ToolRun = std::pair<std::string, int>;

class HotButtonsTest : public td::TempRootTest {
protected:
    HotButtonsTest() {
        // Set before the bar is loaded, so that its timer runs on the manual clock from the start.
        platform::events::UseManualClock();
        core::InstallToolBar();
        for (const char* name : {"tbComment", "tbIndent", "tbCloseWindows", "tbTileVertical",
                                 "tbConcatenate", "tbLastPosition", "frmBookMark", "frmCloneGen",
                                 "frmTabOrder", "frmEdit32", "frmCodeFinder", "frmApperTab"}) {
            // Runs are appended in the order of the calls, which the ElementsAre checks rely on.
            core::RegisterTool(name, [this, name](int button) { runs.emplace_back(name, button); });
        }
    }
    // The bar is unloaded while its host is still set; the host is cleared last.
    ~HotButtonsTest() override {
        core::HotButtons().Unload();
        td::FreeUnloaded();
        core::SetToolBarHost(nullptr);
    }

    // The settings must hold the place before the host's Show, because the bar takes its position
    // as it opens. The visible flag is set here by hand, so a test that later finds it false knows
    // that unloading cleared it.
    core::frmHotButtons& Show(int left = 2000, int top = 500) {
        core::Settings().gToolbarLeft = static_cast<vbrt::Integer>(left);
        core::Settings().gToolbarTop = static_cast<vbrt::Integer>(top);
        core::GetToolBarHost()->Show();
        core::modMain().gToolbarVisible = true;
        return *core::HotButtons();
    }
    // Referring to the default instance loads it, so a call after an unload would search a new,
    // hidden bar.
    QWidget* Control(const char* name) { return td::Find(&*core::HotButtons(), name); }

    std::vector<ToolRun> runs;
};

TEST_F(HotButtonsTest, OpensAtTheStoredPlaceOnTheControlsTabOnTop) {
    core::frmHotButtons& bar = Show();
    EXPECT_EQ(bar.Left(), 2000);
    EXPECT_EQ(bar.Top(), 500);
    EXPECT_EQ(bar.Width(), 2325);
    EXPECT_EQ(bar.Height(), 615);
    EXPECT_EQ(bar.Caption(), "");
    EXPECT_TRUE(windows::IsTopmost(bar.hWnd()));
    EXPECT_EQ(bar.SSTab1->Tab(), core::kTabControls);
    EXPECT_EQ(bar.SSTab1->TabCaption(0), "Desktop");
    EXPECT_EQ(bar.SSTab1->TabCaption(1), "Controls");
    EXPECT_EQ(bar.SSTab1->TabCaption(2), "ShortCut");
    // Each table entry needs a button of its name whose parent is the page of its tab; a button
    // placed on the bar itself would not come and go with the tab.
    for (const core::HotButtonEntry& entry : core::HotButtonTable()) {
        auto* button = td::FindAs<forms::SSCommand>(&bar, entry.name);
        ASSERT_NE(button, nullptr) << entry.name;
        EXPECT_EQ(button->Widget()->parentWidget(), bar.SSTab1->Page(entry.tab)) << entry.name;
        EXPECT_EQ(button->Left(), entry.left) << entry.name;
        EXPECT_FALSE(button->Picture().isNull()) << entry.name;
    }
    // An element of a control array carries the array's bare name, without the index.
    EXPECT_EQ(bar.tbIndent[0].Name(), "tbIndent");
    EXPECT_EQ(bar.tbUncomment[0].Name(), "tbUncomment");

    // A new settings file's position (Left 2000, Top 0) opens the bar at 0, 0.
    bar.Unload();
    td::FreeUnloaded();
    core::frmHotButtons& again = Show(2000, 0);
    EXPECT_EQ(again.Left(), 0);
    EXPECT_EQ(again.Top(), 0);
}

// The tip strip adds 270 twips: the bar is 615 high without it and 885 with it. The clock steps of
// 2.4 and 0.1 seconds reach the tick at 2.5, which does not wait for a tip that has only just
// appeared.
TEST_F(HotButtonsTest, TipsShowWhilePointingAndGoAtTheTimersTick) {
    core::frmHotButtons& bar = Show();
    td::MouseMove(Control("SSCommand6"));
    EXPECT_TRUE(bar.lblToolTips->Visible());
    EXPECT_EQ(bar.lblToolTips->text().toStdString(), "Clone & GenCode");
    EXPECT_EQ(bar.Height(), 885);

    td::MouseMove(bar.SSTab1->Page(core::kTabControls), 0, 0, 1800, 100); // between two buttons
    EXPECT_FALSE(bar.lblToolTips->Visible());
    EXPECT_EQ(bar.Height(), 615);

    // A tip shown just before a tick goes at once; the next movement shows it again.
    platform::events::AdvanceClock(2.4);
    td::MouseMove(Control("SSCommand2"));
    EXPECT_EQ(bar.lblToolTips->text().toStdString(), "Set Tab Order");
    platform::events::AdvanceClock(0.1);
    EXPECT_FALSE(bar.lblToolTips->Visible());
    EXPECT_EQ(bar.Height(), 615);
    td::MouseMove(Control("SSCommand2"));
    EXPECT_TRUE(bar.lblToolTips->Visible());
}

// The expected places follow from a grip point at 165, 165. A pointer at 175, 165 is 10 twips to
// the right, so Left goes from 2000 to 2010 and Top stays 500. A pointer at 150, 125 is then 15 to
// the left and 40 up, which gives 1995 and 460.
TEST_F(HotButtonsTest, TheHandleMovesTheBarByThePointersOffset) {
    windows::ScreenInfo screen;
    screen.twipsPerPixelX = screen.twipsPerPixelY = 5; // 10 twips are whole pixels
    windows::SetScreen(screen);
    core::frmHotButtons& bar = Show();
    QWidget* handle = Control("tbPrintOrient");

    td::MouseMove(handle, 0, 0, 175, 165); // not pressed: only the tip
    EXPECT_EQ(bar.lblToolTips->text().toStdString(), "Move Toolbar");
    EXPECT_EQ(bar.Left(), 2000);

    td::MouseDown(handle, core::kLeftButton);
    td::MouseMove(handle, core::kLeftButton, 0, 175, 165);
    EXPECT_EQ(bar.Left(), 2010);
    EXPECT_EQ(bar.Top(), 500);
    td::MouseMove(handle, core::kLeftButton, 0, 150, 125);
    EXPECT_EQ(bar.Left(), 1995);
    EXPECT_EQ(bar.Top(), 460);
    td::MouseUp(handle, core::kLeftButton);
    // The point that moved the bar while the button was held leaves it alone once the button is
    // up.
    td::MouseMove(handle, 0, 0, 175, 165);
    EXPECT_EQ(bar.Left(), 1995);
}

// The recorded numbers are 1 for left, 2 for right and 4 for middle. Some buttons pass the number
// on to one tool, as tbCloseWindows does; others choose a different tool by it, so the right
// button on tbIndent runs frmBookMark with 1.
TEST_F(HotButtonsTest, ButtonsRunTheirToolsByMouseButton) {
    Show();
    core::modMain().gProjectFile = "C:\\PROJ\\A.VBP";
    td::Click(Control("tbComment"));
    td::Click(Control("SSCommand6"));
    td::MouseUp(Control("tbIndent"), core::kLeftButton);
    td::MouseUp(Control("tbIndent"), core::kRightButton);
    td::MouseUp(Control("tbCloseWindows"), core::kRightButton);
    td::MouseUp(Control("tbCloseWindows"), core::kMiddleButton);
    td::MouseUp(Control("tbConcatenate"), core::kRightButton);
    td::MouseUp(Control("SSCommand5"), core::kLeftButton);
    td::Click(Control("SSCommand3"));
    // Read before the right click on SSCommand5, so the true value found further down comes from
    // that click.
    EXPECT_FALSE(core::modMain().gSearchProject);
    td::MouseUp(Control("SSCommand5"), core::kRightButton);
    EXPECT_THAT(runs, ElementsAre(ToolRun{"tbComment", 1}, ToolRun{"frmCloneGen", 1},
                                  ToolRun{"tbIndent", 1}, ToolRun{"frmBookMark", 1},
                                  ToolRun{"tbCloseWindows", 2}, ToolRun{"tbCloseWindows", 4},
                                  ToolRun{"tbConcatenate", 2}, ToolRun{"frmEdit32", 1},
                                  ToolRun{"frmApperTab", 1}, ToolRun{"frmCodeFinder", 1}));
    EXPECT_TRUE(core::modMain().gSearchProject);
    EXPECT_EQ(core::modMain().gProjectFile, "C:\\PROJ\\A.VBP"); // no project to refresh from

    runs.clear();
    core::frmHotButtons& bar = *core::HotButtons();
    // The methods reach the same tools as the buttons. Cascading is tbCloseWindows with 2 and
    // tiling horizontally is tbTileVertical with 2, the numbers of a right click.
    bar.CloseWindows();
    bar.CascadeWindows();
    bar.TileVertical();
    bar.TileHorizontal();
    bar.StartComment();
    EXPECT_THAT(runs, ElementsAre(ToolRun{"tbCloseWindows", 1}, ToolRun{"tbCloseWindows", 2},
                                  ToolRun{"tbTileVertical", 1}, ToolRun{"tbTileVertical", 2},
                                  ToolRun{"tbComment", 1}));
}

TEST_F(HotButtonsTest, MinimizeClosesTheToolWindowsAndRestoringPutsTheBarOnTop) {
    core::frmHotButtons& bar = Show();
    std::vector<std::string> closed;
    // The forms are marked as loaded in the reverse of the order in which they are expected to
    // close, so the check does not pass by simply following the order of loading.
    for (const char* form : {"frmTabOrder", "frmCloneGen"}) {
        core::SetFormLoaded(form, [&closed, form] {
            closed.push_back(form);
            // The callback takes its own form off the list, as a window does when it unloads.
            core::ClearFormLoaded(form);
        });
    }
    // Pointing first brings up the button's tip, so the later check shows that minimizing hides
    // it.
    td::MouseMove(Control("tbMinimize"));
    td::MouseUp(Control("tbMinimize"), core::kLeftButton);
    EXPECT_THAT(closed, ElementsAre("frmCloneGen", "frmTabOrder"));
    EXPECT_EQ(bar.WindowState(), forms::vbMinimized);
    EXPECT_EQ(bar.Caption(), "Mendwright");
    EXPECT_FALSE(windows::IsTopmost(bar.hWnd()));
    EXPECT_FALSE(bar.lblToolTips->Visible());
    EXPECT_TRUE(core::modMain().gToolbarWasMinimized);
    // Minimized, the bar is listed by the window manager (a task-bar entry), so it can be
    // brought back from there.
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.windowFlags() & Qt::WindowType_Mask, Qt::Window);

    bar.setWindowState(Qt::WindowNoState); // as the window manager restores it
    // Lets the bar handle the change of state before the checks look at its caption, layer and
    // window type.
    platform::events::DoEvents();
    EXPECT_EQ(bar.Caption(), "");
    EXPECT_TRUE(windows::IsTopmost(bar.hWnd()));
    EXPECT_FALSE(core::modMain().gToolbarWasMinimized);
    EXPECT_EQ(bar.Height(), 615);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.windowFlags() & Qt::WindowType_Mask, Qt::Tool); // no task-bar entry again
}

// The bar is moved to 3000, 900 before the right click, so a stored place would show up as changed
// bytes in the settings file.
TEST_F(HotButtonsTest, TheRightButtonUnloadsTheBarWithoutStoringItsPlace) {
    const std::string ini = "[Configuration]\r\nLeft=02000\r\nTop=00500\r\n";
    disk.write("C:\\WINDOWS\\mendwrit.ini", ini);
    core::frmHotButtons& bar = Show();
    bar.Move(3000, 900);
    td::MouseUp(Control("tbMinimize"), core::kRightButton);
    EXPECT_FALSE(core::HotButtons().IsLoaded());
    EXPECT_FALSE(core::modMain().gToolbarVisible);
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), ini);
    td::FreeUnloaded();

    // Shown again, it opens where the connection's settings put it.
    core::frmHotButtons& again = Show();
    EXPECT_EQ(again.Left(), 2000);
    EXPECT_EQ(again.Top(), 500);
}

TEST_F(HotButtonsTest, UnloadingTheBarAnyWayClearsItsVisibleFlag) {
    Show();
    core::GetToolBarHost()->Unload();
    EXPECT_FALSE(core::modMain().gToolbarVisible);
}

// Borrowing loads the bar, and the two layer calls must then leave the hidden window hidden.
TEST_F(HotButtonsTest, BorrowingTheCommonDialogNeverShowsTheBar) {
    forms::CommonDialog& dialog = core::HotButtonsCommonDialog();
    ASSERT_TRUE(core::HotButtons().IsLoaded());
    core::frmHotButtons& bar = *core::HotButtons();
    EXPECT_EQ(&dialog, bar.CommonDialog1);
    bar.SetOnTop();
    bar.SetNotOnTop();
    EXPECT_FALSE(bar.Visible());
    EXPECT_FALSE(windows::IsVisible(bar.hWnd()));

    // The scripted answers are used in order: the first Action is cancelled and returns false, the
    // second returns true and leaves the chosen name in FileName.
    dialogs::Script().cancel().file("C:\\A.TXT");
    EXPECT_FALSE(dialog.Action(dialogs::CommonDialog::kOpen));
    EXPECT_TRUE(dialog.Action(dialogs::CommonDialog::kOpen));
    EXPECT_EQ(dialog.FileName, "C:\\A.TXT");
}

// On a screen wider than 32,767 twips the bar's place is kept in 32 bits: stay-on-top, minimizing
// and restoring there raise no overflow and keep the place.
TEST_F(HotButtonsTest, AWideScreenKeepsThePlaceWithoutAnOverflow) {
    windows::ScreenInfo wide;
    wide.widthPixels = 3840; // two monitors: 57,600 twips
    windows::SetScreen(wide);
    core::frmHotButtons& bar = Show();
    // 40,000 lies beyond 32,767, the largest value of a 16-bit Integer, so a narrower step on the
    // way would overflow.
    bar.SetLeft(40000);
    // Emptied here so that asked() lists only boxes raised by the steps below; an overflow message
    // would be one of them.
    dialogs::Script().clear();
    bar.SetNotOnTop();
    bar.SetOnTop();
    td::MouseMove(Control("tbMinimize"));
    td::MouseUp(Control("tbMinimize"), core::kLeftButton);
    // Restores by the form's own state property, where the minimizing test goes through the
    // window's Qt state.
    bar.SetWindowState(forms::vbNormal);
    EXPECT_TRUE(dialogs::Script().asked().empty());
    EXPECT_EQ(bar.Left(), 40000);
    EXPECT_EQ(bar.Top(), 500);
    EXPECT_TRUE(windows::IsTopmost(bar.hWnd()));
    // Puts the default screen back, so the wide one does not reach later tests.
    windows::SetScreen({});
}

} // namespace
