/*
 * Checks which help request F1 makes for a focused control, on a form with one text box inside a
 * frame and another directly on the form. The fixture sets the application's help file and shows
 * the form before the test body runs. PressF1On then focuses a control, sends the key and returns
 * the context of the newest entry in the shared request log.
 */
#include "platform/forms/form.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/textbox.h"
#include "platform/help.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

namespace platform::forms {
namespace {

class frmHelpTest : public Form {
public:
    frmHelpTest() : Form("frmHelpTest") {
        fraOuter = new SSFrame(this, "fraOuter");
        fraOuter->Move(100, 100, 3000, 1500);
        txtInFrame = new TextBox(fraOuter->ChildArea(), "txtInFrame");
        txtInFrame->Move(100, 300, 1500, 300);
        txtOwn = new TextBox(this, "txtOwn");
        txtOwn->Move(100, 1800, 1500, 300);
    }
    SSFrame* fraOuter;
    TextBox* txtInFrame;
    TextBox* txtOwn;
};

class FormHelpTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        vbrt::App().HelpFile = "C:\\MENDWRIT\\MendWrit.hlp";
        form.Show();
    }
    long PressF1On(QWidget* control) {
        // Earlier presses stay in the log, so the check is that it grew by exactly one.
        size_t before = help::Requests().size();
        testsupport::Focus(control);
        testsupport::Key(control, Qt::Key_F1);
        EXPECT_EQ(help::Requests().size(), before + 1);
        // A failed EXPECT_EQ does not end the function, so an empty log can get here; -1 avoids
        // calling back() on it.
        return help::Requests().empty() ? -1 : help::Requests().back().context;
    }
    frmHelpTest form;
};

// F1 takes the focused control's topic, else its container's, else the form's, else the
// contents of the help file.
TEST_F(FormHelpTest, F1ShowsTheNearestTopicOfTheFocusedControl) {
    form.txtOwn->HelpContextID = 1200;
    form.fraOuter->HelpContextID = 1100;
    EXPECT_EQ(PressF1On(form.txtOwn), 1200);
    EXPECT_EQ(PressF1On(form.txtInFrame), 1100);

    // Context 0 counts as no topic, so the search passes the frame and ends at the form's 1000.
    form.fraOuter->HelpContextID = 0;
    form.HelpContextID = 1000;
    EXPECT_EQ(PressF1On(form.txtInFrame), 1000);

    form.HelpContextID = 0;
    PressF1On(form.txtInFrame);
    EXPECT_EQ(help::Requests().back().command, help::HELP_CONTENTS);
    EXPECT_EQ(help::Requests().back().file, "C:\\MENDWRIT\\MendWrit.hlp");
}

} // namespace
} // namespace platform::forms
