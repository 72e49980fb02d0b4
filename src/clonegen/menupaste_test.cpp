// Paste Menu through the environment's keystrokes: a stand-in main window whose File Save
// reports the form file, and whose File Remove is recorded.
#include "clonegen/clonegenwindow.h"
#include "clonegen/formengine.h"
#include "core/hotbuttons.h"
#include "core/mainstate.h"
#include "core/pleasewait.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "testsupport/dialogscript.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;

// The target has no menu of its own, so none of the refusals below can be blamed on one.
const char* const kTarget = "Begin VB.Form T\r\n   Begin VB.Label L\r\n   End\r\nEnd\r\n"
                            "Attribute VB_Name = \"T\"\r\n";
// Holds a nested menu and a second top-level one, each with code, so it is a usable source
// whenever the form file is reported.
const char* const kSource = "Begin VB.Form S\r\n"
                            "   Begin VB.Menu mnuFile\r\n"
                            "      Begin VB.Menu mnuOpen\r\n"
                            "      End\r\n"
                            "   End\r\n"
                            "   Begin VB.Menu mnuHelp\r\n"
                            "   End\r\n"
                            "End\r\n"
                            "Sub mnuOpen_Click()\r\nEnd Sub\r\n"
                            "Sub mnuHelp_Click()\r\nEnd Sub\r\n";

class PasteMenuTest : public td::TempRootTest {
protected:
    void SetUp() override {
        // Time comes from a manual clock, so the test does not depend on real time passing.
        platform::events::UseManualClock(100, 0.25);
        core::SettingsState& s = core::Settings();
        s.gVBDesignName = "Microsoft Visual Basic [design]";
        // In SendKeys notation % is Alt, so these open the File menu and then press S or R, the
        // two keys the interpreter below reacts to.
        s.gKeyFileSave = "%FS";
        s.gKeyFileRemove = "%FR";
        disk.write("C:\\P\\T.FRM", kTarget);
        disk.write("C:\\P\\S.FRM", kSource);
        hwnd = platform::windows::AddForeign("P - Microsoft Visual Basic [design]",
                                             "wndclass_desked_gsk");
        // The Alt+F stroke matches neither branch. S reports the active form's file only while
        // saves is true, which lets a case imitate a save that yields no file name.
        platform::keys::SetInterpreter(hwnd, [this](const platform::keys::Stroke& k) {
            if (k.key == Qt::Key_S && saves) {
                core::modMain().gActiveFormFile = "C:\\P\\T.FRM";
            } else if (k.key == Qt::Key_R) {
                ++removed;
                core::modMain().gRemovedFile = "C:\\P\\T.FRM";
            }
        });
        dialogs::Script().clear();
    }
    void TearDown() override {
        if (auto* notice = core::LoadedPleaseWait()) {
            notice->Unload();
        }
        core::HotButtons().Unload();
        CloneGen().Unload();
        td::FreeUnloaded();
        platform::windows::Remove(hwnd);
    }

    platform::windows::Hwnd hwnd = 0;
    bool saves = true;
    int removed = 0;
};

TEST_F(PasteMenuTest, Refusals) {
    struct Case {
        const char* source;
        bool saves;
        const char* title;
    };
    // The third case has a good source but no reported target. The last names the target itself in
    // other letter case and gets a different title.
    const Case cases[] = {
        {"", true, "Paste Menu Error"},
        {"C:\\P\\NONE.FRM", true, "Paste Menu Error"},
        {"C:\\P\\S.FRM", false, "Paste Menu Error"},
        {"c:\\p\\t.frm", true, "File Name Error"},
    };
    for (const Case& c : cases) {
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        // Sets the source directly, in place of a preceding menu copy.
        Engine().gMenuSourceFile = c.source;
        saves = c.saves;
        CloneGen()->PasteMenuProc();
        EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{c.title}) << c.source;
        EXPECT_EQ(disk.read("C:\\P\\T.FRM"), kTarget);
    }
    EXPECT_EQ(removed, 0); // every refusal comes before the form leaves the project
}

} // namespace
} // namespace clonegen
