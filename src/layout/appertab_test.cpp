// The Appearance window driven through its named controls on the sample project.
#include "layout/appertab.h"

#include "core/hotbuttons.h"
#include "core/loadedforms.h"
#include "core/toolregistry.h"
#include "layout/geometry.h"
#include "layout/registertools.h"
#include "platform/forms/checkbox.h"
#include "testsupport/formdriver.h"
#include "testsupport/layoutfixture.h"

#include <QImage>

#include <utility>
#include <vector>

namespace layout {
namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;

// Opens the window through the tool registry rather than by constructing it, so each test also
// covers the registration under "frmApperTab".
class ApperTabTest : public LayoutTest {
protected:
    // The order counts: the form must be showing before controls can be picked on it, and
    // RegisterTools() has to enter the window's name before RunTool() can find it. The assertions
    // end the set-up early, so w is set only when the tool ran.
    void SetUp() override {
        LayoutTest::SetUp();
        Show("frmMain");
        core::HotButtons().Get();
        RegisterTools();
        ASSERT_TRUE(core::RunTool("frmApperTab"));
        w = ApperTab().IfLoaded();
        ASSERT_TRUE(w);
    }
    // Also runs after a test that has unloaded the window itself, so Unload() has to accept a
    // window that is already gone.
    void TearDown() override {
        ApperTab().Unload();
        core::HotButtons().Unload();
        td::FreeUnloaded();
    }
    // EXPECT_TRUE reports a missing control but doesn't stop the test, so the caller then gets a
    // null pointer. Pass index for a control array; -1 stands for a control that is no array.
    QWidget* C(const char* name, int index = -1) {
        QWidget* c = td::Find(w, name, index);
        EXPECT_TRUE(c) << name;
        return c;
    }
    std::string Text(const std::string& control, const std::string& property) {
        return vbrt::CStr(Ctl(control).Get(property));
    }
    // Not owned. It goes stale when the window is unloaded, so a test that reopens the window must
    // fetch it again.
    frmApperTab* w = nullptr;
};

TEST_F(ApperTabTest, OpensOnceInTheCornerWithItsDefaults) {
    EXPECT_TRUE(core::IsFormLoaded("frmApperTab"));
    // A second run has to bring back the same window, not build another; the pointer comparison
    // below proves it.
    core::RunTool("frmApperTab");
    EXPECT_EQ(ApperTab().IfLoaded(), w);
    EXPECT_EQ(w->Caption(), "Mendwright Appearance");
    const auto& screen = platform::windows::Screen();
    EXPECT_DOUBLE_EQ(w->Left(), screen.Width() - 3810.0);
    EXPECT_DOUBLE_EQ(w->Top(), screen.Height() - 4485.0);
    EXPECT_TRUE(w->rbControls->Value());
    EXPECT_FALSE(w->rbTrue->Value() || w->rbFalse->Value());
    EXPECT_EQ(w->chkUpperCaseText->Value(), 1);
    w->Unload();
    EXPECT_FALSE(core::IsFormLoaded("frmApperTab"));
}

TEST_F(ApperTabTest, GeometryButtonsAndTheirStateOutliveTheWindow) {
    Pick({"cmdOptions", "txtNotes"});
    // With no reference the target is the smallest Left of the two controls, so cmdOptions goes
    // from 1680 to 240, and undo brings back 1680.
    td::Click(C("pbAlign", 0));
    EXPECT_EQ(Get("cmdOptions", "Left"), 240);
    td::Click(C("pbUndo"));
    EXPECT_EQ(Get("cmdOptions", "Left"), 1680);

    Pick({"imgLogo"});
    // The reference is set in the first window and used by pbSize in the second, so the 480 below
    // can only come from state kept outside the window.
    td::Click(C("pbSetRefObj"));
    w->Unload();
    td::FreeUnloaded();
    core::RunTool("frmApperTab");
    // The old pointer died with the first window; C() searches under w, so this must come before
    // the next click.
    w = ApperTab().IfLoaded();
    Pick({"cmdOptions", "txtNotes"});
    td::Click(C("pbSize", 2));
    EXPECT_EQ(Get("txtNotes", "Width"), 480);
    td::Click(C("pbClearRefObj"));
    EXPECT_EQ(Geometry().RefObjSet, 0);
    // Outside the array: nothing moves and the undo list stays.
    const auto options = Geo("cmdOptions");
    const auto notes = Geo("txtNotes");
    const size_t undo = Geometry().UndoCollection.size();
    // Called directly, because no button has index 7 to click.
    w->pbAlign_Click(7);
    EXPECT_EQ(Geo("cmdOptions"), options);
    EXPECT_EQ(Geo("txtNotes"), notes);
    EXPECT_EQ(Geometry().UndoCollection.size(), undo);
}

TEST_F(ApperTabTest, ColorsGoToTheFormOrTheControls) {
    Pick({"lblCount", "txtNotes"});
    // The scripted answers are used up in order: the first dialog returns the color, the second is
    // cancelled.
    dialogs::Script().color(0x0000FF).cancel();
    td::Click(C("pbForeColor"));
    EXPECT_EQ(Get("lblCount", "ForeColor"), 0x0000FF);
    EXPECT_EQ(Get("txtNotes", "ForeColor"), 0x0000FF);
    td::Click(C("pbBackColor")); // cancelled: nothing
    EXPECT_NE(Get("txtNotes", "BackColor"), 0x0000FF);

    td::Click(C("rbForm"));
    dialogs::Script().color(0x00FF00);
    td::Click(C("pbForeColor"));
    EXPECT_EQ(static_cast<int>(vbrt::CLng(component->design->Root().Get("ForeColor"))), 0x00FF00);
    // Still the color from the first part, which shows that form mode didn't touch the control.
    EXPECT_EQ(Get("lblCount", "ForeColor"), 0x0000FF);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Select Fore Color");
}

TEST_F(ApperTabTest, FontCopiesBoldSizeAndName) {
    // Italic is set beforehand and isn't part of the scripted answer. It must still be true at the
    // end, which shows that the command copies just the three values and doesn't replace the whole
    // font.
    Ctl("lblCount").SetFont("Italic", true);
    Pick({"lblCount", "cmdCount"});
    dialogs::Font font;
    font.name = "Arial";
    font.size = 12;
    font.bold = true;
    dialogs::Script().font(font);
    td::Click(C("pbFont"));
    for (const char* name : {"lblCount", "cmdCount"}) {
        EXPECT_TRUE(vbrt::CBool(Ctl(name).GetFont("Bold"))) << name;
        EXPECT_EQ(vbrt::CLng(Ctl(name).GetFont("Size")), 12) << name;
        EXPECT_EQ(vbrt::CStr(Ctl(name).GetFont("Name")), "Arial") << name;
    }
    EXPECT_TRUE(vbrt::CBool(Ctl("lblCount").GetFont("Italic")));
}

TEST_F(ApperTabTest, PropertyCommandsPassOverWhatAControlLacks) {
    Pick({"lblCount", "txtNotes"});
    // Starts at 1 so that the 0 checked below must have been written by the flat command.
    Ctl("lblCount").Set("BackStyle", vbrt::Integer{1});
    td::Click(C("pbAppearFlat"));
    EXPECT_EQ(Get("lblCount", "Appearance"), 0);
    EXPECT_EQ(Get("txtNotes", "Appearance"), 0);
    EXPECT_EQ(Get("lblCount", "BackStyle"), 0);

    // One click applies both boxes. Each control takes what it has: the text box its MaxLength,
    // the label its Caption with the leading spaces kept. Nothing is typed into txtName, and the
    // text box keeps its name.
    td::Type(C("txtMaxLength"), "25");
    td::Type(C("txtCaption"), "  OK");
    td::Click(C("pbSetMaxLength"));
    EXPECT_EQ(Get("txtNotes", "MaxLength"), 25);
    EXPECT_EQ(Text("lblCount", "Caption"), "  OK");
    EXPECT_EQ(Text("txtNotes", "Name"), "txtNotes");

    td::Click(C("pbClearText"));
    EXPECT_EQ(Text("lblCount", "Caption"), "");
    EXPECT_EQ(Text("txtNotes", "Text"), "");

    // Form mode: the form takes the caption, the controls are left alone.
    td::Click(C("rbForm"));
    // The boxes still hold the earlier entries. The label's caption was emptied just before, so if
    // it is still empty after this click, the command passed the controls by.
    td::Click(C("pbSetMaxLength"));
    EXPECT_EQ(vbrt::CStr(component->design->Root().Get("Caption")), "  OK");
    EXPECT_EQ(Text("lblCount", "Caption"), "");
}

TEST_F(ApperTabTest, TipsFollowTheMouse) {
    td::MouseMove(C("pbFont"));
    EXPECT_TRUE(w->lblToolTips->Visible());
    EXPECT_EQ(w->lblToolTips->Caption(), "Set Font, Size, Name, Bold of selected controls");
    // Moving onto a frame leaves the tip showing; it is the strip itself, further down, that hides
    // it when the mouse reaches it.
    td::MouseMove(C("SSFrame3"));
    EXPECT_TRUE(w->lblToolTips->Visible());
    td::MouseMove(C("pbSetMaxLength"));
    // The strip shows the "&" that the caption doubles.
    EXPECT_EQ(w->lblToolTips->text().toStdString(), "Set Max Length, Name, & Caption");
    td::MouseMove(C("lblToolTips"));
    EXPECT_FALSE(w->lblToolTips->Visible());
}

TEST_F(ApperTabTest, StayOnTopToggles) {
    td::Click(C("pbStayOnTop"));
    // -1 is the Basic value of True. The button's caption names what the next click will do, not
    // the present state.
    EXPECT_EQ(w->OnTop(), -1);
    EXPECT_EQ(w->pbStayOnTop->Caption(), "Set Not On Top");
    td::Click(C("pbStayOnTop"));
    EXPECT_EQ(w->OnTop(), 0);
    EXPECT_EQ(w->pbStayOnTop->Caption(), "Set Stay On Top");
}

// Compares each picture with all earlier ones, so the 15 buttons make 105 pairs. QImage compares
// by content, and pictures of different size count as different.
TEST_F(ApperTabTest, PictureButtonsShowDistinctPicturesThatFit) {
    const std::pair<const char*, int> buttons[] = {
        {"pbAlign", 0},
        {"pbAlign", 1},
        {"pbAlign", 2},
        {"pbAlign", 3},
        {"pbSize", 0},
        {"pbSize", 1},
        {"pbSize", 2},
        {"pbSpaceHorizontal", -1},
        {"pbSpaceVertical", -1},
        {"pbUndo", -1},
        {"pbDistributeHorizontal", -1},
        {"pbFillHorizontal", -1},
        {"pbDistributeVertical", -1},
        {"pbFillVertical", -1},
        {"pbClearText", -1},
    };
    std::vector<QImage> seen;
    for (const auto& [name, index] : buttons) {
        auto* button = td::FindAs<platform::forms::SSCommand>(w, name, index);
        // Stops the test here, as the lines below use the pointer.
        ASSERT_TRUE(button) << name << index;
        const QPixmap picture = button->Picture();
        ASSERT_FALSE(picture.isNull()) << name << index;
        // Leaves at least 4 pixels of the button's width, and of its height below, free for the
        // border.
        EXPECT_LE(picture.width(), button->width() - 4) << name << index;
        EXPECT_LE(picture.height(), button->height() - 4) << name << index;
        const QImage image = picture.toImage();
        for (const QImage& other : seen) {
            EXPECT_NE(image, other) << name << index << " looks like another button";
        }
        seen.push_back(image);
    }
}

} // namespace
} // namespace layout
