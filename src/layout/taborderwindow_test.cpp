// The Tab Order window driven through its named controls on the sample project.
#include "layout/taborderwindow.h"

#include "core/hotbuttons.h"
#include "core/loadedforms.h"
#include "core/toolregistry.h"
#include "layout/registertools.h"
#include "layout/taborder.h"
#include "testsupport/formdriver.h"
#include "testsupport/layoutfixture.h"

namespace layout {
namespace {

namespace td = testsupport;

// Opens the window through the tool registry, so its registration is tested along with it.
class TabOrderWindowTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        Show("frmMain");
        RegisterTools();
        ASSERT_TRUE(core::RunTool("frmTabOrder"));
        w = TabOrderWindow().IfLoaded();
        ASSERT_TRUE(w);
    }
    void TearDown() override {
        // The first test has already closed the window itself, so unloading must also work when
        // none is loaded.
        TabOrderWindow().Unload();
        td::FreeUnloaded();
    }
    QWidget* C(const char* name) {
        QWidget* c = td::Find(w, name);
        // Puts the name of a missing control in the failure message, since a null pointer alone
        // wouldn't tell which it was.
        EXPECT_TRUE(c) << name;
        return c;
    }
    frmTabOrder* w = nullptr;
};

TEST_F(TabOrderWindowTest, MarksByHandAndClosingDropsTheMarks) {
    EXPECT_TRUE(core::IsFormLoaded("frmTabOrder"));
    EXPECT_EQ(w->Caption(), "Mendwright Tab Order");
    Pick({"lblCount"});
    td::Click(C("tbMark"));
    Pick({"cmdOptions"});
    td::Click(C("tbMark"));
    td::Click(C("tbSetOrder"));
    EXPECT_EQ(Get("lblCount", "TabIndex"), 0);
    EXPECT_EQ(Get("cmdOptions", "TabIndex"), 1);

    // cmdOptions is still picked, so this marks it anew and gives the next click something to
    // clear.
    td::Click(C("tbMark"));
    td::Click(C("tbClearMarkedControls"));
    EXPECT_TRUE(TabOrder().marked.empty());
    // Marked once more, so that closing the window has a mark to drop.
    td::Click(C("tbMark"));
    w->Unload();
    EXPECT_TRUE(TabOrder().marked.empty());
    EXPECT_FALSE(core::IsFormLoaded("frmTabOrder"));
}

TEST_F(TabOrderWindowTest, AutomaticOrderTabStopsAndTips) {
    Place("cmdCount", 2000, 120, 100, 100);
    Place("cmdOptions", 100, 120, 100, 100);
    Pick({"cmdCount", "cmdOptions", "lblCount"});
    // Top decides first: the two buttons at 120 come before the label at 240, and between them
    // Left 100 comes before 2000.
    td::Click(C("pbAutoTop"));
    EXPECT_EQ(Get("cmdOptions", "TabIndex"), 0);
    EXPECT_EQ(Get("cmdCount", "TabIndex"), 1);
    EXPECT_EQ(Get("lblCount", "TabIndex"), 2); // Top 240
    td::Click(C("pbOff"));
    EXPECT_FALSE(vbrt::CBool(Ctl("cmdCount").Get("TabStop")));

    td::MouseMove(C("tbMark"));
    // The tip is written with a doubled ampersand in the window's table and reads back with one.
    EXPECT_EQ(w->lblToolTips->text().toStdString(),
              "Select next control in desired order & click here");
    EXPECT_TRUE(w->lblToolTips->Visible());
    td::MouseMove(C("lblToolTips"));
    EXPECT_FALSE(w->lblToolTips->Visible());
    td::Click(C("pbStayOnTop"));
    // After the click the button offers the opposite action.
    EXPECT_EQ(w->pbStayOnTop->Caption(), "Set Not On Top");
}

} // namespace
} // namespace layout
