#include "core/palette.h"

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

namespace {

namespace forms = platform::forms;

TEST(Palette, PlaceBottomRightFillsTheCorner) {
    forms::Form form("frmTest");
    form.Move(0, 0, 3705, 2370);
    core::PlaceBottomRight(form);
    EXPECT_EQ(form.Left(), 15360 - 3705);
    EXPECT_EQ(form.Top(), 11520 - 2370);
}

TEST(Palette, StayOnTopTogglesLayerAndCaption) {
    forms::Form form("frmTest");
    form.Show();
    auto* button = new forms::SSCommand(&form, "pbStayOnTop");
    bool onTop = core::ToggleStayOnTop(form, false, *button);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(platform::windows::IsTopmost(form.hWnd()));
    EXPECT_EQ(button->Caption(), "Set Not On Top");
    onTop = core::ToggleStayOnTop(form, onTop, *button);
    EXPECT_FALSE(onTop);
    EXPECT_FALSE(platform::windows::IsTopmost(form.hWnd()));
    EXPECT_EQ(button->Caption(), "Set Stay On Top");
}

TEST(Palette, TipShownWhileOverTheControl) {
    forms::Form form("frmTest");
    auto* strip = new forms::Label(&form, "lblToolTips");
    auto* button = new forms::SSCommand(&form, "pbGo");
    core::ShowTipOnHover(*button, *strip, "Go there");
    button->onMouseMove(0, 0, 0, 0);
    EXPECT_TRUE(strip->Visible());
    EXPECT_EQ(strip->Caption(), "Go there");
    core::HideTip(*strip);
    EXPECT_FALSE(strip->Visible());
}

} // namespace
