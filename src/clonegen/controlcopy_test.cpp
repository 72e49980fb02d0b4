// Copy Controls and Paste Controls with the sample project open in the environment; a
// stand-in main window whose File Save reports the form file.
#include "clonegen/clonegenwindow.h"
#include "clonegen/formengine.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "ide/environment.h"
#include "ide/formdesign.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include "core/stopgo.h"
#include "core/toolregistry.h"
#include "platform/forms/sscommand.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace clonegen {
namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;

class ControlCopyTest : public td::TempRootTest {
protected:
    // The environment object is used directly here; what the palette sends as keystrokes reaches
    // it through the interpreter installed below.
    void SetUp() override {
        disk.copySample();
        dialogs::Script().clear();
        ASSERT_TRUE(env.OpenProject("C:\\SAMPLE\\Sample.vbp"));
        core::modMain().gVBInstance = env.ApplicationObject();
        core::modMain().gAddInEnabled = true;
        // Time comes from a manual clock, so waits in the code under test do not depend on the
        // machine.
        platform::events::UseManualClock(100, 0.25);
        core::SettingsState& s = core::Settings();
        s.gVBDesignName = "Microsoft Visual Basic [design]";
        s.gKeyFileSave = "%FS";
        s.gKeyCopy = "%EC";
        s.gKeyPaste = "%EP";
        // The title ends with the gVBDesignName text set above; keep the two in step.
        hwnd = platform::windows::AddForeign("Sample - Microsoft Visual Basic [design]",
                                             "wndclass_desked_gsk");
        // Edit Copy, Edit Paste and File Save on the form shown.
        platform::keys::SetInterpreter(hwnd, [this](const platform::keys::Stroke& k) {
            // Only the last letter of a menu shortcut acts. For "%EC" the E matches no branch and
            // the C copies; the F of "%FS" is passed over in the same way.
            if (k.key == Qt::Key_C) {
                env.CopyControls();
            } else if (k.key == Qt::Key_P) {
                env.PasteControls();
            } else if (k.key == Qt::Key_S && saves) {
                env.SaveComponent(component);
                // Publishing the path is how the copy learns that the save took place; with saves
                // off, neither the file nor this value changes.
                core::modMain().gActiveFormFile = component->path;
            }
        });
    }
    void TearDown() override {
        CloneGen().Unload();
        td::FreeUnloaded();
        platform::windows::Remove(hwnd);
    }
    // Makes the form current and selects exactly the named controls; an empty list selects none.
    // An ASSERT that fails in here returns from this helper only, so the calling test goes on.
    void Show(const std::string& form, std::initializer_list<const char*> picks) {
        shown = form;
        component = env.FindComponent(form);
        ASSERT_TRUE(component);
        env.ShowDesigner(component);
        std::vector<ide::DesignControl*> controls;
        for (const char* name : picks) {
            controls.push_back(component->design->Find(name));
            // Stops before a null control could reach Select.
            ASSERT_TRUE(controls.back()) << name;
        }
        component->design->Select(controls);
    }
    void Press(const char* button) { td::Click(td::Find(&*CloneGen(), button)); }

    ide::Environment env;
    std::shared_ptr<ide::Component> component;
    platform::windows::Hwnd hwnd = 0;
    std::string shown;
    // Set to false to have File Save ignored, as if the form had not been saved.
    bool saves = true;
};

TEST_F(ControlCopyTest, CopyThenPasteCarriesTheCode) {
    Show("frmMain", {"cmdCount", "lblCount"});
    Press("pbCopyControls");
    ASSERT_EQ(Engine().gCloneMarkedControls.size(), 2u);
    EXPECT_EQ(Engine().gCloneMarkedControls[0].ControlName, "cmdCount");
    // Expected in the work file and later in the target form, so both comparisons use the same
    // text. Of the two controls picked, only cmdCount contributes a procedure.
    const std::string code = "Private Sub cmdCount_Click()\r\n"
                             "    mCounter.Increment\r\n"
                             "    lblCount.Caption = \"Clicks: \" & mCounter.Value\r\n"
                             "End Sub\r\n";
    // The work file ends with one line break more than the procedure itself.
    EXPECT_EQ(disk.read("C:\\MENDWRIT\\tmp_code.cod"), code + "\r\n");
    EXPECT_TRUE(Engine().gControlsCopied);

    Show("frmOptions", {});
    const std::string before = component->code.Text();
    Press("pbPasteControls");
    EXPECT_NE(component->code.Text().find(code), std::string::npos) << component->code.Text();
    // Pasting uses up the marked controls, which is why the second paste below finds nothing.
    EXPECT_TRUE(Engine().gCloneMarkedControls.empty());
    dialogs::Script().answer(dialogs::vbOK);
    Press("pbPasteControls");
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Nothing To Paste");
}

TEST_F(ControlCopyTest, CopyRefusals) {
    struct Case {
        std::initializer_list<const char*> picks;
        bool saves;
        const char* title;
    };
    // One case has nothing selected; the other has a valid selection but a save that never
    // happens.
    const Case cases[] = {
        {{}, true, "No Action"},
        {{"cmdCount"}, false, "Controls Not Copied"},
    };
    for (const Case& c : cases) {
        // The questions asked add up across presses, so the script is cleared for each case to
        // keep the count at one.
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        saves = c.saves;
        Show("frmMain", c.picks);
        Press("pbCopyControls");
        ASSERT_EQ(dialogs::Script().asked().size(), 1u);
        EXPECT_EQ(dialogs::Script().asked()[0].title, c.title);
    }
    // Neither refusal may leave a code file behind for a later paste to pick up.
    EXPECT_FALSE(disk.exists("C:\\MENDWRIT\\tmp_code.cod"));
}

} // namespace
} // namespace clonegen
