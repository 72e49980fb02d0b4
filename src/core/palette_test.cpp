#include "core/palette.h"

#include "core/loadedforms.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"

#include <gtest/gtest.h>

namespace {

namespace forms = platform::forms;

// A palette window as the tool windows hold one.
class frmTest : public forms::Form {
public:
    frmTest() : Form("frmTest"), palette(*this, "frmTest", [this] { Unload(); }) {
        Move(0, 0, 3705, 2370);
        pbGo = new forms::SSCommand(this, "pbGo");
        palette.Tip(*pbGo, "Go there"); // before the strip exists, as the big palettes do
        pbStayOnTop = new forms::SSCommand(this, "pbStayOnTop");
        palette.StayOnTopButton(*pbStayOnTop);
        lblToolTips = new forms::Label(this, "lblToolTips");
        palette.TipStrip(*lblToolTips);
    }
    forms::SSCommand* pbGo;
    forms::SSCommand* pbStayOnTop;
    forms::Label* lblToolTips;
    core::Palette palette;

protected:
    void Form_Load() override { palette.Load(); }
    void Form_Unload(int&) override { palette.Unload(); }
};

TEST(Palette, LoadPlacesTheWindowInTheCornerAndSetsItsFlag) {
    auto* form = new frmTest;
    form->Show();
    EXPECT_EQ(form->Left(), 15360 - 3705);
    EXPECT_EQ(form->Top(), 11520 - 2370);
    EXPECT_TRUE(core::IsFormLoaded("frmTest"));
    EXPECT_FALSE(form->palette.OnTop());
    form->Unload();
    EXPECT_FALSE(core::IsFormLoaded("frmTest"));
}

TEST(Palette, TheWindowsFrameStandsInTheCornerToo) {
    forms::Form other("frmOther"); // a window the window manager has framed already
    other.Move(600, 600, 3000, 2000);
    other.Show();
    auto* form = new frmTest;
    form->Show();
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(frame.right(), 1023);
    EXPECT_EQ(frame.bottom(), 767);
    form->Unload();
}

TEST(Palette, StayOnTopTogglesLayerAndCaption) {
    frmTest form;
    form.Show();
    EXPECT_EQ(form.pbStayOnTop->Caption(), "Set Stay On Top");
    testsupport::Click(form.pbStayOnTop);
    EXPECT_TRUE(form.palette.OnTop());
    EXPECT_TRUE(platform::windows::IsTopmost(form.hWnd()));
    EXPECT_EQ(form.pbStayOnTop->Caption(), "Set Not On Top");
    testsupport::Click(form.pbStayOnTop);
    EXPECT_FALSE(form.palette.OnTop());
    EXPECT_FALSE(platform::windows::IsTopmost(form.hWnd()));
    EXPECT_EQ(form.pbStayOnTop->Caption(), "Set Stay On Top");
}

TEST(Palette, TipShowsWhileOverTheControlAndHidesOverTheStrip) {
    frmTest form;
    form.Show();
    EXPECT_FALSE(form.lblToolTips->Visible());
    testsupport::MouseMove(form.pbGo);
    EXPECT_TRUE(form.lblToolTips->Visible());
    EXPECT_EQ(form.lblToolTips->Caption(), "Go there");
    testsupport::MouseMove(form.lblToolTips);
    EXPECT_FALSE(form.lblToolTips->Visible());
    testsupport::MouseMove(form.pbGo);
    form.palette.HideTip(); // the window's background
    EXPECT_FALSE(form.lblToolTips->Visible());
}

} // namespace
