/*
 * Drives the bookmark window through its buttons, against a fake code window and scripted dialogs,
 * and checks the list, the text kept in gBookmarks and the keys sent. Each test starts from two
 * kept bookmarks, which are set before the window is created and shown because the list is filled
 * from them by then. A dialog that a test has not scripted is reported as a failure.
 */
#include "editor/bookmark.h"

#include "core/mainstate.h"
#include "platform/dialogs.h"
#include "platform/forms/listbox.h"
#include "platform/forms/sscommand.h"
#include "testsupport/fakecodewindow.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;

class BookMarkTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << "unexpected: " << m; });
        core::modMain().gBookmarks = "  Sub A()  \r\nx = 1\r\n";
        form = &editor::BookMarks();
        form->Show();
    }
    void TearDown() override {
        // Some tests end with the window already closed by a button, so form is used here only
        // while the window is still loaded.
        if (editor::LoadedBookMarks()) {
            form->Unload();
        }
        testsupport::FreeUnloaded();
    }
    editor::test::FakeCodeWindow vb;
    editor::frmBookMark* form = nullptr;
};

TEST_F(BookMarkTest, OpensBottomRightWithTheKeptListAndKeepsItTrimmed) {
    const auto& screen = platform::windows::Screen();
    EXPECT_EQ(form->Left(), screen.Width() - form->Width());
    EXPECT_EQ(form->Top(), screen.Height() - form->Height());
    ASSERT_EQ(form->lbBookmarks->ListCount(), 2);
    // The list shows the kept text with its spaces; the trimming appears in gBookmarks once the
    // window is closed.
    EXPECT_EQ(form->lbBookmarks->List(0), "  Sub A()  ");
    testsupport::Click(form->pbClose);
    EXPECT_EQ(core::modMain().gBookmarks, "Sub A()\r\nx = 1\r\n");
}

TEST_F(BookMarkTest, SaveTakesTheFirstLineOfTheSelection) {
    vb.selection = "  Private Sub Go(a)\r\n  b = 1\r\n";
    testsupport::Click(form->pbSaveBookmark);
    ASSERT_EQ(form->lbBookmarks->ListCount(), 3);
    EXPECT_EQ(form->lbBookmarks->List(2), "Private Sub Go(a)");

    // A selection of spaces gives no bookmark: a message appears, and the window is gone after it.
    vb.selection = "   ";
    dialogs::Script().answer(dialogs::vbOK);
    testsupport::Click(form->pbSaveBookmark);
    EXPECT_EQ(dialogs::Script().asked().back().title, "No Bookmark Saved");
    EXPECT_EQ(editor::LoadedBookMarks(), nullptr);
}

TEST_F(BookMarkTest, GotoSendsTheFindKeysWithTheTextBraced) {
    dialogs::Script().answer(dialogs::vbOK);
    testsupport::Click(form->pbGotoBookmark);
    EXPECT_EQ(dialogs::Script().asked().back().text, "Select a Bookmark to Go To!");

    // The new item follows the two kept ones, so its index is 2. Its parentheses are codes in the
    // key notation and are sent as {(} and {)}.
    form->lbBookmarks->AddItem("Form_Load(x)");
    form->lbBookmarks->SetListIndex(2);
    testsupport::Click(form->pbGotoBookmark);
    EXPECT_EQ(editor::LoadedBookMarks(), nullptr);
    EXPECT_EQ(vb.strokes, platform::keys::Parse("{F7}^{HOME}^FForm_Load{(}x{)}{TAB}C{ENTER}{ESC}"));
}

TEST_F(BookMarkTest, DeleteAndClear) {
    form->lbBookmarks->SetListIndex(0);
    testsupport::Click(form->pbDeleteBookmark);
    EXPECT_EQ(form->lbBookmarks->ListCount(), 1);
    testsupport::Click(form->pbDeleteBookmark); // none selected: nothing happens
    EXPECT_EQ(form->lbBookmarks->ListCount(), 1);
    testsupport::Click(form->pbClear);
    EXPECT_EQ(core::modMain().gBookmarks, "");
}

} // namespace
