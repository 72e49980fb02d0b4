#include "xbase/convertproc.h"

#include "core/settings.h"
#include "core/toolregistry.h"
#include "editor/edit32.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/forms/menu.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/sscommand.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "xbase/registertools.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;

class ConvertProcTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << "unexpected: " << m; });
        // The keys and the tool registration are in place before the editor is created and shown;
        // focus then goes to the edit box so that the sent keys land there.
        core::Settings().gKeyPaste = "%EP";
        xbase::RegisterTools();
        ed = &editor::Editor();
        ed->Show();
        testsupport::Focus(ed->txtEdit);
    }
    void TearDown() override {
        dialogs::Script().clear();
        if (editor::LoadedEditor()) {
            if (ed->TextChanged()) {
                // The answer has to be queued before Unload, because closing a changed text asks
                // whether to save it.
                dialogs::Script().answer(dialogs::vbNo); // the converted text is not kept
            }
            ed->Unload();
        }
        testsupport::FreeUnloaded();
    }
    void Select(const std::string& text, size_t start, size_t length) {
        ed->txtEdit->SetText(text);
        ed->txtEdit->SetSelStart(start);
        ed->txtEdit->SetSelLength(length);
    }
    editor::frmEdit32* ed = nullptr;
};

TEST_F(ConvertProcTest, ButtonAndMenuReplaceTheSelection) {
    // "keep" and its line end fill positions 0 to 5, so the selection starts at 6; its 18
    // characters are the two lines with their line ends, 11 + 7.
    Select("keep\r\nIF a == b\r\nENDIF\r\nrest", 6, 18);
    testsupport::Click(ed->Command3D2);
    EXPECT_EQ(ed->txtEdit->Text(), "keep\r\nIf a = b Then\r\nEnd If\r\nrest");
    EXPECT_TRUE(ed->TextChanged()); // so closing asks to save
    EXPECT_EQ(platform::clipboard::GetText(), "If a = b Then\r\nEnd If\r\n");

    Select("x = 1 && the first value", 0, 24);
    platform::forms::Menu* convert = ed->MenuLine("mnuOptionsConvert");
    ASSERT_NE(convert, nullptr);
    convert->Action()->trigger();
    EXPECT_EQ(ed->txtEdit->Text(), "'  the first value\r\nx = 1\r\n");
}

TEST_F(ConvertProcTest, EmptySelectionPastesEmptyText) {
    Select("abc", 1, 0);
    // The old content makes the check meaningful: "" can then only come from the conversion having
    // written its empty result.
    platform::clipboard::SetText("old");
    EXPECT_TRUE(core::RunTool("ConvertXBaseProc"));
    EXPECT_EQ(platform::clipboard::GetText(), "");
    EXPECT_EQ(ed->txtEdit->Text(), "abc");
}

TEST_F(ConvertProcTest, LargeSelectionConverts) {
    std::string program = "keep\r\n", converted = "keep\r\n";
    for (int i = 0; i < 2000; ++i) {
        program += "nTop++ ; nBottom--\r\n";
        converted += "Inc nTop\r\nDec nBottom\r\n";
    }
    ASSERT_GT(program.size(), 40000u);
    Select(program + "rest", 6, program.size() - 6);
    testsupport::Click(ed->Command3D2);
    EXPECT_EQ(ed->txtEdit->Text(), converted + "rest");
}

} // namespace
