/*
 * Runs the control's actions against scripted answers and checks the properties, the cancel error
 * and the recorded requests.
 */
#include "platform/forms/commondialog.h"

#include "platform/forms/form.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace platform::forms {
namespace {

TEST(CommonDialog, ActionsRunTheScriptedDialogs) {
    dialogs::UseScript([](const std::string& message) { ADD_FAILURE() << message; });
    Form form("frmHotButtons");
    // Declared after the form, so it is destroyed first and leaves the form's child list before
    // the form deletes its children.
    CommonDialog CommonDialog1(&form, "CommonDialog1");
    EXPECT_EQ(CommonDialog1.Name(), "CommonDialog1");
    EXPECT_EQ(form.findChild<QObject*>("CommonDialog1"), &CommonDialog1);

    // Used up in order by the open, color and font actions.
    dialogs::Script().file("C:\\PROJ\\FORM1.FRM").color(0x0000FF).cancel();
    CommonDialog1.Filter = "Forms (*.frm)|*.frm";
    CommonDialog1.SetAction(dialogs::CommonDialog::kOpen);
    EXPECT_EQ(CommonDialog1.FileName, "C:\\PROJ\\FORM1.FRM");
    CommonDialog1.ShowColor();
    EXPECT_EQ(CommonDialog1.Color, 0x0000FFu);
    CommonDialog1.CancelError = true;
    // Without a font list flag the action would be refused before it took the queued cancel.
    CommonDialog1.Flags = dialogs::cdlCFScreenFonts;
    try {
        CommonDialog1.ShowFont();
        // Reached only if the cancel raised nothing.
        ADD_FAILURE();
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 32755);
    }
    const auto& asked = dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, dialogs::Kind::Open);
    EXPECT_EQ(asked[0].text, "Forms (*.frm)|*.frm");
    EXPECT_EQ(asked[1].kind, dialogs::Kind::Color);
    EXPECT_EQ(asked[2].kind, dialogs::Kind::Font);
    EXPECT_EQ(asked[2].flags, dialogs::cdlCFScreenFonts);
}

} // namespace
} // namespace platform::forms
