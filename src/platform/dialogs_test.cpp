/*
 * Checks message boxes, input boxes and the common dialog both through scripted answers and
 * through real Qt windows. A scripted test queues its answers, makes the calls in the same order
 * and then reads the record of what was asked. A real dialog blocks its caller until it closes, so
 * the code that drives it is scheduled beforehand and runs inside the dialog's own event loop. The
 * script and the folder for file dialogs are shared state: one call's answer or chosen file
 * affects the calls after it.
 */
#include "platform/dialogs.h"

#include "platform/fs.h"
#include "platform/windows.h"
#include "testsupport/filedialogdriver.h"
#include "testsupport/temp_root.h"
#include "testsupport/vberror.h"
#include "vbrt/error.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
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
    // With a null handler the script is off and f shows a real window. The script has to be
    // switched back on after f, or later scripted calls would open windows and wait for a person.
    dialogs::UseScript(nullptr);
    bool acted = false;
    // The zero-delay timer cannot fire before f enters the modal event loop, and by then the
    // dialog is the active modal widget. act must close the dialog, because f returns only after
    // that.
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
    // Icon, default button and modality bits must not change the button set: 3 + 32 + 256 = 291
    // still gives Yes, No, Cancel (6, 7, 2), and 4 + 4096 still gives Yes, No (6, 7).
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
    // The flags are recorded whole, icon included: vbYesNo 4 + vbQuestion 32 = 36.
    EXPECT_EQ(asked[0].flags, 36);
    EXPECT_EQ(asked[0].text, "Save?");
    EXPECT_EQ(asked[1].title, "Mendwright");
}

TEST(MsgBox, UnexpectedOrImpossibleAnswersFailTheTestWithoutBlocking) {
    int answer = 0;
    // The macro catches the failure that the unexpected-dialog handler raises, so this test passes
    // only if the failure is reported with this text.
    EXPECT_NONFATAL_FAILURE(answer = dialogs::MsgBox("Sure?", dialogs::vbYesNo, "Delete"),
                            "Unexpected message box \"Delete\": Sure?");
    // A Yes/No box has no Cancel button, so a box taken as cancelled answers No (7) here.
    EXPECT_EQ(answer, dialogs::vbNo);

    // Yes (6) is not among the buttons of an OK-only box, whose set is just 1. The call reports
    // the mismatch and falls back to OK.
    Script().answer(dialogs::vbYes);
    EXPECT_NONFATAL_FAILURE(answer = dialogs::MsgBox("Note"), "Answer 6 is no button");
    EXPECT_EQ(answer, dialogs::vbOK);

    Script().input("text");
    EXPECT_NONFATAL_FAILURE(dialogs::MsgBox("Note"), "another kind");
    // An answer of the wrong kind is still taken from the queue, so it cannot slip through to the
    // next dialog.
    EXPECT_EQ(Script().pending(), 0u);
}

TEST(MsgBox, RealBoxHonoursTheDefaultButtonAndTitle) {
    int answer = 0;
    withRealDialog<QMessageBox>(
        [](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), "Mendwright");
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            ASSERT_NE(box->defaultButton(), nullptr);
            // The flags 3 + 16 + 256 ask for Yes, No, Cancel with the critical icon and the second
            // button as default, so clicking the default button must answer No (7).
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
    // The four answers are taken in this order by the open, save, color and font actions below;
    // moving an action means moving its answer too.
    Script().file("C:\\PROJ\\A.VBP").cancel().color(0x0000FF).font({"Courier New", 12, true});
    EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kOpen));
    EXPECT_EQ(cd.FileName, "C:\\PROJ\\A.VBP");
    EXPECT_FALSE(cd.Cancelled());

    // With the title emptied, the save dialog falls back to its own caption, which the record
    // shows below as "Save As".
    cd.DialogTitle = "";
    EXPECT_FALSE(cd.Action(dialogs::CommonDialog::kSave));
    EXPECT_TRUE(cd.Cancelled());
    EXPECT_EQ(cd.FileName, "C:\\PROJ\\A.VBP");

    EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kColor));
    EXPECT_EQ(cd.Color, 0x0000FFu);

    // The font action needs a font list flag; without one it raises error 24574, as the next test
    // shows.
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
    // Action 7 lies past kHelp (6). Neither this call nor the font call before it reaches the
    // record, which therefore holds just the two printer dialogs.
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
    // FilterIndex counts from 1, so 2 selects "All Files (*.*)".
    cd.FilterIndex = 2;
    withRealDialog<QFileDialog>(
        [&](QFileDialog* dlg) {
            EXPECT_EQ(QDir(dlg->directory()).canonicalPath(),
                      QDir(QString::fromStdString(disk.native("C:\\PROJ"))).canonicalPath());
            EXPECT_EQ(dlg->nameFilters(), QStringList({"Forms (*.frm)", "All Files (*.*)"}));
            EXPECT_EQ(dlg->selectedNameFilter(), "All Files (*.*)");
            // QFileDialog declares accept() protected while QDialog has it public, hence the cast;
            // the call is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(dlg)->accept();
        },
        [&] { EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kSave)); });
    EXPECT_EQ(cd.FileName, "C:\\PROJ\\Form1.frm");
    EXPECT_EQ(cd.FilterIndex, 2);
}

// A name or path typed into the name box with the focus there, as a person types it, is the file
// chosen: a drive path, one from the drive's root, one relative to the folder shown, a bare name
// in any letter case; a folder typed is opened. The folder box names the folder as a Windows
// path, and a dialog opens in the folder set for it, then in the folder of the last file chosen.
TEST(CommonDialog, TypedNamesAndPathsAreTheFileChosen) {
    testsupport::TempRoot disk;
    disk.write("C:\\SAMPLE\\modBig.bas", "Attribute VB_Name = \"modBig\"\r\n");
    disk.write("C:\\PROJ\\Forms\\Form1.frm", "VERSION 4.00\r\n");
    disk.write("C:\\PROJ\\Test.vbp", "Form=Forms\\Form1.frm\r\n");
    struct Case {
        std::vector<std::string> typed;
        const char* chosen;
        bool open;
    };
    // The typed entries are entered one after another in the same dialog: "C:\SAMPLE" only opens
    // that folder, then "modbig.bas" picks the file in it. Rows that open an existing file expect
    // the name as spelled on disk, so "test.VBP" gives "Test.vbp". The save rows name files that
    // do not exist yet and keep the typed spelling.
    const Case cases[] = {
        {{"C:\\SAMPLE\\modBig.bas"}, "C:\\SAMPLE\\modBig.bas", true},
        {{"c:\\sample\\MODBIG.BAS"}, "C:\\SAMPLE\\modBig.bas", true},
        {{"\\SAMPLE\\modBig.bas"}, "C:\\SAMPLE\\modBig.bas", true},
        {{"..\\SAMPLE\\modBig.bas"}, "C:\\SAMPLE\\modBig.bas", true},
        {{"Forms\\form1.frm"}, "C:\\PROJ\\Forms\\Form1.frm", true},
        {{"forms/Form1.frm"}, "C:\\PROJ\\Forms\\Form1.frm", true},
        {{"test.VBP"}, "C:\\PROJ\\Test.vbp", true},
        {{"C:\\SAMPLE", "modbig.bas"}, "C:\\SAMPLE\\modBig.bas", true},
        {{"C:\\SAMPLE\\New.bas"}, "C:\\SAMPLE\\New.bas", false},
        {{"Forms\\Form2.frm"}, "C:\\PROJ\\Forms\\Form2.frm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.back());
        // Set again for each case, since the file chosen in the previous one has moved the folder,
        // for example to C:\SAMPLE.
        dialogs::SetFileFolder("C:\\PROJ");
        dialogs::CommonDialog cd;
        cd.Filter = "Modules (*.bas)|*.bas|All Files (*.*)|*.*";
        cd.Flags = c.open ? dialogs::cdlOFNFileMustExist : dialogs::cdlOFNOverwritePrompt;
        testsupport::RealDialogs real;
        // The typing has to be arranged before Action, which does not return until the dialog
        // closes; seen is filled in meanwhile.
        auto seen = testsupport::TypeIntoNextFileDialog(c.typed);
        EXPECT_TRUE(
            cd.Action(c.open ? dialogs::CommonDialog::kOpen : dialogs::CommonDialog::kSave));
        EXPECT_TRUE(seen->focusInNameBox);
        ASSERT_FALSE(seen->folders.empty());
        EXPECT_EQ(seen->folders.front(), "C:\\PROJ");
        EXPECT_EQ(seen->acceptOffered, std::vector<bool>(c.typed.size(), true));
        EXPECT_EQ(cd.FileName, c.chosen);
    }
    // The next dialog opens where the last file was chosen.
    dialogs::CommonDialog cd;
    testsupport::RealDialogs real;
    auto seen = testsupport::TypeIntoNextFileDialog({"New.bas"});
    EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kSave));
    ASSERT_FALSE(seen->folders.empty());
    // The last case chose C:\PROJ\Forms\Form2.frm, and no SetFileFolder call came after it, so
    // this dialog starts in Forms.
    EXPECT_EQ(seen->folders.front(), "C:\\PROJ\\Forms");
    EXPECT_EQ(cd.FileName, "C:\\PROJ\\Forms\\New.bas");
}

// A path on no drive of the program is refused in the dialog, which stays open.
TEST(CommonDialog, ATypedPathOnNoDriveIsRefused) {
    testsupport::TempRoot disk;
    dialogs::SetFileFolder("C:\\");
    dialogs::CommonDialog cd;
    testsupport::RealDialogs real;
    bool warned = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // This must be queued before the Return key is sent: the key press opens the warning box,
        // whose nested event loop runs this callback while keyClick is still waiting. Queued
        // afterwards, nothing would close the box.
        QTimer::singleShot(0, [&, dlg] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            warned = box->text() == "Q:\\X.BAS\nPath not found.\nCheck the path and try again.";
            box->accept();
            EXPECT_TRUE(dlg->isVisible());
            // The file dialog is still open after the refusal, so it has to be cancelled here for
            // Action to return, with false.
            dlg->reject();
        });
        auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
        edit->setText("Q:\\X.BAS");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_FALSE(cd.Action(dialogs::CommonDialog::kOpen));
    EXPECT_TRUE(warned);
}

// The print dialog names its output file as a Windows path, as the file dialogs do.
TEST(CommonDialog, ThePrintDialogShowsAWindowsPath) {
    testsupport::TempRoot disk;
    dialogs::CommonDialog cd;
    withRealDialog<QPrintDialog>(
        [](QPrintDialog* dlg) {
            auto* file = dlg->findChild<QLineEdit*>("filename");
            ASSERT_NE(file, nullptr);
            // A native path set on the field is turned into its Windows form, here on drive Z:, by
            // the time the text is read back.
            file->setText("/tmp/listing.pdf");
            EXPECT_EQ(file->text(), "Z:\\tmp\\listing.pdf");
            dlg->reject();
        },
        [&] { EXPECT_FALSE(cd.Action(dialogs::CommonDialog::kPrinter)); });
}

// While a topmost window of the program is shown, every box and dialog opens topmost too.
TEST(MsgBox, BoxesAndDialogsOpenAboveATopmostWindow) {
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop ? "topmost window" : "no topmost window");
        QWidget tool;
        const platform::windows::Hwnd hwnd = platform::windows::Register(&tool, "ThunderForm");
        tool.show();
        if (onTop) {
            // SWP_NOMOVE and SWP_NOSIZE make the zero position and size ignored, so the call
            // changes only the stacking.
            platform::windows::SetWindowPos(hwnd, platform::windows::HWND_TOPMOST, 0, 0, 0, 0,
                                            platform::windows::SWP_NOMOVE |
                                                platform::windows::SWP_NOSIZE);
        }
        // One check serves all four dialog types because they derive from QDialog. Rejecting ends
        // the blocking call, and CancelError is left false below, so a cancelled Action returns
        // false instead of throwing.
        auto check = [onTop](QDialog* dlg) {
            EXPECT_EQ(dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
            dlg->reject();
        };
        withRealDialog<QMessageBox>(check, [] { dialogs::MsgBox("Refresh the project?", 4); });
        withRealDialog<QInputDialog>(check, [] { dialogs::InputBox("Name?"); });
        dialogs::CommonDialog cd;
        withRealDialog<QColorDialog>(check, [&] { cd.Action(dialogs::CommonDialog::kColor); });
        withRealDialog<QFileDialog>(check, [&] { cd.Action(dialogs::CommonDialog::kOpen); });
    }
}
