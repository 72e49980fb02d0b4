/*
 * Drives a whole environment against files on a test disk and checks what a user or an add-in
 * would see: window captions and order, file contents, clipboard, printer output and the questions
 * asked. The fixture opens a small project with one form and one module; each test then acts
 * through key strings, mouse events or the model and reads the result back from the model, the
 * widgets or the disk. Dialogs are scripted, so a test prepares its answers before the command
 * that asks. Tests that need a fresh environment rebuild the fixture's instance with the same
 * options.
 */
#include "ide/ui/instance.h"

#include "ide/ui/codewindow.h"
#include "ide/ui/designerwindow.h"
#include "ide/ui/finddialog.h"
#include "ide/ui/mainwindow.h"
#include "ide/ui/printdialog.h"
#include "ide/ui/projectwindow.h"
#include "ide/ui/propertieswindow.h"
#include "ide/ui/toolboxwindow.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/windows.h"
#include "testsupport/filedialogdriver.h"
#include "testsupport/temp_root.h"
#include "testsupport/testenv.h"
#include "vbrt/variant.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;
namespace keys = platform::keys;
namespace windows = platform::windows;

// The numbers in this text are twips, and the designer tests depend on them: at 15 twips a pixel
// the button's Left 240 becomes 16, its Width 1215 becomes 81 and its Height 495 becomes 33. The
// procedure at the end must stay the same as kClick, and "Dim mCount" must stay outside it, since
// the Find test looks for "Dim" in the declarations.
const char* const kForm = "VERSION 4.00\r\n"
                          "Begin VB.Form Form1 \r\n"
                          "   Caption         =   \"Form1\"\r\n"
                          "   ClientHeight    =   3000\r\n"
                          "   ClientLeft      =   1000\r\n"
                          "   ClientTop       =   1000\r\n"
                          "   ClientWidth     =   4000\r\n"
                          "   Height          =   3400\r\n"
                          "   Left            =   1000\r\n"
                          "   LinkTopic       =   \"Form1\"\r\n"
                          "   ScaleHeight     =   3000\r\n"
                          "   ScaleWidth      =   4000\r\n"
                          "   Top             =   1000\r\n"
                          "   Width           =   4100\r\n"
                          "   Begin VB.CommandButton Command1 \r\n"
                          "      Caption         =   \"OK\"\r\n"
                          "      Height          =   495\r\n"
                          "      Left            =   240\r\n"
                          "      TabIndex        =   0\r\n"
                          "      Top             =   240\r\n"
                          "      Width           =   1215\r\n"
                          "   End\r\n"
                          "End\r\n"
                          "Attribute VB_Name = \"Form1\"\r\n"
                          "Attribute VB_Creatable = False\r\n"
                          "Attribute VB_Exposed = False\r\n"
                          "Option Explicit\r\n"
                          "Dim mCount As Integer\r\n"
                          "\r\n"
                          "Private Sub Command1_Click()\r\n"
                          "    mCount = mCount + 1\r\n"
                          "    MsgBox \"Clicked\"\r\n"
                          "End Sub\r\n";

// The text the code window shows for the button's procedure, equal to the end of kForm. Tests
// compute offsets in this string and use them as positions in the shown text, so a change to one
// of the two needs the same change to the other.
const char* const kClick = "Private Sub Command1_Click()\r\n"
                           "    mCount = mCount + 1\r\n"
                           "    MsgBox \"Clicked\"\r\n"
                           "End Sub\r\n";

// The first line belongs to the file and is not part of the shown or printed code: the print test
// expects just the three lines from "Sub Main()" to "End Sub".
const char* const kModule = "Attribute VB_Name = \"Module1\"\r\n"
                            "Sub Main()\r\n"
                            "    Form1.Show\r\n"
                            "End Sub\r\n";

// Records the file events.
struct Receiver : ide::QuietReceiver {
    // One entry for each finished write: the full Windows path and the success value, which is -1
    // (Basic's True) for a file that was written. An empty list therefore means that no write
    // event was raised, which is how the refused save is checked.
    std::vector<std::pair<std::string, int>> written;
    std::vector<std::string> opened;
    void AfterWriteFile(std::string& FileName, std::int16_t& Success) override {
        written.emplace_back(FileName, Success);
    }
    void DoGetOpenProjectName(std::string& ProjectName, bool&) override {
        opened.push_back(ProjectName);
    }
};

// The members are destroyed in reverse order, so the component and the receiver held here are
// released before the environment, and the options outlive it. The disk that the tests write to
// comes from the base class.
class InstanceTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        dialogs::Script().clear();
        // The handler turns what the script reports into a test failure. Script and recording
        // printer are set up before the environment exists, so nothing it does from Start on can
        // reach a real dialog or printer.
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << "dialog: " << m; });
        printer = &platform::printer::UseRecording();
        disk.write("C:\\PROJ\\Test.vbp", "Form=Form1.frm\r\nModule=Module1; Module1.bas\r\n"
                                         "Name=\"Tester\"\r\n");
        disk.write("C:\\PROJ\\Form1.frm", kForm);
        disk.write("C:\\PROJ\\Module1.bas", kModule);
        // The environment is built in place inside the optional, because Instance cannot be
        // copied. Tests that need another one call reset() and then emplace(options) again.
        ide.emplace(options);
        ide->Start();
        receiver = std::make_shared<Receiver>();
        // The receiver hangs on this environment's own application object. A test that rebuilds
        // the environment and wants the file events has to connect it again, as the test with the
        // other access keys does.
        ide->Model().ApplicationObject()->FileControlObject()->ConnectEvents(receiver);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use the form without checking it.
        ASSERT_TRUE(ide->Open("C:\\PROJ\\Test.vbp"));
        form = ide->Model().FindComponent("Form1");
        ASSERT_TRUE(form);
    }

    // Keys as the add-in sends them: the main window activated by its caption first.
    void Send(const std::string& text) {
        // The caption holds the project name, so this helper fits while the project named "Tester"
        // is open. Once another project is open, tests call SendKeys directly. Activating the main
        // window leaves the active child window as it was, which is why menu commands sent this
        // way still act on the designer or code window in front.
        windows::AppActivate("Tester - Microsoft Visual Basic [design]");
        // In these strings % is Alt, ^ is Ctrl and + is Shift for the key or bracketed group that
        // follows, so "%EC" is Alt+E, then C. The second argument asks to wait until the keys are
        // handled; the tests check results directly after the call.
        keys::SendKeys(text, true);
    }

    // Anchor and caret count characters from the start of the procedure, not of the module, so the
    // procedure has to be shown before the selection is set. Equal values give a caret with
    // nothing selected.
    void ShowClick(size_t anchor, size_t caret) {
        ide->Model().ShowCode(form, "Command1_Click");
        ide->Model().SetSelection(form, anchor, caret);
    }

    // The selection is cut out of the text as shown, with the same offsets that ShowClick sets.
    // With just a caret the length is 0 and the result is an empty string.
    std::string Selected() {
        const ide::CodeView& v = ide->Model().View(form);
        return ide->Model().ShownText(form).substr(v.SelStart(), v.SelLength());
    }

    // Kept as a member so that a rebuilt environment starts from the same menus, or from menus
    // that the test changed before calling emplace.
    ide::Instance::Options options;
    std::optional<ide::Instance> ide;
    std::shared_ptr<Receiver> receiver;
    // This shared pointer keeps the component alive even after the project has dropped it. Tests
    // use that to ask about a removed form, and those that need to see a component go away must
    // hold it by a weak pointer instead.
    std::shared_ptr<ide::Component> form;
    platform::printer::RecordingPrinter* printer = nullptr;
};

TEST_F(InstanceTest, WindowsAreListedWithTheirClassesAndTheMainCaption) {
    ide->Model().ShowDesigner(form);
    // The code window is shown after the designer and so must be the first in the screen order,
    // which the last check relies on.
    ide->Model().ShowCode(form, "");
    std::vector<std::string> seen;
    for (windows::Hwnd h : windows::ScreenOrder()) {
        if (windows::IsVisible(h)) {
            // Class name and caption are joined into one entry, so that a right caption on a
            // window of the wrong class does not pass. Hidden windows are left out.
            seen.push_back(windows::GetClassName(h) + "|" + windows::GetWindowText(h));
        }
    }
    auto has = [&](const std::string& entry) {
        return std::find(seen.begin(), seen.end(), entry) != seen.end();
    };
    EXPECT_TRUE(has("IdeMainWindow|Tester - Microsoft Visual Basic [design]"));
    EXPECT_TRUE(has("PROJECT|Project - Tester"));
    // With no control selected, the properties window names the form itself; with Command1
    // selected it would read "Properties - Command1".
    EXPECT_TRUE(has("wndclass_pbrs|Properties - Form1"));
    EXPECT_TRUE(has("ToolsPalette|Toolbox"));
    EXPECT_TRUE(has("ThunderForm|Form1"));
    EXPECT_TRUE(has("VBCodeWin|Form1 (Code)"));
    EXPECT_EQ(windows::GetClassName(windows::ScreenOrder().front()), "VBCodeWin");
}

TEST_F(InstanceTest, CopyCutAndPasteTheSelectedCode) {
    // The first line is 28 characters and its line end, so this offset is 30. The next line takes
    // 25 with its line end, which puts the MsgBox line at 55. Selecting from 30 to 55 covers the
    // line end too, so a cut removes the whole line and leaves no empty one.
    const size_t line2 = std::string(kClick).find("    mCount");
    const size_t line3 = std::string(kClick).find("    MsgBox");
    ShowClick(line2, line3);
    Send("%EC");
    EXPECT_EQ(platform::clipboard::GetText(), "    mCount = mCount + 1\r\n");

    ide->Model().SetSelection(form, line3, line3); // nothing selected: the clipboard stays
    Send("%EC");
    EXPECT_EQ(platform::clipboard::GetText(), "    mCount = mCount + 1\r\n");

    ide->Model().SetSelection(form, line2, line3);
    Send("%ET");
    EXPECT_EQ(ide->Model().ShownText(form),
              "Private Sub Command1_Click()\r\n    MsgBox \"Clicked\"\r\nEnd Sub\r\n");
    platform::clipboard::SetText("    Beep\r\n");
    // After the cut the caret stands at the start of the MsgBox line. One step down puts it at the
    // start of "End Sub", so the pasted line, which brings its own line end, lands between the
    // two.
    Send("{DOWN}%EP"); // at the caret, on the line after MsgBox
    EXPECT_EQ(ide->Model().ShownText(form),
              "Private Sub Command1_Click()\r\n    MsgBox \"Clicked\"\r\n    Beep\r\nEnd Sub\r\n");
    const size_t msgBox = ide->Model().ShownText(form).find("MsgBox");
    // Six characters are the word MsgBox alone; the space and the quoted text after it must
    // survive the paste.
    ide->Model().SetSelection(form, msgBox, msgBox + 6);
    platform::clipboard::SetText("Debug.Print");
    Send("%EP"); // over the selection
    EXPECT_EQ(ide->Model().ShownText(form),
              "Private Sub Command1_Click()\r\n"
              "    Debug.Print \"Clicked\"\r\n    Beep\r\nEnd Sub\r\n");
}

// Undo takes back one change at a time, newest first, and selects what it gave back; a run of
// typed characters is one change; Redo does it again until something else is changed.
TEST_F(InstanceTest, UndoAndRedoTakeBackCutsPastesAndTyping) {
    const size_t line2 = std::string(kClick).find("    mCount");
    const size_t line3 = std::string(kClick).find("    MsgBox");
    ShowClick(line2, line3);
    Send("%ET");
    platform::clipboard::SetText("    Beep\r\n");
    Send("%EP");
    QWidget* editor = ide->CodeWindowOf(form)->Editor();
    // The letters go to the editor as key events of their own, each with its text, as typing does.
    // Qt's key codes for letters are those of the capitals, so the code is raised to upper case
    // while the text keeps the letter as typed.
    for (char c : std::string("Dim x")) {
        QKeyEvent press(QEvent::KeyPress, std::toupper(static_cast<unsigned char>(c)),
                        Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(editor, &press);
    }
    // The paste left the caret behind the line end of "    Beep", so the typed letters come
    // directly before the four spaces of the MsgBox line.
    const std::string typed = "Private Sub Command1_Click()\r\n    Beep\r\nDim x    MsgBox";
    EXPECT_EQ(ide->Model().ShownText(form).substr(0, typed.size()), typed);

    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(editor, &undo); // the five letters at once
    EXPECT_EQ(ide->Model().ShownText(form),
              "Private Sub Command1_Click()\r\n    Beep\r\n    MsgBox \"Clicked\"\r\nEnd Sub\r\n");
    // Three changes were made: the cut, the paste and the typing. The undo key has taken back the
    // typing; the menu line and then Ctrl+Z take back the other two, so both roads must work on
    // one shared list of changes.
    Send("%EU"); // the paste, from the Edit menu
    Send("^z");  // the cut: the line is back, and selected as it was
    EXPECT_EQ(ide->Model().ShownText(form), kClick);
    EXPECT_EQ(Selected(), "    mCount = mCount + 1\r\n");
    EXPECT_TRUE(form->modified);
    Send("^z"); // nothing more to take back
    EXPECT_EQ(ide->Model().ShownText(form), kClick);

    // Two of the three undone changes are done again. The typing stays undone on purpose of the
    // next step: there must be something left that a new change can discard.
    Send("^y%ER"); // the cut and the paste again
    EXPECT_EQ(ide->Model().ShownText(form),
              "Private Sub Command1_Click()\r\n    Beep\r\n    MsgBox \"Clicked\"\r\nEnd Sub\r\n");
    // The caret stands after the pasted line, where "x" goes in. If the typing of "Dim x" were
    // still kept for Redo, the Ctrl+Y that follows would bring it back and the text would differ.
    Send("x"); // a new change at the caret: nothing left to do again
    Send("^y");
    EXPECT_EQ(ide->Model().ShownText(form),
              "Private Sub Command1_Click()\r\n    Beep\r\nx    MsgBox \"Clicked\"\r\nEnd Sub\r\n");
}

// Each new code window opens a step down and right from the others, not on their spot; a
// closed one's place is taken again.
TEST_F(InstanceTest, NewCodeWindowsOpenStaggered) {
    auto module = ide->Model().FindComponent("Module1");
    ide->Model().ShowCode(form, "");
    ide->Model().ShowCode(module, "");
    const QPoint first = ide->CodeWindowOf(form)->frameGeometry().topLeft();
    const QPoint second = ide->CodeWindowOf(module)->frameGeometry().topLeft();
    // Both windows are still open here. When the first is closed and shown again below, the
    // module's window keeps the second place, so the free spot found must be the first one and not
    // a third step further on.
    EXPECT_EQ(second - first, QPoint(24, 24));
    ide->Model().CloseWindow({ide::WindowKind::Code, form});
    ide->Model().ShowCode(form, "");
    EXPECT_EQ(ide->CodeWindowOf(form)->frameGeometry().topLeft(), first);
}

// Open Project opens in the open project's folder and takes the path of another project typed
// into its name box with the focus there.
TEST_F(InstanceTest, OpenProjectTakesATypedPathAndStartsInTheProjectsFolder) {
    disk.write("C:\\OTHER\\Other.vbp", "Module=Module1; Module1.bas\r\nName=\"Other\"\r\n");
    disk.write("C:\\OTHER\\Module1.bas", kModule);
    {
        // The guard lives in a block of its own, so that the real file dialog is in use for this
        // one command.
        testsupport::RealDialogs real;
        // The typing is arranged before the command runs, because the file dialog keeps control
        // until it is closed. The path is typed in mixed letter case; the project must afterwards
        // carry the names as they stand on the disk, "C:\OTHER\Other.vbp".
        auto seen = testsupport::TypeIntoNextFileDialog({"c:\\other\\OTHER.VBP"});
        ide->Run(ide::Command::OpenProject);
        EXPECT_TRUE(seen->focusInNameBox);
        // This check has to be fatal, since front() on an empty list is undefined.
        ASSERT_FALSE(seen->folders.empty());
        EXPECT_EQ(seen->folders.front(), "C:\\PROJ");
    }
    EXPECT_EQ(ide->Model().ProjectName(), "Other");
    EXPECT_EQ(ide->Model().Project().path, "C:\\OTHER\\Other.vbp");
}

TEST_F(InstanceTest, SaveWritesTheActiveComponentWithItsFileEvent) {
    // The caret goes to the very start of the shown procedure. The typed comment therefore ends up
    // above the "Private Sub" line, and the file is searched for the two lines next to each other.
    ShowClick(0, 0);
    Send("' saved{ENTER}");
    Send("%FS");
    ASSERT_EQ(receiver->written.size(), 1u);
    EXPECT_EQ(receiver->written[0].second, -1);
    EXPECT_EQ(receiver->written[0].first, "C:\\PROJ\\Form1.frm");
    EXPECT_NE(disk.read("C:\\PROJ\\Form1.frm").find("' saved\r\nPrivate Sub Command1_Click"),
              std::string::npos);

    // Never saved: the Save As dialog, and no event when it is cancelled.
    auto module = ide->Model().NewComponent(ide::ComponentKind::Module);
    // Showing its code makes the new module the active component, so File Save takes it and not
    // the form saved before.
    ide->Model().ShowCode(module, "");
    dialogs::Script().cancel();
    Send("%FS");
    ASSERT_FALSE(dialogs::Script().asked().empty());
    EXPECT_EQ(dialogs::Script().asked().back().kind, dialogs::Kind::Save);
    // The count is still 1, from the form's save: a cancelled Save As dialog raises no write
    // event.
    EXPECT_EQ(receiver->written.size(), 1u);
}

TEST_F(InstanceTest, ARefusedSaveIsReportedOnce) {
    ide->Model().ShowDesigner(form);
    // Marks the form as one whose file was read in part. Writing it would lose what was not read,
    // so the save must stop before the file is touched and before the write event is raised.
    form->incomplete = true;
    dialogs::Script().answer(dialogs::vbOK);
    Send("%FS");
    // The list holds the questions and messages shown so far. Exactly one entry proves that the
    // refusal is not shown a second time by another part of the save.
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].text,
              "C:\\PROJ\\Form1.frm was not read completely and is not written");
    EXPECT_TRUE(receiver->written.empty());
}

TEST_F(InstanceTest, RemoveTakesTheComponentOutAndLeavesItsFile) {
    ide->Model().ShowDesigner(form);
    // The form is unchanged, so no save question is expected and no answer is prepared.
    Send("%FR");
    EXPECT_FALSE(ide->Model().FindComponent("Form1"));
    EXPECT_TRUE(disk.exists("C:\\PROJ\\Form1.frm"));
    // The test still holds the removed form, so the lookup is made with a valid component and
    // finds no window because the designer was closed.
    EXPECT_EQ(ide->DesignerOf(form), nullptr);
}

TEST_F(InstanceTest, PrintCodePrintsTheActiveModuleInItsOwnFont) {
    // As the add-in's listing of a text whose last line is a comment leaves the printer.
    printer->SetFontName("Courier");
    // Together with the font name and document name, this leaves the printer in a state the
    // listing must not take over. Each printed line is checked below for the environment's own
    // font and for not being bold.
    printer->SetFontBold(true);
    printer->SetDocName("Mendwright - OTHER.BAS");
    ide->Model().ShowCode(ide->Model().FindComponent("Module1"), "Main");
    // Alt+F, P opens the print dialog, Alt+C picks the code, and Enter prints and closes the
    // dialog.
    Send("%FP%C{ENTER}");
    ASSERT_EQ(printer->Documents().size(), 1u);
    EXPECT_EQ(printer->Documents()[0].name, "Microsoft Visual Basic - Module1");
    std::vector<std::string> lines;
    for (const auto& page : printer->Documents()[0].pages) {
        for (const auto& line : page) {
            lines.push_back(line.text);
            EXPECT_FALSE(line.bold) << line.text;
            EXPECT_EQ(line.fontName, "Courier New");
        }
    }
    // Comparing the whole list also guards the loop above, which would check nothing if the
    // document had no lines. The procedure shown was "Main", and the module's attribute line must
    // not appear.
    EXPECT_EQ(lines, (std::vector<std::string>{"Sub Main()", "    Form1.Show", "End Sub"}));
    EXPECT_TRUE(printer->Documents()[0].ended);
    EXPECT_FALSE(ide->Print()->isVisible());
}

TEST_F(InstanceTest, ViewAndCloseWindows) {
    ide->Model().ShowDesigner(form);
    Send("%VR");
    EXPECT_EQ(ide->ChildWindows().front(), static_cast<QWidget*>(ide->Project()));
    Send("%VX");
    EXPECT_EQ(ide->ChildWindows().front(), static_cast<QWidget*>(ide->Toolbox()));
    // Alt and the minus key open the system menu of the active child window, and C is its Close
    // line. The main window has no part in this, so it stays open however often the keys are sent.
    Send("%-C");
    EXPECT_FALSE(ide->Toolbox()->isVisible());
    // Close every window one by one, then once more with none left.
    size_t open = ide->ChildWindows().size();
    EXPECT_EQ(open, 3u); // project, designer, properties
    // With three windows open the loop runs four times, for i from 0 to 3. The fourth round finds
    // no child window, and must neither fail nor close the main window or end the environment.
    for (size_t i = 0; i <= open; ++i) {
        Send("%-C");
    }
    // Handles the events still waiting after the closes, so that the lists checked next are
    // settled.
    QApplication::processEvents();
    EXPECT_TRUE(ide->ChildWindows().empty());
    EXPECT_TRUE(ide->Model().Windows().empty());
    EXPECT_TRUE(ide->Main()->isVisible());
    EXPECT_FALSE(ide->Exited());
    Send("%VX"); // shows the toolbox again
    EXPECT_TRUE(ide->Toolbox()->isVisible());
    // As the add-in removes a form: with every window closed, the project window and Remove
    // File take the component last active.
    Send("%-C%VR%FR");
    EXPECT_FALSE(ide->Model().FindComponent("Form1"));
    EXPECT_TRUE(ide->Model().FindComponent("Module1"));
}

TEST_F(InstanceTest, FindProposesTheWordAtTheCaretAndFindsInTheModule) {
    // The first "mCount" starts at offset 34, so the caret is at 36, inside the word. The dialog
    // must look in both directions from there to propose the whole word.
    const size_t at = std::string(kClick).find("mCount") + 2;
    ShowClick(at, at);
    Send("%EF");
    ASSERT_TRUE(ide->Find()->isVisible());
    auto* what = ide->Find()->findChild<QLineEdit*>("txtFindWhat");
    EXPECT_EQ(what->text(), "mCount");
    EXPECT_EQ(what->selectedText(), "mCount");
    Send("Dim{TAB}C{ENTER}"); // typed over the word; the whole module; find next
    EXPECT_TRUE(ide->Find()->ModuleScope());
    // "Dim" stands in the declarations and not in the procedure that was shown. The search over
    // the module therefore has to switch the view, and an empty procedure name means the
    // declarations.
    EXPECT_EQ(ide->Model().View(form).procedure, "");
    EXPECT_EQ(Selected(), "Dim");
    EXPECT_TRUE(ide->Find()->isVisible());
    Send("{ESC}");
    EXPECT_FALSE(ide->Find()->isVisible());

    // The current procedure, letter case ignored; a text not there is reported.
    ShowClick(0, 0);
    Send("%EFmsgbox%P{ENTER}"); // the dialog keeps its last scope: Alt+P for the procedure
    EXPECT_FALSE(ide->Find()->ModuleScope());
    EXPECT_EQ(Selected(), "MsgBox");
    dialogs::Script().answer(dialogs::vbOK);
    Send("%Nzzz{ENTER}{ESC}"); // Alt+N: back to the Find What box
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].text, "Search text not found.");
    // A search that finds nothing leaves the earlier selection alone; the text "zzz" was reported
    // and the view did not move.
    EXPECT_EQ(Selected(), "MsgBox");

    // Letter case of the Windows-1252 letters too.
    ShowClick(0, 0);
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the D of "DIGO" would become part of the number. In Windows-1252, D3 is the capital O
    // with an acute accent and F3 its small form.
    ide->Model().ReplaceSelection("' C\xd3"
                                  "DIGO\r\n");
    ShowClick(0, 0);
    // Called directly and not through the keys, with false for the search within the current
    // procedure. The small letters must find the capitals, including the accented one, which a
    // comparison of plain ASCII letters would miss.
    ide->Find()->onFindNext("c\xf3"
                            "digo",
                            false);
    EXPECT_EQ(Selected(), "C\xd3"
                          "DIGO");
}

TEST_F(InstanceTest, F7ShowsTheFormsCodeAndTheSelectAllKeysSelectTheProcedure) {
    // The procedure is chosen before the designer comes to the front, since F7 returns to the
    // form's code at the place last shown and not at the declarations.
    ide->Model().ShowCode(form, "Command1_Click");
    ide->Model().ShowDesigner(form);
    for (const char* selectAll :
         {"{F7}^{HOME}^+{END}", "{F7}^({HOME})^+({END})", "{F7}^{HOME}^+({END})"}) {
        ide->Model().ShowDesigner(form);
        // The caret is put back inside the first line before each round. Without this the
        // selection of the round before would still be there, and the keys would not have to
        // select anything.
        ide->Model().SetSelection(form, 5, 5);
        Send(std::string(selectAll) + "%EC");
        EXPECT_EQ(ide->ChildWindows().front(), ide->CodeWindowOf(form)) << selectAll;
        EXPECT_EQ(platform::clipboard::GetText(), kClick) << selectAll;
    }
}

TEST_F(InstanceTest, CtrlShiftF2ReturnsToTheLastPosition) {
    ShowClick(10, 10);
    // Moves both the active window and the current position to another module, so the keys must
    // bring back the window, the procedure and the caret at 10.
    ide->Model().ShowCode(ide->Model().FindComponent("Module1"), "");
    Send("^+{F2}");
    EXPECT_EQ(ide->ChildWindows().front(), ide->CodeWindowOf(form));
    EXPECT_EQ(ide->Model().View(form).procedure, "Command1_Click");
    EXPECT_EQ(ide->Model().View(form).caret, 10u);
}

TEST_F(InstanceTest, DesignerSelectsAndMovesControlsWithTheMouse) {
    ide->Model().ShowDesigner(form);
    ide::DesignerWindow* designer = ide->DesignerOf(form);
    ASSERT_TRUE(designer);
    ide::DesignControl* control = form->design->Find("Command1");
    EXPECT_EQ(designer->PlaceOf(control), QRect(16, 16, 81, 33)); // twips at 15 a pixel
    // The button starts at (16, 16), so this point lies five pixels inside it. It is kept in
    // screen coordinates and mapped back for each event.
    QPoint from = designer->mapToGlobal(QPoint(21, 21));
    auto mouse = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, designer->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(designer, &e);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + QPoint(10, 4), Qt::LeftButton);
    // On a release, Qt reports the buttons that are still held, so the state is empty while the
    // event itself still names the left button.
    mouse(QEvent::MouseButtonRelease, from + QPoint(10, 4), Qt::NoButton);
    ASSERT_EQ(form->design->Selection(), std::vector<ide::DesignControl*>{control});
    // A drag of 10 by 4 pixels is 150 by 60 twips. The button goes from 240 to 390 and 300, and
    // dividing by 15 gives the new place (26, 20) with its size unchanged.
    EXPECT_EQ(control->Left(), 240 + 150);
    EXPECT_EQ(control->Top(), 240 + 60);
    EXPECT_EQ(designer->PlaceOf(control), QRect(26, 20, 81, 33));
    EXPECT_TRUE(form->modified);
    // A click on the form clears the selection.
    mouse(QEvent::MouseButtonPress, designer->mapToGlobal(QPoint(200, 150)), Qt::LeftButton);
    // The point (200, 150) is on the form, which is about 266 by 200 pixels, and clear of the
    // button, which now ends near (107, 53).
    mouse(QEvent::MouseButtonRelease, designer->mapToGlobal(QPoint(200, 150)), Qt::NoButton);
    EXPECT_TRUE(form->design->Selection().empty());
}

TEST_F(InstanceTest, MenusWithOtherAccessKeysAreFollowed) {
    // Menus are given to an environment when it is built, so the one made by SetUp has to go
    // before the changed options can take effect.
    ide.reset();
    options.menuBar = ide::DefaultMenuBar();
    options.menuBar[0].caption = "&Datei";
    // The third line of the first menu is File Save. With the new captions its keys are Alt+D, S,
    // so the keys must be looked up in the menu captions and not be fixed to the English letters.
    options.menuBar[0].items[2].caption = "&Speichern";
    ide.emplace(options);
    ide->Start();
    ide->Model().ApplicationObject()->FileControlObject()->ConnectEvents(receiver);
    ASSERT_TRUE(ide->Open("C:\\PROJ\\Test.vbp"));
    windows::AppActivate("Tester - Microsoft Visual Basic [design]");
    ide->Model().ShowCode(ide->Model().FindComponent("Module1"), "");
    receiver->written.clear();
    keys::SendKeys("%DS", true);
    ASSERT_EQ(receiver->written.size(), 1u);
    EXPECT_NE(receiver->written[0].first.find("Module1.bas"), std::string::npos);
}

} // namespace

namespace {

TEST_F(InstanceTest, CodeWindowListsAndTyping) {
    ide->Model().ShowCode(form, "Command1_Click");
    ide::CodeWindow* code = ide->CodeWindowOf(form);
    ASSERT_TRUE(code);
    auto* objects = code->findChild<QComboBox*>("cboObject");
    auto* procs = code->findChild<QComboBox*>("cboProc");
    // The two entries are "(General)" and the form's one control that is listed, Command1.
    EXPECT_EQ(objects->count(), 2);
    EXPECT_EQ(objects->currentText(), "Command1");
    EXPECT_EQ(procs->currentText(), "Click");
    // The signal is raised by hand because Qt sends it for a choice made by the user, not when a
    // program sets the current index.
    objects->activated(0); // (General): the declarations
    EXPECT_EQ(ide->Model().View(form).procedure, "");
    EXPECT_EQ(procs->currentText(), "(declarations)");

    // A person's keys in the text.
    QWidget* editor = code->findChild<QWidget*>("txtCode");
    for (char c : std::string("Dim x")) {
        QKeyEvent press(QEvent::KeyPress, std::toupper(static_cast<unsigned char>(c)),
                        Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(editor, &press);
    }
    // The Enter key carries a lone carriage return as its text, and the editor must turn it into
    // the two-character line end: "Dim x" and the line end make the 7 characters checked next.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(editor, &enter);
    EXPECT_EQ(ide->Model().ShownText(form).substr(0, 7), "Dim x\r\n");
    EXPECT_TRUE(form->modified);

    // A Property Get and its Let share a name; their entries tell them apart and each shows
    // its own procedure.
    auto module = ide->Model().FindComponent("Module1");
    // The text is replaced before the module's code window is opened, so the lists are filled from
    // these procedures.
    module->code.SetText(
        "Option Explicit\r\n"
        "Public Property Get Rate() As Double\r\n    Rate = mRate\r\nEnd Property\r\n"
        "Public Property Let Rate(ByVal v As Double)\r\n    mRate = v\r\n"
        "End Property\r\n");
    ide->Model().ShowCode(module, "Rate");
    code = ide->CodeWindowOf(module);
    ASSERT_TRUE(code);
    procs = code->findChild<QComboBox*>("cboProc");
    ASSERT_EQ(procs->count(), 3);
    EXPECT_EQ(procs->itemText(1), "Rate [PropGet]");
    EXPECT_EQ(procs->itemText(2), "Rate [PropLet]");
    procs->activated(2);
    // The first 23 characters reach past the word that tells the two procedures apart: both begin
    // with "Public Property ", and Get or Let follows from the 17th character on.
    EXPECT_EQ(ide->Model().ShownText(module).substr(0, 23), "Public Property Let Rat");
    EXPECT_EQ(procs->currentText(), "Rate [PropLet]");
}

TEST_F(InstanceTest, PropertiesWindowWritesAndRefusesValues) {
    ide->Model().ShowDesigner(form);
    form->design->Select({form->design->Find("Command1")});
    // The selection was made on the design itself, so the windows are told of it here. It is
    // passed as a change of selection, which must not mark the form as modified.
    ide->Model().Touch(form, ide::Change::Selection);
    EXPECT_FALSE(form->modified); // selecting changes nothing
    auto* grid = ide->Properties()->findChild<QTableWidget*>("grdProperties");
    // Finds a property by its name in the first column, or gives -1 when it has no row. It is
    // asked again before each use, so the test does not depend on a row number staying the same.
    auto row = [&](const char* name) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 0)->text() == name) {
                return r;
            }
        }
        return -1;
    };
    ASSERT_GE(row("Caption"), 0);
    EXPECT_EQ(grid->item(row("Caption"), 1)->text(), "OK");
    // Setting the item's text raises the grid's change signal, as an edit by the user does, and
    // that is what writes the value into the design.
    grid->item(row("Caption"), 1)->setText("Go");
    EXPECT_EQ(vbrt::CStr(form->design->Find("Command1")->Get("Caption")), "Go");
    EXPECT_TRUE(form->modified);

    dialogs::Script().answer(dialogs::vbOK);
    grid->item(row("Width"), 1)->setText("-5");
    // Lets events queued by the refused edit run before the message is checked. Afterwards the
    // cell must show the control's real width, 1215, and not the refused -5.
    QApplication::processEvents();
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Properties");
    EXPECT_EQ(dialogs::Script().asked()[0].text, "Invalid property value");
    EXPECT_EQ(grid->item(row("Width"), 1)->text(), "1215");
}

// The window shows the active form of the open project, and only it takes what is typed.
TEST_F(InstanceTest, PropertiesWindowFollowsTheActiveProjectAndForm) {
    disk.write("C:\\OTHER\\Other.vbp", "Form=Second.frm\r\n");
    std::string second = kForm;
    // Both names are replaced wherever they occur, the caption included, so a value shown from the
    // wrong form can be told apart. The search starts again from the beginning each time and ends
    // because neither new name contains the old one.
    for (std::string from : {"Form1", "Command1"}) {
        for (size_t at = second.find(from); at != std::string::npos; at = second.find(from))
            second.replace(at, from.size(), from == "Form1" ? "frmSecond" : "cmdSecond");
    }
    disk.write("C:\\OTHER\\Second.frm", second);
    auto* grid = ide->Properties()->findChild<QTableWidget*>("grdProperties");
    auto caption = [&]() -> QTableWidgetItem* {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == "Caption")
                return grid->item(r, 1);
        return nullptr;
    };
    ide->Model().ShowDesigner(form);
    form->design->Select({form->design->Find("Command1")});
    ide->Model().Touch(form, ide::Change::Selection);
    EXPECT_EQ(ide->Properties()->windowTitle(), "Properties - Command1");

    // Opening the other project from the properties window means that this window stays the active
    // one while the form it shows leaves the project.
    ide->ActivateChild(ide->Properties());
    dialogs::Script().file("C:\\OTHER\\Other.vbp");
    Send("%FO");
    QApplication::processEvents();
    ASSERT_EQ(ide->Model().Project().path, "C:\\OTHER\\Other.vbp");
    // The test still holds the old form, so the window could go on showing it. A bare title and an
    // empty grid prove that it follows the open project and not whatever is still alive.
    EXPECT_EQ(ide->Properties()->windowTitle(), "Properties");
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(vbrt::CStr(form->design->Find("Command1")->Get("Caption")), "OK");

    auto next = ide->Model().FindComponent("frmSecond");
    ide->Model().ShowDesigner(next);
    QApplication::processEvents();
    EXPECT_EQ(ide->Properties()->windowTitle(), "Properties - frmSecond");
    ASSERT_TRUE(caption());
    caption()->setText("Second form");
    EXPECT_EQ(vbrt::CStr(next->design->Root().Get("Caption")), "Second form");
    // The old form keeps its own caption, which shows that the text typed into the grid went to
    // the form of the open project alone.
    EXPECT_EQ(vbrt::CStr(form->design->Root().Get("Caption")), "Form1");

    // Nothing else holds the form shown: it goes with its project, and so do its values.
    dialogs::Script().file("C:\\PROJ\\Test.vbp").answer(dialogs::vbNo);
    ide->ActivateChild(ide->Properties());
    // Sent directly, because the main window's caption no longer names the "Tester" project and
    // the fixture's helper looks for that caption.
    keys::SendKeys("%FO", true);
    QApplication::processEvents();
    ASSERT_EQ(ide->Model().Project().path, "C:\\PROJ\\Test.vbp");
    next = ide->Model().FindComponent("Form1");
    ide->Model().ShowDesigner(next);
    QApplication::processEvents();
    EXPECT_EQ(ide->Properties()->windowTitle(), "Properties - Form1");
    // A weak pointer watches the form without keeping it alive. The test's own pointer is dropped
    // next; when the form has gone after the switch, neither the model nor the properties window
    // was still holding it.
    std::weak_ptr<ide::Component> gone = next;
    next.reset();
    dialogs::Script().file("C:\\OTHER\\Other.vbp");
    keys::SendKeys("%FO", true);
    QApplication::processEvents();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(ide->Properties()->windowTitle(), "Properties");
    EXPECT_EQ(grid->rowCount(), 0);
}

// File Exit and closing the main window ask for each changed component, then the project.
TEST_F(InstanceTest, ExitAsksToSaveEachChangedComponent) {
    const std::string formBefore = disk.read("C:\\PROJ\\Form1.frm");
    const std::string moduleBefore = disk.read("C:\\PROJ\\Module1.bas");
    struct Case {
        const char* what;
        std::vector<int> answers;
        bool failWrite;
        bool exited;
        bool formSaved;
        bool moduleSaved;
        size_t asked; // the questions, the first for Form1.frm
    } cases[] = {
        {"Yes to both", {dialogs::vbYes, dialogs::vbYes}, false, true, true, true, 2},
        {"No to both", {dialogs::vbNo, dialogs::vbNo}, false, true, false, false, 2},
        {"Yes, then No", {dialogs::vbYes, dialogs::vbNo}, false, true, true, false, 2},
        {"Cancel stays", {dialogs::vbCancel}, false, false, false, false, 1},
        {"No, then Cancel", {dialogs::vbNo, dialogs::vbCancel}, false, false, false, false, 2},
        {"a failed save stays", {dialogs::vbYes}, true, false, false, false, 1},
    };
    // Each round writes the original files again and builds a new environment, since leaving one
    // is done once and the changes of the round before must not be asked about.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disk.write("C:\\PROJ\\Form1.frm", formBefore);
        disk.write("C:\\PROJ\\Module1.bas", moduleBefore);
        ide.reset();
        ide.emplace(options);
        ide->Start();
        ASSERT_TRUE(ide->Open("C:\\PROJ\\Test.vbp"));
        auto form1 = ide->Model().FindComponent("Form1");
        auto module1 = ide->Model().FindComponent("Module1");
        // The two changes come by different roads, a property of the form and an edit of the
        // module's code. Both must mark their component as changed.
        form1->design->Root().Set("Caption", ide::Value("Changed"));
        ide->Model().ShowCode(module1, "Main");
        ide->Model().SetSelection(module1, 0, 0);
        ide->Model().ReplaceSelection("' changed\r\n");
        dialogs::Script().clear();
        for (int a : c.answers)
            dialogs::Script().answer(a);
        if (c.failWrite) {
            // The first rename fails, so the save of the form fails after the user said Yes. The
            // environment must then show the error, ask nothing about the module and stay open.
            platform::fs::FailNth(platform::fs::Op::Rename, 1);
            dialogs::Script().answer(dialogs::vbOK); // the failure's message
        }
        // The case's name also picks the road: the two that begin with N close the main window,
        // the others use File Exit. A renamed or added case can change which of the two is tested.
        if (c.what[0] == 'N') // closing the main window asks the same
            ide->Main()->close();
        else
            Send("%FX");
        platform::fs::ClearFaults();
        EXPECT_EQ(ide->Exited(), c.exited);
        EXPECT_EQ(disk.read("C:\\PROJ\\Form1.frm") != formBefore, c.formSaved);
        EXPECT_EQ(disk.read("C:\\PROJ\\Module1.bas") != moduleBefore, c.moduleSaved);
        const auto& asked = dialogs::Script().asked();
        ASSERT_GE(asked.size(), c.asked);
        EXPECT_EQ(asked[0].text, "Save changes to 'Form1.frm'?");
        EXPECT_EQ(asked[0].flags, dialogs::vbYesNoCancel | dialogs::vbExclamation);
        if (c.asked > 1) {
            EXPECT_EQ(asked[1].text, "Save changes to 'Module1.bas'?");
        }
        // The failure's message counts as one more entry: the failing case asks one question and
        // so expects two entries.
        EXPECT_EQ(asked.size(), c.asked + (c.failWrite ? 1 : 0));
        if (c.failWrite && asked.size() > c.asked) {
            EXPECT_EQ(asked.back().text,
                      "C:\\PROJ\\Form1.frm: Path/File access error: C:\\PROJ\\Form1.frm");
            EXPECT_EQ(asked.back().flags, dialogs::vbExclamation);
        }
        // Every prepared answer must have been used; one left over would mean that a question was
        // not asked.
        EXPECT_EQ(dialogs::Script().pending(), 0u);
    }
}

// Another project, a new one, or taking the module out: the typed edit is asked about first,
// once; Cancel or a failed save leaves everything as it was.
TEST_F(InstanceTest, SwitchingAwayAsksOnceAboutATypedEdit) {
    disk.write("C:\\OTHER\\Other.vbp", "Module=Module9; Module9.bas\r\n");
    disk.write("C:\\OTHER\\Module9.bas", "Attribute VB_Name = \"Module9\"\r\n");
    const std::string moduleBefore = disk.read("C:\\PROJ\\Module1.bas");
    enum class Path { Open, New, Remove };
    struct Answer {
        const char* what;
        int button;
        bool failSave;
    };
    const Answer answers[] = {{"Yes", dialogs::vbYes, false},
                              {"No", dialogs::vbNo, false},
                              {"Cancel", dialogs::vbCancel, false},
                              {"Yes, the save failing", dialogs::vbYes, true}};
    // Three ways of leaving times four answers give twelve rounds, each with its own environment
    // and the module's original file.
    for (Path path : {Path::Open, Path::New, Path::Remove}) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::to_string(static_cast<int>(path)) + " " + a.what);
            disk.write("C:\\PROJ\\Module1.bas", moduleBefore);
            ide.reset();
            ide.emplace(options);
            ide->Start();
            ASSERT_TRUE(ide->Open("C:\\PROJ\\Test.vbp"));
            auto module = ide->Model().FindComponent("Module1");
            ide->Model().ShowCode(module, "Main");
            ide->Model().SetSelection(module, 0, 0);
            // The Enter at the end makes the typed comment a line of its own before "Sub Main",
            // which the check of the saved file relies on.
            Send("' typed{ENTER}");
            ASSERT_TRUE(module->modified);
            dialogs::Script().clear();
            if (path == Path::Open)
                dialogs::Script().file("C:\\OTHER\\Other.vbp");
            dialogs::Script().answer(a.button);
            if (a.failSave) {
                platform::fs::FailFrom(platform::fs::Op::Rename, 1);
                dialogs::Script().answer(dialogs::vbOK); // the failure's message
            }
            Send(path == Path::Open ? "%FO" : path == Path::New ? "%FN" : "%FR");
            platform::fs::ClearFaults();

            std::vector<std::string> questions;
            // Opening a project also records the file dialog, so just the message boxes are
            // counted. A failed save shows two of them, the question and the error.
            for (const dialogs::Asked& q : dialogs::Script().asked())
                if (q.kind == dialogs::Kind::MsgBox)
                    questions.push_back(q.text);
            ASSERT_GE(questions.size(), 1u);
            EXPECT_EQ(questions[0], "Save changes to 'Module1.bas'?");
            EXPECT_EQ(questions.size(), a.failSave ? 2u : 1u);
            EXPECT_EQ(dialogs::Script().pending(), 0u);
            // No switches away without writing, Yes does so after a save that worked, and Cancel
            // or a failed save does neither.
            const bool saved = a.button == dialogs::vbYes && !a.failSave;
            const bool switched = a.button == dialogs::vbNo || saved;
            EXPECT_EQ(disk.read("C:\\PROJ\\Module1.bas") != moduleBefore, saved);
            if (saved) {
                // The comment must stand where "Sub Main" stood before, directly after the
                // attribute line, which shows that the file's own header was kept in front of the
                // edited code.
                EXPECT_EQ(disk.read("C:\\PROJ\\Module1.bas").find("' typed\r\n"),
                          moduleBefore.find("Sub Main"));
            }
            auto still = ide->Model().FindComponent("Module1");
            EXPECT_EQ(still == nullptr, switched);
            if (!switched) {
                // The same object must still be in the project, not one read again from the file,
                // or the typed text would be lost even though a module of that name is there.
                EXPECT_EQ(still, module);
                EXPECT_TRUE(module->modified);
                EXPECT_NE(ide->Model().CodeText(module).find("' typed"), std::string::npos);
                EXPECT_EQ(ide->Model().Project().path, "C:\\PROJ\\Test.vbp");
            } else if (path == Path::Open) {
                EXPECT_TRUE(ide->Model().FindComponent("Module9"));
            }
        }
    }
}

// Another program saved the file meanwhile: saving over it asks first; No keeps its bytes.
TEST_F(InstanceTest, SavingOverAFileChangedOnDiskAsksFirst) {
    auto module = ide->Model().FindComponent("Module1");
    const std::string theirs = "Attribute VB_Name = \"Module1\"\r\n' saved by another program\r\n";
    // The order matters: No leaves the module changed and the file as the other program wrote it,
    // while Yes writes the file and clears the change, which the steps after the loop start from.
    for (int answer : {dialogs::vbNo, dialogs::vbYes}) {
        SCOPED_TRACE(answer);
        disk.write("C:\\PROJ\\Module1.bas", theirs);
        ide->Model().ShowCode(module, "Main");
        ide->Model().SetSelection(module, 0, 0);
        ide->Model().ReplaceSelection("' mine\r\n");
        dialogs::Script().clear();
        dialogs::Script().answer(answer);
        Send("%FS");
        ASSERT_EQ(dialogs::Script().asked().size(), 1u);
        EXPECT_EQ(dialogs::Script().asked()[0].text,
                  "The file C:\\PROJ\\Module1.bas has changed on disk since it was read.\n"
                  "Do you want to replace it?");
        EXPECT_EQ(dialogs::Script().asked()[0].flags, dialogs::vbYesNo | dialogs::vbExclamation);
        EXPECT_EQ(disk.read("C:\\PROJ\\Module1.bas") == theirs, answer == dialogs::vbNo);
        EXPECT_EQ(module->modified, answer == dialogs::vbNo);
    }
    // Written by the environment itself, the file is not asked about again.
    ide->Model().ReplaceSelection("' again\r\n");
    dialogs::Script().clear();
    Send("%FS");
    EXPECT_TRUE(dialogs::Script().asked().empty());
    EXPECT_FALSE(module->modified);

    // The project file too, when Exit saves it; No stays.
    ide->Model().Project().modified = true;
    disk.write("C:\\PROJ\\Test.vbp", "Form=Form1.frm\r\nName=\"Theirs\"\r\n");
    // Yes answers the question to save the project, and No refuses to replace the file changed on
    // disk. That refusal counts as a save that did not happen, so the environment stays open.
    dialogs::Script().answer(dialogs::vbYes).answer(dialogs::vbNo);
    Send("%FX");
    EXPECT_FALSE(ide->Exited());
    EXPECT_EQ(disk.read("C:\\PROJ\\Test.vbp"), "Form=Form1.frm\r\nName=\"Theirs\"\r\n");
    ASSERT_EQ(dialogs::Script().asked().size(), 2u);
    EXPECT_EQ(dialogs::Script().asked()[1].text,
              "The file C:\\PROJ\\Test.vbp has changed on disk since it was read.\n"
              "Do you want to replace it?");
}

// A file added to the project: the project itself is asked for after its components.
TEST_F(InstanceTest, ExitAsksToSaveTheChangedProjectLast) {
    disk.write("C:\\PROJ\\Module2.bas", "Attribute VB_Name = \"Module2\"\r\n");
    const std::string before = disk.read("C:\\PROJ\\Test.vbp");
    const struct {
        int answer;
        bool exited;
        bool saved;
    } cases[] = {{dialogs::vbYes, true, true},
                 {dialogs::vbNo, true, false},
                 {dialogs::vbCancel, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        disk.write("C:\\PROJ\\Test.vbp", before);
        ide.reset();
        ide.emplace(options);
        ide->Start();
        ASSERT_TRUE(ide->Open("C:\\PROJ\\Test.vbp"));
        // The added module has no changes of its own and gets no question. Adding it changes the
        // project, which is what the second question is about.
        ide->Model().AddFile("C:\\PROJ\\Module2.bas");
        ide->Model().FindComponent("Form1")->design->Root().Set("Caption", ide::Value("New"));
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbNo).answer(c.answer);
        Send("%FX");
        const auto& asked = dialogs::Script().asked();
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0].text, "Save changes to 'Form1.frm'?");
        EXPECT_EQ(asked[1].text, "Save changes to 'Test.vbp'?");
        EXPECT_EQ(ide->Exited(), c.exited);
        // When the project is saved, the new module's line must come after the other components
        // and before the name. Refusing to save the form does not keep the project from being
        // written.
        EXPECT_EQ(disk.read("C:\\PROJ\\Test.vbp"),
                  c.saved ? "Form=Form1.frm\r\nModule=Module1; Module1.bas\r\n"
                            "Module=Module2; Module2.bas\r\nName=\"Tester\"\r\n"
                          : before);
    }
}

// A press and release of the left button at a point of the widget, as a user's click.
void ClickAt(QWidget* widget, QPoint at) {
    // The point is in the widget's own coordinates. The release is sent with no button held, which
    // is how Qt reports it and how a widget can tell that the click has ended.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
}

void ClickRow(ide::ProjectWindow* project, const std::string& component) {
    auto* list = project->findChild<QListWidget*>("lstComponents");
    for (int row = 0; row < list->count(); ++row) {
        // A row reads "Form1.frm  Form1", file and then component. Looking for the two spaces and
        // the name at the end keeps a match in the file part out; a component never saved has no
        // file part and cannot be found this way.
        if (list->item(row)->text().endsWith(QString::fromStdString("  " + component))) {
            // The click goes to the viewport, because that is the widget in which Qt's item views
            // receive the mouse and in whose coordinates they give a row's rectangle.
            ClickAt(list->viewport(), list->visualItemRect(list->item(row)).center());
            return;
        }
    }
    ADD_FAILURE() << "no row " << component;
}

void ClickButton(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(name);
    // A fatal check returns from this helper alone, which is why the helper has to return nothing;
    // the calling test goes on after it.
    ASSERT_TRUE(button);
    ClickAt(button, button->rect().center());
}

TEST_F(InstanceTest, ProjectWindowOpensThePickedRowWhileOtherWindowsAreOpen) {
    auto module = ide->Model().FindComponent("Module1");
    ide->Model().ShowDesigner(form);
    ide->Model().ShowCode(module, "");
    ide::ProjectWindow* project = ide->Project();
    // The row stays where the user put it, with the windows of the other component in front.
    ClickRow(project, "Form1");
    EXPECT_EQ(project->Selected(), form);
    ClickButton(project, "cmdViewCode");
    ASSERT_TRUE(ide->Model().ActiveWindow());
    // The module's code window was in front before the click, so the button must take the
    // component of the picked row and not that of the active window.
    EXPECT_EQ(*ide->Model().ActiveWindow(), (ide::WindowRef{ide::WindowKind::Code, form}));
    EXPECT_EQ(ide->ChildWindows().front(), static_cast<QWidget*>(ide->CodeWindowOf(form)));

    ClickRow(project, "Module1");
    ClickButton(project, "cmdViewCode");
    EXPECT_EQ(*ide->Model().ActiveWindow(), (ide::WindowRef{ide::WindowKind::Code, module}));
    ClickRow(project, "Form1");
    ClickButton(project, "cmdViewForm");
    EXPECT_EQ(*ide->Model().ActiveWindow(), (ide::WindowRef{ide::WindowKind::Designer, form}));
    // The View menu's lines take the picked row too.
    ClickRow(project, "Module1");
    ide->Run(ide::Command::ViewCode);
    EXPECT_EQ(*ide->Model().ActiveWindow(), (ide::WindowRef{ide::WindowKind::Code, module}));
    ClickRow(project, "Form1");
    ide->Run(ide::Command::ViewForm);
    EXPECT_EQ(*ide->Model().ActiveWindow(), (ide::WindowRef{ide::WindowKind::Designer, form}));
    // Activating a window picks its row.
    ide->ActivateChild(ide->CodeWindowOf(module));
    EXPECT_EQ(project->Selected(), module);
}

// The rows follow the project: a component taken out of the middle and added at the end, a
// new one, a form renamed and a module saved under another file.
TEST_F(InstanceTest, ProjectWindowRowsFollowTheComponents) {
    disk.write("C:\\PROJ\\Module2.bas", "Attribute VB_Name = \"Module2\"\r\n");
    ide->Model().AddFile("C:\\PROJ\\Module2.bas");
    auto* list = ide->Project()->findChild<QListWidget*>("lstComponents");
    auto rows = [&] {
        std::vector<std::string> out;
        for (int row = 0; row < list->count(); ++row) {
            out.push_back(list->item(row)->text().toStdString());
        }
        return out;
    };
    auto module = ide->Model().FindComponent("Module1");
    ide->Model().RemoveComponent(module);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Form1.frm  Form1", "Module2.bas  Module2"}));
    ide->Model().AddFile("C:\\PROJ\\Module1.bas");
    ide->Model().NewComponent(ide::ComponentKind::Class);
    form->design->Root().Set("Name", ide::Value("frmMain"));
    ide->Model().SaveComponentAs(ide->Model().FindComponent("Module2"), "C:\\PROJ\\Other.bas");
    // The removed module comes back at the end and not in its old place. The renamed form keeps
    // its file name, the module saved under another file keeps its component name, and the class
    // never saved shows its name alone.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Form1.frm  frmMain", "Other.bas  Module2",
                                                "Module1.bas  Module1", "Class1"}));
    // Activating a window still picks its row.
    module = ide->Model().FindComponent("Module1");
    ide->Model().ShowCode(module, "");
    EXPECT_EQ(ide->Project()->Selected(), module);
}

TEST_F(InstanceTest, RemoveTakesTheComponentOfTheActiveWindow) {
    // The designer made the active window while the module's code window is open: by a click
    // in it, or by its caption (as a click on its title bar does); then File Remove.
    for (bool click : {true, false}) {
        // The second round needs the form back, so the project is opened again. The first round
        // changed it by removing the form, and the answer prepared at the end of the loop is for
        // that question.
        ASSERT_TRUE(ide->Open("C:\\PROJ\\Test.vbp"));
        form = ide->Model().FindComponent("Form1");
        auto module = ide->Model().FindComponent("Module1");
        ide->Model().ShowDesigner(form);
        ide->Model().ShowCode(module, "Main");
        if (click) {
            ClickAt(ide->DesignerOf(form), QPoint(200, 150));
        } else {
            // Activation by caption comes from outside the model, so the environment has to notice
            // it and make the designer's window the active one before File Remove picks its
            // component.
            windows::AppActivate("Form1");
        }
        Send("%FR");
        EXPECT_FALSE(ide->Model().FindComponent("Form1")) << click;
        EXPECT_TRUE(ide->Model().FindComponent("Module1")) << click;
        EXPECT_TRUE(ide->CodeWindowOf(module)) << click;
        // In the last round this answer is not used; SetUp empties the script before the next
        // test.
        dialogs::Script().answer(dialogs::vbNo); // the changed project, when it is opened again
    }
}

TEST_F(InstanceTest, DesignersShowTheChangesOfTheirOwnForm) {
    disk.write("C:\\PROJ\\Form2.frm", "VERSION 4.00\r\n"
                                      "Begin VB.Form Form2 \r\n"
                                      "   Caption         =   \"Second\"\r\n"
                                      "   Begin VB.Label Label1 \r\n"
                                      "      Caption         =   \"Name:\"\r\n"
                                      "      Height          =   255\r\n"
                                      "      Left            =   120\r\n"
                                      "      Top             =   120\r\n"
                                      "      Width           =   975\r\n"
                                      "   End\r\n"
                                      "End\r\n"
                                      "Attribute VB_Name = \"Form2\"\r\n");
    auto second = ide->Model().AddFile("C:\\PROJ\\Form2.frm");
    ide->Model().ShowDesigner(form);
    ide->Model().ShowDesigner(second);
    ide::DesignControl* button = form->design->Find("Command1");
    ide::DesignControl* label = second->design->Find("Label1");
    // A property written through the add-ins' road, a save of the other form, a cut.
    button->Set("Left", ide::Value(vbrt::Long(600)));
    // Left 600 is 40 pixels. The place is checked again after the other form is saved, since a
    // change reported for one form must not disturb the designer of another.
    EXPECT_EQ(ide->DesignerOf(form)->PlaceOf(button), QRect(40, 16, 81, 33));
    ide->Model().SaveComponent(second);
    EXPECT_EQ(ide->DesignerOf(form)->PlaceOf(button), QRect(40, 16, 81, 33));
    // The label's 120, 975 and 255 twips give 8, 65 and 17 pixels.
    EXPECT_EQ(ide->DesignerOf(second)->PlaceOf(label), QRect(8, 8, 65, 17));
    ide->Model().ShowDesigner(form);
    form->design->Select({button});
    Send("%ET");
    EXPECT_FALSE(form->design->Find("Command1"));
    // This point lies inside the place the button had, from (40, 16) and 81 by 33 pixels in size.
    // Finding nothing there shows that the designer dropped the control, not just the design.
    EXPECT_EQ(ide->DesignerOf(form)->ControlAt(QPoint(60, 30)), nullptr);
    EXPECT_EQ(ide->DesignerOf(second)->ControlAt(QPoint(20, 12)), label);
}

TEST_F(InstanceTest, DesignerShowsAFormOfTheLargestControlArray) {
    // 32,767 elements, in rows of frames: each frame holds 100 of them.
    std::string text = "VERSION 4.00\r\nBegin VB.Form frmGrid \r\n"
                       "   Caption         =   \"Grid\"\r\n"
                       "   ClientHeight    =   7200\r\n   ClientWidth     =   9600\r\n";
    // The highest index is 32766, one below the largest value of a Basic Integer. In rows of 100
    // this makes 328 frames, and the last one holds the 67 elements from 32700 on.
    const int kElements = 32767;
    for (int i = 0; i < kElements; ++i) {
        // Every hundredth element first closes the frame before it, except at 0, where none is
        // open yet. The last frame is closed after the loop, together with the form.
        if (i % 100 == 0) {
            text += (i ? "   End\r\n" : "") + std::string("   Begin VB.Frame fraRow") +
                    std::to_string(i / 100) +
                    " \r\n      Height          =   6000\r\n      Width           =   9000\r\n";
        }
        text += "      Begin VB.CommandButton cmdCell \r\n         Height          =   255\r\n"
                "         Index           =   " +
                std::to_string(i) +
                "\r\n         Left            =   " + std::to_string(i % 100 * 90) +
                "\r\n         Top             =   " + std::to_string(240 + i % 100 * 57) +
                "\r\n         Width           =   90\r\n      End\r\n";
    }
    text += "   End\r\nEnd\r\nAttribute VB_Name = \"frmGrid\"\r\n";
    disk.write("C:\\PROJ\\frmGrid.frm", text);
    auto grid = ide->Model().AddFile("C:\\PROJ\\frmGrid.frm");
    ide->Model().ShowDesigner(grid);
    ide::DesignerWindow* designer = ide->DesignerOf(grid);
    ASSERT_TRUE(designer);
    // Grabbing the window paints the whole form, so all the elements are drawn once before the
    // click is tried.
    EXPECT_FALSE(designer->grab().isNull());
    // The last one drawn is on top: a click there picks it.
    ide::DesignControl* last = grid->design->Find("cmdCell", kElements - 1);
    // Element 32766 is number 66 in its frame, which puts it at 5940 and 4002 twips. Each full
    // frame has an element at the same place within it, and the frames are given no position, so
    // picking the right one depends on the drawing order.
    QRect place = designer->PlaceOf(last);
    ASSERT_FALSE(place.isEmpty());
    ClickAt(designer, place.center());
    EXPECT_EQ(grid->design->Selection(), std::vector<ide::DesignControl*>{last});
}

} // namespace

// The designer draws a control in its ForeColor on its BackColor, in its font.
TEST_F(InstanceTest, DesignerDrawsTheControlsColoursAndFont) {
    disk.write("C:\\PROJ\\Colors.vbp", "Form=frmColors.frm\r\nName=\"Colors\"\r\n");
    disk.write("C:\\PROJ\\frmColors.frm", "VERSION 4.00\r\n"
                                          "Begin VB.Form frmColors \r\n"
                                          "   Caption         =   \"Colours\"\r\n"
                                          "   ClientHeight    =   1800\r\n"
                                          "   ClientWidth     =   3600\r\n"
                                          "   Begin VB.Label lblWarning \r\n"
                                          "      BackColor       =   &H0000FFFF&\r\n"
                                          "      Caption         =   \"&Warning\"\r\n"
                                          "      BeginProperty Font \r\n"
                                          "         name            =   \"Arial\"\r\n"
                                          "         charset         =   0\r\n"
                                          "         weight          =   700\r\n"
                                          "         size            =   12\r\n"
                                          "         underline       =   0   'False\r\n"
                                          "         italic          =   0   'False\r\n"
                                          "         strikethrough   =   0   'False\r\n"
                                          "      EndProperty\r\n"
                                          "      ForeColor       =   &H000000FF&\r\n"
                                          "      Height          =   495\r\n"
                                          "      Left            =   120\r\n"
                                          "      TabIndex        =   0\r\n"
                                          "      Top             =   120\r\n"
                                          "      Width           =   2175\r\n"
                                          "   End\r\n"
                                          "End\r\n"
                                          "Attribute VB_Name = \"frmColors\"\r\n");
    ASSERT_TRUE(ide->Open("C:\\PROJ\\Colors.vbp"));
    auto colors = ide->Model().FindComponent("frmColors");
    ASSERT_TRUE(colors);
    ide->Model().ShowDesigner(colors);
    ide::DesignerWindow* designer = ide->DesignerOf(colors);
    ASSERT_TRUE(designer);
    const QRect place = designer->PlaceOf(colors->design->Find("lblWarning"));
    ASSERT_FALSE(place.isEmpty());
    const QImage picture = designer->grab(place).toImage();
    // Basic colours hold blue, green and red from the high byte down. Hex 00FFFF is therefore full
    // green and full red, which is yellow, and hex 0000FF is red. The pixel is taken near the
    // corner, away from the caption.
    EXPECT_EQ(QColor(picture.pixel(4, 4)), QColor(255, 255, 0));
    int red = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c(picture.pixel(x, y));
            // Each pixel that is nearly pure red adds 1. The limits leave room for the smoothed
            // edges of letters, whose colours lie between the red and the yellow behind it.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    EXPECT_GT(red, 60) << "the caption in red, bold, 12 points";
}

TEST_F(InstanceTest, TheToolboxShowsAPictureAndATipForEveryControlClass) {
    const char* const classes[] = {
        "Pointer",  "PictureBox",   "Label",      "TextBox",     "Frame",      "CommandButton",
        "CheckBox", "OptionButton", "ComboBox",   "ListBox",     "HScrollBar", "VScrollBar",
        "Timer",    "DriveListBox", "DirListBox", "FileListBox", "Shape",      "Line",
        "Image",    "Data",         "OLE",
    };
    const QList<QToolButton*> tools = ide->Toolbox()->findChildren<QToolButton*>();
    // The count must equal the length of the list above, because the loop uses one index for both
    // and expects the tools in the same order.
    ASSERT_EQ(tools.size(), 21);
    std::vector<QImage> pictures;
    for (int i = 0; i < tools.size(); ++i) {
        QToolButton* tool = tools[i];
        EXPECT_EQ(tool->objectName(), classes[i]);
        EXPECT_EQ(tool->toolTip(), classes[i]);
        EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonIconOnly);
        const QImage picture = tool->icon().pixmap(20, 20).toImage();
        EXPECT_FALSE(picture.isNull()) << classes[i];
        // Each class has a picture of its own.
        for (size_t j = 0; j < pictures.size(); ++j) {
            // Each picture is compared with all those before it, so every pair of the 21 is
            // checked once.
            EXPECT_NE(picture, pictures[j]) << classes[i] << " looks like " << classes[j];
        }
        pictures.push_back(picture);
    }
}

// The pointer resting on a tool shows its tip also while another window is the active one, as the
// toolbox is used beside a designer.
TEST_F(InstanceTest, TheToolboxTipsShowWhileAnotherWindowIsActive) {
    ide->Model().ShowDesigner(form);
    QApplication::setActiveWindow(ide->DesignerOf(form));
    // Without this the test would prove nothing, since the tips of the active window show anyway.
    ASSERT_FALSE(ide->Toolbox()->isActiveWindow());
    auto* timer = ide->Toolbox()->findChild<QToolButton*>("Timer");
    ASSERT_TRUE(timer);
    QTest::mouseMove(timer, timer->rect().center()); // the pointer comes to rest on the tool
    // The tip appears after a delay set by the style, so the check repeats while events run and
    // gives up after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000)); // the tip's delay
    EXPECT_EQ(QToolTip::text(), "Timer");
    // Tips are shared by the whole program, so a tip left open could be taken by a later test for
    // its own.
    QToolTip::hideText();
}
