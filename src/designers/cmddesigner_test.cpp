/*
 * Drives the Common Dialog designer through its own controls and checks the code it previews and
 * the values its Test button puts on CommonDialog1. The fixture supplies a loaded form and an
 * empty dialog script. A test picks a type, selects flag rows, then compares the previewed Flags
 * line with the Flags value left by a scripted, cancelled dialog, so that text and value are held
 * to agree.
 */
#include "designers/cmddesigner.h"

#include "core/loadedforms.h"
#include "platform/dialogs.h"
#include "testsupport/designertest.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;
using designers::test::PreviewOf;

class CMDDesignerTest : public ::testing::Test {
protected:
    // Dereferencing the reference brings the form up, so d points to a loaded designer. Clearing
    // the script keeps answers and records of an earlier test out of this one.
    CMDDesignerTest() : d(&*designers::CMDDesigner()) { dialogs::Script().clear(); }
    ~CMDDesignerTest() override {
        designers::CMDDesigner().Unload();
        td::FreeUnloaded();
    }
    // Adds the row with exactly this text to the selection; rows selected before stay selected. A
    // missing row fails the test but does not end it.
    void Select(const std::string& item) {
        for (int i = 0; i < d->lbFlagList->ListCount(); ++i) {
            if (d->lbFlagList->List(i) == item) {
                d->lbFlagList->SetSelected(i, true);
                return;
            }
        }
        ADD_FAILURE() << item;
    }
    designers::frmCMDDesigner* d;
};

TEST_F(CMDDesignerTest, StartsWithOpenFileChosen) {
    EXPECT_EQ(d->Caption(), "Mendwright Common Dialog Designer");
    EXPECT_TRUE(core::IsFormLoaded("frmCMDDesigner"));
    EXPECT_EQ(d->cbFilter->ListCount(), 10);
    EXPECT_EQ(d->cbFilter->Text(), "");
    EXPECT_EQ(d->lbFlagList->ListCount(), 13);
    EXPECT_EQ(PreviewOf(d->pbShowCode), "Dim strFileName As String\r\n"
                                        "Me.CommonDialog1.DialogTitle = \"Open File\"\r\n"
                                        "Me.CommonDialog1.Filename = \"\"\r\n"
                                        "Me.CommonDialog1.Filter = \"\"\r\n"
                                        "Me.CommonDialog1.Action = 1\r\n"
                                        "' If the user Canceled, Filename = \"\"\r\n"
                                        "strFileName = Me.CommonDialog1.Filename\r\n");
}

TEST_F(CMDDesignerTest, TypeOptionsSetTheLookAndEmptyTheFlags) {
    Select("OFN_READONLY = &H1&");
    td::Click(d->rbHelp);
    // In a label caption a doubled ampersand shows as one, because a single one marks an access
    // key.
    EXPECT_EQ(d->lblDialogCaption->Caption(), "Help File Path && FileName");
    EXPECT_EQ(d->txtTitle->Text(), "c:\\MyAppDir\\MyApp.hlp");
    EXPECT_FALSE(d->cbFilter->Enabled());
    EXPECT_EQ(d->lbFlagList->ListCount(), 12);
    // The 13 file rows were replaced by 12 help rows, so the row selected above is gone.
    EXPECT_EQ(d->lbFlagList->SelCount(), 0);
    EXPECT_EQ(PreviewOf(d->pbShowCode),
              "App.HelpFile = \"c:\\MyAppDir\\MyApp.hlp\"\r\nMe.CommonDialog1.Action = 6\r\n");
    td::Click(d->rbSaveAs);
    EXPECT_TRUE(d->cbFilter->Enabled());
    EXPECT_EQ(d->txtTitle->Text(), "Save As");
}

TEST_F(CMDDesignerTest, FontFlagsJoinInCodeAndTestUsesTheirValue) {
    td::Click(d->rbFont);
    dialogs::Script().cancel();
    td::Click(d->pbTest);
    // With no row selected the font dialog falls back to &H1& Or &H2&, which is 3.
    EXPECT_EQ(d->CommonDialog1->Flags, 3);
    // Selected in reverse on purpose of the check below: the code lists constants in list order,
    // &H1& before &H3&.
    Select("CF_BOTH = &H3&");
    Select("CF_SCREENFONTS = &H1&");
    EXPECT_NE(PreviewOf(d->pbShowCode).find("Me.CommonDialog1.Flags = &H1& Or &H3&\r\n"),
              std::string::npos);
    dialogs::Script().cancel();
    td::Click(d->pbTest);
    EXPECT_EQ(d->CommonDialog1->Flags, 3); // what the code's &H1& Or &H3& sets
    Select("CF_EFFECTS = &H100&");
    EXPECT_NE(PreviewOf(d->pbShowCode).find("Me.CommonDialog1.Flags = &H1& Or &H3& Or &H100&\r\n"),
              std::string::npos);
    dialogs::Script().cancel();
    td::Click(d->pbTest);
    // 1 Or 3 Or 0x100 is 0x103.
    EXPECT_EQ(d->CommonDialog1->Flags, 0x103); // not the 3 of no flags chosen
    ASSERT_FALSE(dialogs::Script().asked().empty());
    EXPECT_EQ(dialogs::Script().asked().back().kind, dialogs::Kind::Font);
    EXPECT_EQ(dialogs::Script().asked().back().title, "Font");
}

TEST_F(CMDDesignerTest, PrinterWithAllPagesWritesTheZeroFlag) {
    td::Click(d->rbPrinter);
    Select("PD_ALLPAGES = &H0&");
    // The chosen constant is zero, yet its text is not empty, so the Flags line is still written.
    EXPECT_NE(PreviewOf(d->pbShowCode).find("Me.CommonDialog1.Flags = &H0&\r\n"),
              std::string::npos);
    dialogs::Script().cancel();
    td::Click(d->pbTest);
    EXPECT_EQ(d->CommonDialog1->Flags, 0);
    EXPECT_EQ(d->CommonDialog1->Max, 32767);
    td::Click(d->pbExit);
    EXPECT_FALSE(core::IsFormLoaded("frmCMDDesigner"));
}

} // namespace
