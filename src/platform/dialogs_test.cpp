#include "platform/dialogs.h"

#include "platform/fs.h"
#include "testsupport/temp_root.h"
#include "testsupport/vberror.h"
#include "vbrt/error.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace dialogs = platform::dialogs;
using dialogs::Script;

namespace {

using testsupport::ErrorOf;

// Runs the real Qt dialog that f shows: act gets it once it is up.
template <class Dialog>
void withRealDialog(const std::function<void(Dialog*)>& act, const std::function<void()>& f) {
    auto onUnexpected = [](const std::string& m) { ADD_FAILURE() << m; };
    dialogs::UseScript(nullptr);
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        act(dlg);
        acted = true;
    });
    f();
    dialogs::UseScript(onUnexpected);
    EXPECT_TRUE(acted);
}

} // namespace

TEST(MsgBox, ButtonSetsOfTheFlags) {
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {1}},           {1, {1, 2}},      {2, {3, 4, 5}}, {3 + 32 + 256, {6, 7, 2}},
        {4 + 4096, {6, 7}}, {5 + 48, {4, 2}},
    };
    for (const auto& [flags, buttons] : cases) {
        EXPECT_EQ(dialogs::Buttons(flags), buttons) << flags;
    }
    EXPECT_EQ(ErrorOf([] { dialogs::MsgBox("x", 6); }), 5);
}

TEST(MsgBox, ScriptAnswersAndRecordsEveryBox) {
    Script().answer(dialogs::vbNo).answer(dialogs::vbOK).cancel();
    EXPECT_EQ(dialogs::MsgBox("Save?", dialogs::vbYesNo + dialogs::vbQuestion, "Save"),
              dialogs::vbNo);
    EXPECT_EQ(dialogs::MsgBox("Done."), dialogs::vbOK);
    EXPECT_EQ(dialogs::MsgBox("Go on?", dialogs::vbYesNoCancel), dialogs::vbCancel);
    EXPECT_EQ(Script().pending(), 0u);

    const auto& asked = Script().asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, dialogs::Kind::MsgBox);
    EXPECT_EQ(asked[0].title, "Save");
    EXPECT_EQ(asked[0].flags, 36);
    EXPECT_EQ(asked[0].text, "Save?");
    EXPECT_EQ(asked[1].title, "Mendwright");
}

TEST(MsgBox, UnexpectedOrImpossibleAnswersFailTheTestWithoutBlocking) {
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = dialogs::MsgBox("Sure?", dialogs::vbYesNo, "Delete"),
                            "Unexpected message box \"Delete\": Sure?");
    EXPECT_EQ(answer, dialogs::vbNo);

    Script().answer(dialogs::vbYes);
    EXPECT_NONFATAL_FAILURE(answer = dialogs::MsgBox("Note"), "Answer 6 is no button");
    EXPECT_EQ(answer, dialogs::vbOK);

    Script().input("text");
    EXPECT_NONFATAL_FAILURE(dialogs::MsgBox("Note"), "another kind");
    EXPECT_EQ(Script().pending(), 0u);
}

TEST(MsgBox, RealBoxHonoursTheDefaultButtonAndTitle) {
    int answer = 0;
    withRealDialog<QMessageBox>(
        [](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), "Mendwright");
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            ASSERT_NE(box->defaultButton(), nullptr);
            box->defaultButton()->click();
        },
        [&] { answer = dialogs::MsgBox("Go?", 3 + 16 + 256); });
    EXPECT_EQ(answer, dialogs::vbNo);
}

TEST(InputBox, TextOrEmptyOnCancel) {
    Script().input("Form2").cancel();
    EXPECT_EQ(dialogs::InputBox("Name?", "", "Form1"), "Form2");
    EXPECT_EQ(dialogs::InputBox("Name?", "New Form"), "");
    ASSERT_EQ(Script().asked().size(), 2u);
    EXPECT_EQ(Script().asked()[0].title, "Mendwright");
    EXPECT_EQ(Script().asked()[1].kind, dialogs::Kind::InputBox);
}

TEST(CommonDialog, ActionsSetThePropertiesOnlyWhenConfirmed) {
    dialogs::CommonDialog cd;
    cd.DialogTitle = "Select Current Project Name";
    cd.Filter = "Project (*.MAK;*.VBP)|*.mak;*.vbp";
    Script().file("C:\\PROJ\\A.VBP").cancel().color(0x0000FF).font({"Courier New", 12, true});
    EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kOpen));
    EXPECT_EQ(cd.FileName, "C:\\PROJ\\A.VBP");
    EXPECT_FALSE(cd.Cancelled());

    cd.DialogTitle = "";
    EXPECT_FALSE(cd.Action(dialogs::CommonDialog::kSave));
    EXPECT_TRUE(cd.Cancelled());
    EXPECT_EQ(cd.FileName, "C:\\PROJ\\A.VBP");

    EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kColor));
    EXPECT_EQ(cd.Color, 0x0000FFu);

    cd.Flags = dialogs::cdlCFScreenFonts;
    EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kFont));
    EXPECT_EQ(cd.FontName, "Courier New");
    EXPECT_EQ(cd.FontSize, 12);
    EXPECT_TRUE(cd.FontBold);
    EXPECT_FALSE(cd.FontItalic);

    const auto& asked = Script().asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].kind, dialogs::Kind::Open);
    EXPECT_EQ(asked[0].title, "Select Current Project Name");
    EXPECT_EQ(asked[0].text, "Project (*.MAK;*.VBP)|*.mak;*.vbp");
    EXPECT_EQ(asked[1].title, "Save As");
    EXPECT_EQ(asked[3].flags, 1);
}

TEST(CommonDialog, CancelErrorAndRefusedActions) {
    dialogs::CommonDialog cd;
    cd.CancelError = true;
    cd.Copies = 2;
    Script().cancel().printer(3);
    EXPECT_EQ(ErrorOf([&] { cd.Action(dialogs::CommonDialog::kPrinter); }), 32755);
    EXPECT_EQ(cd.Copies, 2);
    cd.Action(dialogs::CommonDialog::kPrinter);
    EXPECT_EQ(cd.Copies, 3);

    // No font list asked for: the dialog does not open.
    EXPECT_EQ(ErrorOf([&] { cd.Action(dialogs::CommonDialog::kFont); }), 24574);
    EXPECT_EQ(ErrorOf([&] { cd.Action(7); }), 380);
    ASSERT_EQ(Script().asked().size(), 2u);
    EXPECT_EQ(Script().asked()[0].kind, dialogs::Kind::Printer);
    EXPECT_EQ(Script().asked()[1].kind, dialogs::Kind::Printer);
}

TEST(CommonDialog, RealFileDialogShowsAndReturnsWindowsPaths) {
    testsupport::TempRoot disk;
    platform::fs::MkDir("C:\\PROJ");

    dialogs::CommonDialog cd;
    cd.FileName = "C:\\PROJ\\Form1.frm";
    cd.Filter = "Forms (*.frm)|*.frm|All Files (*.*)|*.*";
    cd.FilterIndex = 2;
    withRealDialog<QFileDialog>(
        [&](QFileDialog* dlg) {
            EXPECT_EQ(QDir(dlg->directory()).canonicalPath(),
                      QDir(QString::fromStdString(disk.native("C:\\PROJ"))).canonicalPath());
            EXPECT_EQ(dlg->nameFilters(), QStringList({"Forms (*.frm)", "All Files (*.*)"}));
            EXPECT_EQ(dlg->selectedNameFilter(), "All Files (*.*)");
            static_cast<QDialog*>(dlg)->accept();
        },
        [&] { EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kSave)); });
    EXPECT_EQ(cd.FileName, "C:\\PROJ\\Form1.frm");
    EXPECT_EQ(cd.FilterIndex, 2);
}
