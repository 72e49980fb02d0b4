// Undo and Redo in the environment's code window after each paste of the add-in: the user
// presses Ctrl+Z in the code window after the command, as a person does.

#include "clonegen/clonegenwindow.h"
#include "clonegen/procwindowseditproc.h"
#include "core/loadedforms.h"
#include "core/settings.h"
#include "core/toolregistry.h"
#include "designers/designerstate.h"
#include "designers/msgboxdesigner.h"
#include "ide/ui/codewindow.h"
#include "maintenance/errorcleanup.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/textbox.h"
#include "registertools.h"
#include "testsupport/addinfixture.h"
#include "testsupport/formdriver.h"
#include "vbrt/date.h"
#include "vbrt/runtime.h"

#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace td = testsupport;

// Opens the sample project with the add-in connected and its tool bar shown, so each test starts
// from the same code. The helpers type into the code window and read the whole text of one module
// through the model.
class UndoTest : public core::test::AddInTest {
protected:
    void SetUp() override {
        app::RegisterTools();
        PrepareSample();
        // In SendKeys notation % holds Alt for the key after it, so this paste is Alt+E, then P.
        core::Settings().gKeyPaste = "%EP";
        core::Settings().gUserName = core::FixedName("Ann");
        // A fixed clock keeps a date read through the runtime the same on every run.
        vbrt::Runtime().clock = [] { return vbrt::DateSerial(1997, 3, 7); };
        platform::dialogs::Script().clear();
        // A fatal failure inside OpenSample would leave only that function, so the macro also ends
        // SetUp before the add-in is connected.
        ASSERT_NO_FATAL_FAILURE(OpenSample());
        ConnectAddIn();
        ShowToolBar();
    }
    void TearDown() override {
        core::CloseLoadedForms();
        designers::MsgBoxDesigner().Unload();
        CloseEnvironment();
    }
    // A key pressed in modMain's code window.
    void KeyInCode(Qt::Key key) {
        // ASSERT_TRUE leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ide::CodeWindow* window = ide->CodeWindowOf(module);
        ASSERT_TRUE(window);
        QTest::keyClick(window->Editor(), key, Qt::ControlModifier);
    }
    std::string Code() { return ide->Model().CodeText(module); }
    // Renames the cloned procedure and pastes it as soon as its window shows (it waits modal).
    static void PasteWhenShown() {
        // With an interval of 0 the timer fires on each pass of the event loop, also inside the
        // loop of the modal window, until it finds that window visible.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* edit = dynamic_cast<clonegen::frmEditProc*>(w);
                if (edit && edit->Visible()) {
                    // Stopped before the click, so that events run by the paste can't start a
                    // second one. deleteLater is used because this code runs inside the timer's
                    // own signal.
                    timer->stop();
                    timer->deleteLater();
                    std::string text = edit->Text1->Text();
                    // Replaces all before the first parenthesis: "Function ReadTextFile(" becomes
                    // "Function ReadText(", and the parameters and body stay.
                    edit->Text1->SetText(text.replace(0, text.find('('), "Function ReadText"));
                    td::Click(edit->pbPaste);
                    return;
                }
            }
        });
        timer->start(0);
    }
};

TEST_F(UndoTest, CtrlZTakesBackEachPasteOfTheAddInInOneStep) {
    struct Case {
        const char* name;
        std::function<void()> paste;
    };
    auto palette = [this](const char* button) {
        ASSERT_TRUE(core::RunTool("frmErrorCleanup"));
        Press(&*maintenance::ErrorCleanup(), button);
    };
    const Case cases[] = {
        {"comment",
         [&] {
             Select("CenterOnScreen", "    frm.Left", "/ 2\r\n");
             Press("tbComment");
         }},
        {"error trap",
         [&] {
             Caret("CenterOnScreen", "    frm.Left");
             palette("pbSubErrorTrapping");
         }},
        {"added-block marker",
         [&] {
             Caret("CenterOnScreen", "    frm.Top");
             palette("pbBlockanAdd");
         }},
        {"message box code",
         [&] {
             Caret("CenterOnScreen", "    frm.Left");
             ASSERT_TRUE(core::RunTool("frmMsgBox"));
             designers::frmMsgBox* box = designers::MsgBoxDesigner().IfLoaded();
             ASSERT_TRUE(box);
             box->txtMessage->SetText("Saved.");
             td::Click(box->pbPaintIt);
             platform::events::DoEvents();
         }},
        {"cloned procedure",
         [&] {
             Select("ReadTextFile", "Function ReadTextFile", "End Function\r\n");
             ASSERT_TRUE(core::RunTool("frmCloneGen"));
             // Must be armed before the press, which does not return until the modal window is
             // closed.
             PasteWhenShown();
             Press(&*clonegen::CloneGen(), "pbCloneProc");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends undone, so the next one starts from the same text.
        const std::string before = Code();
        c.paste();
        const std::string pasted = Code();
        // Without a change, the undo check below would pass for nothing.
        ASSERT_NE(pasted, before);
        KeyInCode(Qt::Key_Z);
        // One key press must restore the whole text; a paste made of two edits would leave half of
        // it here.
        EXPECT_EQ(Code(), before);
        KeyInCode(Qt::Key_Y);
        EXPECT_EQ(Code(), pasted);
        // A second undo shows that redo put the paste back as one step too.
        KeyInCode(Qt::Key_Z);
        EXPECT_EQ(Code(), before);
        core::CloseLoadedForms();
    }
    EXPECT_TRUE(platform::dialogs::Script().asked().empty());
}

} // namespace
