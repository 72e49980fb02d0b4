/*
 * Tests path comparison, the read-only check and taking a file out of a project. The fixture opens
 * a sample project and registers a foreign window whose key interpreter plays the environment's
 * part. On the R key that interpreter removes the component named in removes and records its path
 * in gRemovedFile. A test can thus make the environment take out another component than the one
 * RemoveFromProject was asked for.
 */
#include "core/formremoval.h"

#include "core/mainstate.h"
#include "core/settings.h"
#include "ide/environment.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace core {
namespace {

namespace dialogs = platform::dialogs;

TEST(FormRemoval, SamePathResolvesTheFile) {
    testsupport::TempRoot disk;
    disk.write("C:\\ORDERS\\FRMORDER.FRM", "x");
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The second row leaves ORDERS by ".." and comes back through "Orders\.", so it resolves to
    // the first file again; the .FRX row differs in its extension alone.
    const Case cases[] = {
        {"C:\\ORDERS\\FRMORDER.FRM", "c:\\orders\\frmorder.frm", true},
        {"C:\\ORDERS\\FRMORDER.FRM", "C:\\ORDERS\\..\\Orders\\.\\FrmOrder.frm", true},
        {"C:\\ORDERS\\FRMORDER.FRM", "C:\\ORDERS\\FRMORDER.FRX", false},
        {"C:\\ORDERS\\NEW.FRM", "c:\\orders\\new.frm", true}, // not there yet
        {"C:\\ORDERS\\FRMORDER.FRM", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SamePath(c.a, c.b), c.same) << c.a << " " << c.b;
    }
}

class RemoveFromProjectTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        disk.copySample();
        dialogs::Script().clear();
        ASSERT_TRUE(env.OpenProject("C:\\SAMPLE\\Sample.vbp"));
        modMain().gVBInstance = env.ApplicationObject();
        Settings().gKeyFileRemove = "%FR";
        Settings().gVBDesignName = "Microsoft Visual Basic [design]";
        modMain().gVBCaption = "Sample - Microsoft Visual Basic [design]";
        // Registered under the caption stored just above, so gVBCaption has to be set first.
        hwnd = platform::windows::AddForeign(modMain().gVBCaption, "wndclass_desked_gsk");
        // The environment takes out the component that stands in its project window.
        platform::keys::SetInterpreter(hwnd, [this](const platform::keys::Stroke& k) {
            // An empty removes leaves the keystroke without effect, as when the environment
            // removes nothing.
            if (k.key == Qt::Key_R && !removes.empty()) {
                auto component = env.FindComponent(removes);
                modMain().gRemovedFile = component->path;
                env.RemoveComponent(component);
            }
        });
    }
    // The interpreter captures this, so the window goes before the fixture does.
    void TearDown() override { platform::windows::Remove(hwnd); }

    ide::Environment env;
    platform::windows::Hwnd hwnd = 0;
    std::string removes;
};

TEST_F(RemoveFromProjectTest, AnotherComponentTakenOutIsAddedBack) {
    removes = "frmOptions";
    EXPECT_FALSE(RemoveFromProject("C:\\SAMPLE\\frmMain.frm"));
    EXPECT_TRUE(env.FindComponent("frmOptions"));
    EXPECT_TRUE(env.FindComponent("frmMain"));

    // Nothing is taken out now, so there is nothing to add back and the answer is still false.
    removes = "";
    EXPECT_FALSE(RemoveFromProject("C:\\SAMPLE\\frmMain.frm"));

    removes = "frmMain";
    // The letter case differs from the project's path, yet the removal counts as the requested
    // one.
    EXPECT_TRUE(RemoveFromProject("c:\\sample\\FRMMAIN.FRM"));
    EXPECT_FALSE(env.FindComponent("frmMain"));
    EXPECT_TRUE(AddToProject("C:\\SAMPLE\\frmMain.frm"));
    EXPECT_TRUE(env.FindComponent("frmMain"));
    EXPECT_FALSE(AddToProject("C:\\SAMPLE\\Missing.frm"));
}

TEST_F(RemoveFromProjectTest, AReadOnlyFileIsNamed) {
    ASSERT_EQ(chmod(disk.native("C:\\SAMPLE\\frmMain.frm").c_str(), 0444), 0);
    dialogs::Script().answer(dialogs::vbOK);
    EXPECT_TRUE(RefuseReadOnly("C:\\SAMPLE\\frmMain.frm", "No Action"));
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].text,
              "C:\\SAMPLE\\frmMain.frm is read-only, so it has not been changed.");
    // A writable file and a missing one both give false.
    EXPECT_FALSE(RefuseReadOnly("C:\\SAMPLE\\frmOptions.frm", "No Action"));
    EXPECT_FALSE(RefuseReadOnly("C:\\SAMPLE\\Missing.frm", "No Action"));
}

} // namespace
} // namespace core
