#include "designers/msgboxdesigner.h"

#include "core/loadedforms.h"
#include "core/toolregistry.h"
#include "designers/designerstate.h"
#include "designers/inputboxdesigner.h"
#include "designers/registertools.h"
#include "platform/dialogs.h"
#include "testsupport/designertest.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;
using designers::test::PreviewOf;

class MsgBoxDesignerTest : public ::testing::Test {
protected:
    // The script is cleared first because it is shared between tests, and the tools must be
    // registered before RunTool can find them by name.
    MsgBoxDesignerTest() {
        dialogs::Script().clear();
        designers::RegisterTools();
        core::RunTool("frmMsgBox");
        box = &*designers::MsgBoxDesigner();
    }
    // Both designers are unloaded, as some tests open the input box designer too, and only then
    // are the unloaded forms freed.
    ~MsgBoxDesignerTest() override {
        designers::MsgBoxDesigner().Unload();
        designers::InputBoxDesigner().Unload();
        td::FreeUnloaded();
    }
    void Click(const char* name) { td::Click(td::Find(box, name)); }
    // The type number of the generated statement.
    std::string TypeNumber() {
        const std::string code = PreviewOf(box->pbShowCode);
        const std::size_t at = code.find("MsgBox sMsg, ");
        if (at == std::string::npos) {
            return code;
        }
        // 13 is the length of "MsgBox sMsg, ", so "MsgBox sMsg, 292, ..." yields "292". The
        // function form has a parenthesis after MsgBox and is not found; the whole code is
        // returned then and appears in the failure message.
        const std::size_t from = at + 13;
        return code.substr(from, code.find(',', from) - from);
    }

    // Points into a form that the FormRef manages, so it has to be fetched again after each unload
    // and reopening.
    designers::frmMsgBox* box = nullptr;
};

TEST_F(MsgBoxDesignerTest, OpensInItsStartState) {
    EXPECT_EQ(box->Caption(), "Mendwright MsgBox Designer");
    EXPECT_TRUE(core::IsFormLoaded("frmMsgBox"));
    EXPECT_TRUE(box->rbMsgboxStatement->Value());
    EXPECT_TRUE(box->rbOk->Value());
    EXPECT_TRUE(box->rbButton1->Value());
    // All default buttons start enabled although Ok is selected, since EnableDefaultButtons runs
    // only on a click on a button set.
    EXPECT_TRUE(box->rbButton3->Enabled());
    EXPECT_EQ(PreviewOf(box->pbShowCode), "Dim sMsg as string\r\n"
                                          "sMsg = \"Type lines and press Enter for Multiline\"\r\n"
                                          "MsgBox sMsg, 16, \"MsgBox Caption\"\r\n\r\n");
    // Previewing also leaves the code in the shared state; 18 is the length of the compared text.
    EXPECT_EQ(designers::modDesigners().gGeneratedCode.substr(0, 18), "Dim sMsg as string");
    // A second window is opened to show that CloseLoadedForms reaches each form that entered
    // itself at load.
    core::RunTool("frmInputBox");
    core::CloseLoadedForms();
    EXPECT_FALSE(designers::MsgBoxDesigner().IsLoaded());
    EXPECT_FALSE(designers::InputBoxDesigner().IsLoaded());
    EXPECT_FALSE(core::IsFormLoaded("frmMsgBox"));
}

TEST_F(MsgBoxDesignerTest, ClicksSetTheTypeNumber) {
    struct Case {
        std::vector<const char*> clicks;
        const char* number;
    };
    const std::vector<Case> cases = {
        {{"rbYesNo", "rbButton2", "pbQuestion"}, "292"},
        {{"pbInfo", "chkSystemModal"}, "4096"},
        {{"rbRetryCancel", "chkSystemModal", "pbExclamation"}, "4101"},
        {{"pbInfo", "chkSystemModal", "chkSystemModal"}, "64"}, // the icon chosen
        {{"chkSystemModal", "pbQuestion", "chkSystemModal"}, "32"},
        {{"chkSystemModal", "chkSystemModal"}, "16"},
        {{"rbAbortRetryIgnore", "rbButton3", "pbExclamation"}, "562"},
    };
    for (const Case& c : cases) {
        designers::MsgBoxDesigner().Unload();
        td::FreeUnloaded();
        core::RunTool("frmMsgBox");
        box = &*designers::MsgBoxDesigner();
        for (const char* name : c.clicks) {
            Click(name);
        }
        EXPECT_EQ(TypeNumber(), c.number) << c.clicks[0];
    }
}

TEST_F(MsgBoxDesignerTest, ALongTitleGivesLinesTheLanguageLoads) {
    std::string title;
    while (title.size() < 1100) {
        title += "Monthly statement of account ";
    }
    box->txtTitle->SetText(title);
    const std::string code = PreviewOf(box->pbShowCode);
    EXPECT_NE(code.find("\" & _\r\n\""), std::string::npos) << code;
    for (std::size_t start = 0, end; (end = code.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        EXPECT_LE(end - start, 1023u);
    }
}

TEST_F(MsgBoxDesignerTest, ButtonSetsEnableTheDefaultButtons) {
    Click("rbAbortRetryIgnore");
    Click("rbButton3");
    // Going from three buttons to two disables Button 3 while it is selected, so the choice has to
    // move to Button 1.
    Click("rbOkcancel");
    EXPECT_TRUE(box->rbButton1->Value());
    EXPECT_TRUE(box->rbButton2->Enabled());
    EXPECT_FALSE(box->rbButton3->Enabled());
    Click("rbOk");
    EXPECT_FALSE(box->rbButton2->Enabled());
    Click("rbYesNoCancel");
    EXPECT_TRUE(box->rbButton2->Enabled());
    EXPECT_TRUE(box->rbButton3->Enabled());
}

TEST_F(MsgBoxDesignerTest, FunctionThenStatementDropsTheAnswerLines) {
    Click("rbYesNo");
    Click("rbMsgboxFunction");
    const std::string function = PreviewOf(box->pbShowCode);
    EXPECT_NE(function.find("Dim iRV as integer\r\n"), std::string::npos);
    EXPECT_NE(function.find("If iRV = 6 Then"), std::string::npos);
    // Going back must leave no trace of the answer variable, as the code is rebuilt from the
    // fields and not edited.
    Click("rbMsgboxStatement");
    const std::string statement = PreviewOf(box->pbShowCode);
    EXPECT_EQ(statement.find("iRV"), std::string::npos) << statement;
}

TEST_F(MsgBoxDesignerTest, TestShowsTheUntrimmedTitleAndJoinedLines) {
    box->txtTitle->SetText("  Hi  ");
    box->txtMessage->SetText("one\r\ntwo\r\n");
    dialogs::Script().answer(dialogs::vbOK);
    Click("pbTest");
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "  Hi  ");
    EXPECT_EQ(dialogs::Script().asked()[0].text, "one\r\ntwo");
    EXPECT_EQ(dialogs::Script().asked()[0].flags, 16);
    // The same title is trimmed in the generated code, unlike in the test box above.
    EXPECT_NE(PreviewOf(box->pbShowCode).find("\"Hi\""), std::string::npos);
}

TEST_F(MsgBoxDesignerTest, EnterInTheTitleIsDroppedAndFocusSelectsTheText) {
    box->Show();
    td::Focus(box->txtTitle);
    EXPECT_EQ(box->txtTitle->SelLength(), std::string("MsgBox Caption").size());
    // Focus has selected the whole text, so a line break that got through would replace the title,
    // not just extend it.
    td::Key(box->txtTitle, Qt::Key_Return);
    EXPECT_EQ(box->txtTitle->Text(), "MsgBox Caption");
}

TEST_F(MsgBoxDesignerTest, InputBoxDesignerGeneratesAndTests) {
    core::RunTool("frmInputBox");
    designers::frmInputBox& input = *designers::InputBoxDesigner();
    EXPECT_EQ(input.Caption(), "Mendwright Input Box Designer");
    EXPECT_TRUE(core::IsFormLoaded("frmInputBox"));
    EXPECT_EQ(PreviewOf(input.pbShowCode),
              "Dim sRV As String\r\n\r\n"
              "sRV = InputBox(\"Your message should be entered here.\" & Chr$(13) & Chr$(10), "
              "\"Window Caption\", \"Default Input Text\")\r\n");
    input.txtWindowCaption->SetText(" Name ");
    dialogs::Script().input("typed");
    td::Click(input.pbTest);
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    // The input box test passes the caption with its blanks, just as the message box test does
    // with its title.
    EXPECT_EQ(dialogs::Script().asked()[0].title, " Name ");
    td::Click(input.pbCancel);
    EXPECT_FALSE(core::IsFormLoaded("frmInputBox"));
}

} // namespace
