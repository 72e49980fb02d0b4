// The conventions of today's dialogs where the windows' designs are silent: Esc closes a dialog
// as its Cancel or close box does, and a dialog opens over the window it serves.

#include "core/about.h"
#include "core/intversion.h"
#include "core/mainstate.h"
#include "core/selectdirectory.h"
#include "designers/showcode.h"
#include "editor/edit32.h"
#include "editor/editorstate.h"
#include "editor/finddialog.h"
#include "editor/replacedialog.h"
#include "platform/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/textbox.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <QAction>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace forms = platform::forms;
namespace td = testsupport;

class DialogConventions : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        platform::dialogs::UseScript(
            [](const std::string& m) { ADD_FAILURE() << "unexpected: " << m; });
    }
    void TearDown() override {
        if (editor::frmEdit32* ed = editor::LoadedEditor()) {
            if (ed->TextChanged()) {
                platform::dialogs::Script().answer(platform::dialogs::vbNo);
            }
            ed->Unload();
        }
        td::FreeUnloaded();
    }
    static void Escape(forms::Form& window) { td::Key(&window, Qt::Key_Escape); }
};

TEST_F(DialogConventions, EscClosesTheModelessDialogs) {
    struct Case {
        const char* name;
        std::function<forms::Form*()> show;
    };
    const Case cases[] = {
        {"About",
         [] {
             core::ShowAbout();
             return static_cast<forms::Form*>(core::LoadedAbout());
         }},
        {"Setup",
         [] {
             core::ShowSetupWindow();
             return static_cast<forms::Form*>(core::IntVersion().IfLoaded());
         }},
        {"Preview",
         [] {
             designers::ShowCode()->Show();
             return static_cast<forms::Form*>(designers::ShowCode().IfLoaded());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::Form* window = c.show();
        ASSERT_TRUE(window && window->isVisible());
        td::Focus(window);
        Escape(*window);
        EXPECT_FALSE(window->IsLoaded());
        td::FreeUnloaded();
    }
}

// The editor's Replace and Find open centred over the editor, Esc closes them as Cancel (Replace
// then changes nothing); the directory picker, which has no Cancel, closes as by its close box.
TEST_F(DialogConventions, EditorDialogsOpenOverTheEditorAndEscCancelsThem) {
    editor::frmEdit32& ed = editor::Editor();
    ed.Show();
    ed.txtEdit->SetText("alpha beta");
    const QPoint centre = ed.frameGeometry().center();
    const QRect screen(0, 0, platform::windows::Screen().widthPixels,
                       platform::windows::Screen().heightPixels);
    auto overEditor = [&](forms::Form& dialog) {
        EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 4);
        EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
    };
    bool replaceSeen = false;
    td::WorkWhenShown<editor::frmReplace>(editor::LoadedReplace, [&](editor::frmReplace& r) {
        replaceSeen = true;
        overEditor(r);
        td::Type(r.txtFindWhat, "alpha");
        Escape(r);
    });
    ed.MenuLine("mnuEditReplace")->Action()->trigger();
    EXPECT_TRUE(replaceSeen);
    EXPECT_EQ(ed.txtEdit->Text(), "alpha beta");
    EXPECT_EQ(editor::modEditor().gFindText, "");

    bool findSeen = false;
    td::WorkWhenShown<editor::frmFind>(editor::LoadedFind, [&](editor::frmFind& f) {
        findSeen = true;
        overEditor(f);
        Escape(f);
    });
    ed.MenuLine("mnuEditFind")->Action()->trigger();
    EXPECT_TRUE(findSeen);

    core::modMain().gSearchPath = "C:\\KEPT";
    bool pickerSeen = false;
    td::WorkWhenShown<core::frmSelectDirectory>(core::LoadedSelectDirectory,
                                                [&](core::frmSelectDirectory& picker) {
                                                    pickerSeen = true;
                                                    Escape(picker);
                                                });
    core::ShowSelectDirectory();
    EXPECT_TRUE(pickerSeen);
    EXPECT_FALSE(core::LoadedSelectDirectory());
    EXPECT_EQ(core::modMain().gSearchPath, "C:\\KEPT");
}

} // namespace
