/*
 * Drives the clipboard window through its buttons against a fake code window. The fixture shows
 * the form before each test and lets an unexpected message box fail it. The tests follow text from
 * the selection into a slot and back, through the modal edit window, and check the stay-on-top
 * button.
 */
#include "editor/multiclips.h"

#include "editor/editclip.h"
#include "platform/dialogs.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"
#include "testsupport/fakecodewindow.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MultiClipsTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        platform::dialogs::UseScript(
            [](const std::string& m) { ADD_FAILURE() << "unexpected: " << m; });
        form = &editor::MultiClips();
        form->Show();
    }
    void TearDown() override {
        // The form is touched only while it is loaded. Unloading comes first, so that FreeUnloaded
        // can then free it.
        if (editor::LoadedMultiClips()) {
            form->Unload();
        }
        testsupport::FreeUnloaded();
    }
    editor::test::FakeCodeWindow vb;
    editor::frmMultiClips* form = nullptr;
};

TEST_F(MultiClipsTest, CopyCutAndPasteBySlot) {
    vb.selection = "one";
    testsupport::Click(&form->pbCopy[0]);
    // Different slots and different texts show that a button reaches only its own slot.
    vb.selection = "two";
    testsupport::Click(&form->pbCut[2]);
    EXPECT_EQ(vb.selection, "");
    EXPECT_EQ(editor::ClipSlot(0), "one");
    EXPECT_EQ(editor::ClipSlot(2), "two");

    testsupport::Click(&form->pbPaste[0]);
    EXPECT_EQ(vb.pasted, (std::vector<std::string>{"one"}));
    // The pasted text stays on the system clipboard; the refused paste further down must leave it
    // there.
    EXPECT_EQ(platform::clipboard::GetText(), "one");

    // A slot never filled pastes nothing over the selection and says so.
    vb.selection = "Call Tally";
    // The answer is queued before the click, because the message box opens and is answered within
    // the click.
    platform::dialogs::Script().answer(platform::dialogs::vbOK);
    testsupport::Click(&form->pbPaste[1]);
    EXPECT_EQ(vb.pasted, (std::vector<std::string>{"one"}));
    EXPECT_EQ(vb.selection, "Call Tally");
    EXPECT_EQ(platform::clipboard::GetText(), "one");
    ASSERT_EQ(platform::dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(platform::dialogs::Script().asked()[0].text,
              "Clipboard # 2 is empty: there is nothing to paste.");
    EXPECT_EQ(platform::dialogs::Script().asked()[0].title, "Nothing Pasted");
    EXPECT_EQ(platform::dialogs::Script().asked()[0].flags, platform::dialogs::vbExclamation);
}

TEST_F(MultiClipsTest, EditKeepsTheSlotUnlessSaved) {
    editor::ClipSlot(1) = "old";
    auto edit = [&](bool save) {
        // The work is arranged before the click on pbEdit, since that click does not return until
        // the modal window has gone.
        testsupport::WorkWhenShown<editor::frmEditClip>(
            editor::LoadedEditClip, [save](editor::frmEditClip& e) {
                EXPECT_EQ(e.Caption(), "Edit Mendwright Clipboard #2");
                EXPECT_EQ(e.Text1->Text(), "old");
                e.Text1->SetText("new");
                if (save) {
                    testsupport::Click(e.pbSave);
                } else {
                    // The typed "new" is dropped here, as the kept text was set to "old" before
                    // the window opened.
                    testsupport::CloseBox(&e);
                }
            });
        testsupport::Click(&form->pbEdit[1]);
    };
    // The unsaved run goes first: it must leave "old" in the slot, which the second run expects to
    // find in the text box.
    edit(false);
    EXPECT_EQ(editor::ClipSlot(1), "old");
    edit(true);
    EXPECT_EQ(editor::ClipSlot(1), "new");
}

// Two clicks go there and back, and each time the window's real state and the caption must agree.
// The caption names what the next click will do.
TEST_F(MultiClipsTest, StayOnTopToggles) {
    testsupport::Click(form->pbStayOnTop);
    EXPECT_TRUE(platform::windows::IsTopmost(form->hWnd()));
    EXPECT_EQ(form->pbStayOnTop->Caption(), "Set Not On Top");
    testsupport::Click(form->pbStayOnTop);
    EXPECT_FALSE(platform::windows::IsTopmost(form->hWnd()));
    EXPECT_EQ(form->pbStayOnTop->Caption(), "Set Stay On Top");
}

} // namespace
