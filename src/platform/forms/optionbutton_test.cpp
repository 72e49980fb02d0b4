/*
 * Drives option buttons, check boxes and a label on real forms, through their setters and through
 * simulated mouse clicks, and compares the values and click logs that result. A form is shown
 * before its controls are clicked. The label test uses no mouse: it compares the stored caption
 * with the text the widget displays.
 */
#include "platform/forms/optionbutton.h"

#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/sscheck.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/sspanel.h"
#include "testsupport/formdriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

TEST(OptionButton, OptionsExcludeEachOtherWithinTheirContainer) {
    Form form("frmApperTab");
    SSFrame frame(&form, "SSFrame3");
    frame.Move(0, 0, 3000, 1500);
    SSOption rbControls(&frame, "rbControls");
    SSOption rbForm(&frame, "rbForm");
    rbForm.Move(0, 400, 1500, 300);
    SSPanel panel(&form, "SSPanel2");
    panel.Move(0, 1600, 3000, 800);
    SSOption rbTrue(&panel, "rbTrue");
    // A plain OptionButton shares the panel with an SSOption, so the test also covers exclusion
    // between the two types.
    OptionButton rbFalse(&panel, "rbFalse");
    rbFalse.Move(0, 400, 1500, 300);
    std::vector<std::string> clicks;
    for (OptionButton* o :
         {static_cast<OptionButton*>(&rbControls), static_cast<OptionButton*>(&rbForm),
          static_cast<OptionButton*>(&rbTrue), &rbFalse}) {
        // The pointer o is captured by value because the loop variable is gone by the time a click
        // comes; the log is shared by reference.
        o->onClick = [&clicks, o] { clicks.push_back(o->Name()); };
    }
    form.Show();
    rbControls.SetValue(true);
    testsupport::Click(&rbTrue);
    testsupport::Click(&rbForm);
    EXPECT_FALSE(rbControls.Value());
    EXPECT_TRUE(rbForm.Value());
    EXPECT_TRUE(rbTrue.Value()); // the other container's choice stays
    testsupport::Click(&rbFalse);
    EXPECT_FALSE(rbTrue.Value());
    rbFalse.SetValue(true); // already chosen: no Click
    // Clearing the chosen option adds nothing to the log, which ends with four entries.
    rbFalse.SetValue(false);
    EXPECT_FALSE(rbFalse.Value());
    EXPECT_EQ(clicks, (std::vector<std::string>{"rbControls", "rbTrue", "rbForm", "rbFalse"}));
}

TEST(CheckBox, ValueAndClick) {
    Form form("frmFind");
    SSCheck chkCase(&form, "chkCase");
    CheckBox chkGrey(&form, "chkGrey");
    chkCase.SetCaption("Match &Case");
    int clicks = 0;
    chkCase.onClick = [&] { ++clicks; };
    form.Show();
    testsupport::Click(&chkCase);
    EXPECT_EQ(chkCase.Value(), 1);
    chkCase.SetValue(-1); // any value but 0 ticks it
    EXPECT_EQ(chkCase.Value(), 1);
    chkCase.SetValue(0);
    // One mouse click and two assignments give 2, not 3: setting -1 left an already ticked box at
    // 1.
    EXPECT_EQ(clicks, 2);
    chkGrey.SetValue(2);
    // Unlike -1, the value 2 is kept and read back as itself.
    EXPECT_EQ(chkGrey.Value(), 2);
}

TEST(Label, CaptionShowsDoubleAmpersandsAsOneAndUnderlinesTheAccessKey) {
    Form form("frmBookMark");
    Label label(&form, "Label1");
    struct Case {
        const char* caption;
        const char* shown;
    };
    for (const Case& c :
         {Case{"Size && Space", "Size & Space"}, Case{"Fi&nd What:", "Fi<u>n</u>d What:"},
          Case{"Clone &&&& Gen", "Clone && Gen"}, Case{"plain", "plain"},
          Case{"&Edit <All> && &Copy", "<u>E</u>dit &lt;All&gt; &amp; Copy"}}) {
        label.SetCaption(c.caption);
        EXPECT_EQ(label.Caption(), c.caption);
        // Only a caption with an access key becomes markup, so the last case escapes its angle
        // brackets and ampersand while the first shows a bare one.
        EXPECT_EQ(label.text(), c.shown);
    }
    label.SetAutoSize(true);
    EXPECT_EQ(label.width(), label.sizeHint().width());
    label.SetBorderStyle(1);
    label.SetBackColor(0x0080FFFF);
    // The colour number holds blue, green, red from the high byte down: 80, FF, FF gives red FF,
    // green FF, blue 80.
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
}

} // namespace
} // namespace platform::forms
