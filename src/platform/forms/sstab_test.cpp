/*
 * Drives a three-tab control on a form through code and through simulated mouse events. It checks
 * that a tab's page shows only its own controls, that a click reports the tab left behind, and
 * that a tab number out of range raises an error.
 */
#include "platform/forms/sstab.h"

#include "platform/forms/form.h"
#include "platform/forms/sscommand.h"
#include "testsupport/formdriver.h"
#include "vbrt/error.h"

#include <QTabBar>
#include <gtest/gtest.h>

#include <vector>

namespace platform::forms {
namespace {

TEST(SSTab, TabsHoldTheirControlsAndClickTellsThePreviousTab) {
    Form form("frmHotButtons");
    SSTab SSTab1(&form, "SSTab1");
    SSTab1.Move(0, 0, 2325, 615);
    SSTab1.SetTabs(3);
    const char* captions[] = {"Desktop", "Controls", "ShortCut"};
    for (int i = 0; i < 3; ++i) {
        SSTab1.SetTabCaption(i, captions[i]);
    }
    SSCommand tbComment(SSTab1.Page(0), "tbComment");
    SSCommand SSCommand6(SSTab1.Page(1), "SSCommand6");
    std::vector<int> previous;
    SSTab1.onClick = [&](int tab) { previous.push_back(tab); };
    int moves = 0;
    SSTab1.onMouseMove = [&](int, int, double, double) { ++moves; };
    SSTab1.SetTab(1);
    form.Show();
    EXPECT_TRUE(SSCommand6.isVisible());
    EXPECT_FALSE(tbComment.isVisible());
    EXPECT_EQ(SSTab1.TabCaption(2), "ShortCut");

    // The caption's centre comes in pixels and is scaled by 15 for the mouse driver.
    QPoint first = SSTab1.tabBar()->tabRect(0).center();
    testsupport::MouseDown(SSTab1.tabBar(), 1, 0, first.x() * 15, first.y() * 15);
    testsupport::MouseUp(SSTab1.tabBar(), 1, 0, first.x() * 15, first.y() * 15);
    testsupport::MouseMove(SSTab1.Page(0));  // over the page's empty part
    testsupport::MouseMove(SSTab1.tabBar()); // over the captions
    EXPECT_EQ(SSTab1.Tab(), 0);
    EXPECT_TRUE(tbComment.isVisible());
    SSTab1.SetTab(2);
    // The handler was set while tab 0 was current: 0 to 1 reports 0, the mouse click back reports
    // 1, and 0 to 2 reports 0.
    EXPECT_EQ(previous, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(moves, 2);
    try {
        SSTab1.SetTab(3);
        ADD_FAILURE();
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 380);
    }
}

} // namespace
} // namespace platform::forms
