// The designers end to end: the environment with the sample project, the menu line, the
// designer, Paint It, the code read back from the code window.
#include "designers/designerpattern.h"

#include "core/mainstate.h"
#include "core/menucommands.h"
#include "core/settings.h"
#include "designers/cmddesigner.h"
#include "designers/designerstate.h"
#include "designers/inputboxdesigner.h"
#include "designers/msgboxdesigner.h"
#include "designers/registertools.h"
#include "ide/ui/instance.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "testsupport/addinfixture.h"
#include "testsupport/designertest.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;

// Runs each test against an open sample project with the add-in connected and its tools
// registered. The caret is put just before a known line of CenterOnScreen, so a test can tell
// pasted code by its place in front of "    frm.Left". Shown() gives the code window's text for
// these comparisons.
class PaintItTest : public core::test::AddInTest {
protected:
    void SetUp() override {
        PrepareSample();
        core::SettingsState& s = core::Settings();
        // In SendKeys notation the percent sign is Alt, so this is Alt+E followed by P.
        s.gKeyPaste = "%EP";
        dialogs::Script().clear();
        // A failed ASSERT inside OpenSample only leaves that function; this wrapper makes SetUp
        // stop too.
        ASSERT_NO_FATAL_FAILURE(OpenSample());
        ConnectAddIn();
        designers::RegisterTools();
        // The caret at the start of CenterOnScreen's first line.
        ide->Model().ShowCode(module, "CenterOnScreen");
        const std::size_t at = Shown().find("    frm.Left");
        ASSERT_NE(at, std::string::npos);
        // Start and end are equal, so this is a bare caret and the paste replaces nothing.
        ide->Model().SetSelection(module, at, at);
    }
    // A test that stops early can leave a designer open, so they are unloaded here before the
    // environment closes.
    void TearDown() override {
        designers::MsgBoxDesigner().Unload();
        designers::InputBoxDesigner().Unload();
        designers::CMDDesigner().Unload();
        CloseEnvironment();
    }
};

// Follows the whole path: the menu line opens the designer, Paint It closes it, and the code lands
// at the caret.
TEST_F(PaintItTest, MenuLineOpensTheDesignerAndPaintItPastesAtTheCaret) {
    core::MsgBoxObj().AfterClick();
    designers::frmMsgBox* box = designers::MsgBoxDesigner().IfLoaded();
    // IfLoaded gives a null pointer when the menu line did not open the form.
    ASSERT_TRUE(box);
    EXPECT_FALSE(core::modMain().gVBCaption.empty());
    // The line break at the end is left out of the generated message, as the expected code shows.
    box->txtMessage->SetText("Saved.\r\n");
    td::Click(box->pbPaintIt);
    platform::events::DoEvents();
    const std::string code = "Dim sMsg as string\r\n"
                             "sMsg = \"Saved.\"\r\n"
                             "MsgBox sMsg, 16, \"MsgBox Caption\"\r\n\r\n";
    EXPECT_EQ(platform::clipboard::GetText(), code);
    EXPECT_FALSE(designers::MsgBoxDesigner().IsLoaded());
    // Finding the code directly in front of the old line proves both the text and the place of the
    // paste.
    EXPECT_NE(Shown().find(code + "    frm.Left"), std::string::npos) << Shown();
}

TEST_F(PaintItTest, InputBoxAndCommonDialogCodeArePastedAndKept) {
    core::InputBoxObj().AfterClick();
    ASSERT_TRUE(designers::InputBoxDesigner().IfLoaded());
    td::Click(designers::InputBoxDesigner()->pbPaintIt);
    platform::events::DoEvents();
    EXPECT_NE(Shown().find("sRV = InputBox(\"Your message"), std::string::npos) << Shown();
    // The generated text is still in the shared state after the designer has gone; 17 is the
    // length of the expected start.
    EXPECT_EQ(designers::modDesigners().gGeneratedCode.substr(0, 17), "Dim sRV As String");

    core::CommonDialogObj().AfterClick();
    ASSERT_TRUE(designers::CMDDesigner().IfLoaded());
    td::Click(designers::CMDDesigner()->rbColor);
    td::Click(designers::CMDDesigner()->pbPaintIt);
    platform::events::DoEvents();
    // No colour flag is selected, so the Action line follows the title directly with no Flags line
    // between them.
    EXPECT_NE(Shown().find("Me.CommonDialog1.DialogTitle = \"Color\"\r\n"
                           "Me.CommonDialog1.Action = 3\r\n"),
              std::string::npos)
        << Shown();
}

TEST_F(PaintItTest, ThePreviewShowsWhatIsPasted) {
    core::InputBoxObj().AfterClick();
    designers::frmInputBox* input = designers::InputBoxDesigner().IfLoaded();
    ASSERT_TRUE(input);
    // Holds both characters that need care in a Basic string: quotes come out doubled, and the
    // line break becomes Chr$(13) & Chr$(10) between two literals.
    input->txtPromptText->SetText("Type the \"Customer\" name\r\nas on the invoice:");
    input->txtDefaultInputText->SetText("Smith & Sons");
    // The preview is read first because Paint It unloads the form that input points to.
    const std::string preview = designers::test::PreviewOf(input->pbShowCode);
    td::Click(input->pbPaintIt);
    platform::events::DoEvents();
    const std::string pasted = platform::clipboard::GetText();
    EXPECT_EQ(preview, pasted);
    EXPECT_EQ(pasted, "Dim sRV As String\r\n\r\n"
                      "sRV = InputBox(\"Type the \"\"Customer\"\" name\" & Chr$(13) & Chr$(10) & "
                      "\"as on the invoice:\", \"Window Caption\", \"Smith & Sons\")\r\n");
    EXPECT_NE(Shown().find(pasted + "    frm.Left"), std::string::npos) << Shown();
}

TEST_F(PaintItTest, NoEnvironmentWindowSendsNoKeys) {
    core::MsgBoxObj().AfterClick();
    ASSERT_TRUE(designers::MsgBoxDesigner().IfLoaded());
    // No window has this caption, so activating the environment fails after the code is already on
    // the clipboard.
    core::modMain().gVBCaption = "No Such Window";
    const std::string before = Shown();
    // The error report is a message box, so its answer must be queued before the click.
    dialogs::Script().answer(dialogs::vbOK);
    td::Click(designers::MsgBoxDesigner()->pbPaintIt);
    platform::events::DoEvents();
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(platform::clipboard::GetText().substr(0, 18), "Dim sMsg as string");
    // Exactly one message box appeared, the error report itself.
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Mendwright: System Error");
    EXPECT_EQ(dialogs::Script().asked()[0].text,
              "The Following Error \"5: Invalid procedure call\"\n\r"
              "Occured in Function/Sub \"PaintCode\"");
}

} // namespace
