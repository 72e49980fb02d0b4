/*
 * Checks centring, and that going into the topmost layer and out again leaves the form's place and
 * size exactly as they were.
 */
#include "core/windowplace.h"

#include "platform/forms/form.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

namespace {

TEST(CenterForm, PutsTheWindowInTheMiddleOfTheScreen) {
    platform::forms::Form form("frmTest");
    form.Move(0, 0, 3705, 2370);
    core::CenterForm(form);
    // Expects a screen of 15360 by 11520 twips: the halves are 7680 and 5760, less half the form,
    // 3705 / 2 = 1852.5 and 2370 / 2 = 1185.
    EXPECT_EQ(form.Left(), 7680 - 1852.5);
    EXPECT_EQ(form.Top(), 5760 - 1185);
}

TEST(SetOnTop, ChangesTheLayerAndKeepsThePlace) {
    platform::forms::Form form("frmTest");
    form.Move(1500, 900, 3000, 2010);
    form.Show();
    core::SetOnTop(form);
    EXPECT_TRUE(platform::windows::IsTopmost(form.hWnd()));
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_EQ(form.Top(), 900);
    EXPECT_EQ(form.Width(), 3000);
    EXPECT_EQ(form.Height(), 2010);

    core::SetNotOnTop(form);
    EXPECT_FALSE(platform::windows::IsTopmost(form.hWnd()));
    EXPECT_EQ(form.Left(), 1500);
    EXPECT_EQ(form.Height(), 2010);
}

} // namespace
