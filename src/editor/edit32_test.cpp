/*
 * Drives the editor window from outside, through its menu lines, procedure list, tool buttons and
 * text box, and checks what reaches the text box, the clipboard, the printer and a temporary disk.
 * The fixture opens the window before a test and unloads it afterwards. Message boxes and file
 * dialogs are normally played by a script, so a test queues the answers before the action that
 * asks and reads the log of questions after it. The find and replace dialogs work the same way: a
 * callback that fills them in is set up before the menu line is chosen. File names are DOS paths
 * that the temporary disk maps to native ones.
 */
#include "editor/edit32.h"

#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolregistry.h"
#include "editor/editorstate.h"
#include "editor/finddialog.h"
#include "editor/replacedialog.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/menu.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/sspanel.h"
#include "platform/forms/textbox.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "testsupport/filedialogdriver.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace {

namespace dialogs = platform::dialogs;
using editor::frmEdit32;

// Fixture for the tests below. It leaves the editor open with no file, so a test opens its own or
// sets the text directly.
class EditorTest : public testsupport::TempRootTest {
public:
    void SetUp() override {
        // A message the script did not expect fails the test. That is why a test with no queued
        // answer also proves that nothing was asked.
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << "unexpected: " << m; });
        // The tools that rewrite text put it back by sending these keys, so they have to be set
        // before such a tool runs.
        core::Settings().gKeyPaste = "%EP";
        // The indent tests expect steps of three blanks because of this value.
        core::Settings().gTabSize = 3;
        ed = &editor::Editor();
        ed->Show();
    }
    void TearDown() override {
        // Answers a test left unused go first; otherwise one of them could be taken for the close
        // question below.
        dialogs::Script().clear();
        // Unloading a changed text asks about saving. The No is queued only when that question
        // will come. LoadedEditor() is looked at first because a test may have closed the window,
        // and then ed must not be used.
        if (editor::LoadedEditor() && ed->TextChanged()) {
            dialogs::Script().answer(dialogs::vbNo);
        }
        if (editor::LoadedEditor()) {
            ed->Unload();
        }
        testsupport::FreeUnloaded();
    }
    // Triggers a menu line by its name. The ASSERT returns from this helper and not from the
    // calling test, so after an unknown name the test is marked failed but runs on.
    void Choose(const char* menu) {
        platform::forms::Menu* line = ed->MenuLine(menu);
        ASSERT_NE(line, nullptr) << menu;
        line->Action()->trigger();
    }
    // The text logged last, or an empty string when nothing was asked since the script was
    // cleared. File dialogs are logged too, with their filter as the text, so after one of those
    // this gives the filter.
    std::string LastMessage() const {
        const auto& asked = dialogs::Script().asked();
        return asked.empty() ? "" : asked.back().text;
    }
    // Replaces the text and then selects in it, since the positions refer to the new text. With
    // the defaults the caret is at the start and nothing is selected, which the selection tools
    // take as the whole text.
    void SetText(const std::string& text, size_t selStart = 0, size_t selLength = 0) {
        ed->txtEdit->SetText(text);
        ed->txtEdit->SetSelStart(selStart);
        ed->txtEdit->SetSelLength(selLength);
    }
    // Not owned. Once a test has closed the window it has to be taken again from editor::Editor(),
    // as the loop in the first test does.
    frmEdit32* ed = nullptr;
};

// Runs four ways of changing the text through the same steps: the change sets the flag, Cancel
// keeps the window, No closes it and leaves the file's bytes alone.
TEST_F(EditorTest, ClosingAsksAfterAnyChangeOfTheText) {
    EXPECT_TRUE(ed->Unload()); // nothing changed: no question
    int converted = 0;
    // Stands in for the converter, which the editor finds by this name. The change reaches the
    // text through the clipboard and the paste keys, not by a direct call.
    core::RegisterTool("ConvertXBaseProc", [&](int) {
        // As the converter does: the result on the clipboard, pasted by the paste keys.
        ++converted;
        platform::clipboard::SetText("nKey = 255\r\n");
        platform::keys::SendKeys(core::Settings().gKeyPaste, true);
    });
    // A plain click in the text counts as a change even though no character differs. Other tests
    // use a click to set the flag.
    const struct {
        const char* change;
        std::function<void(EditorTest&)> make;
    } changes[] = {
        {"typing", [](EditorTest& t) { testsupport::Type(t.ed->txtEdit, "Dim i"); }},
        {"a click", [](EditorTest& t) { testsupport::Click(t.ed->txtEdit); }},
        {"Replace",
         [](EditorTest& t) {
             // Set up before the menu line is chosen, because the result is checked as soon as
             // Choose returns.
             testsupport::WorkWhenShown<editor::frmReplace>(
                 editor::LoadedReplace, [](editor::frmReplace& r) {
                     r.txtFindWhat->SetText("Sub");
                     r.txtReplaceWith->SetText("Function");
                     testsupport::Click(r.pbReplace);
                 });
             t.Choose("mnuEditReplace");
         }},
        {"Convert", [](EditorTest& t) { t.Choose("mnuOptionsConvert"); }},
    };
    for (const auto& c : changes) {
        // The Unload above, and No at the end of the previous round, closed the window, so a new
        // one is taken here.
        ed = &editor::Editor();
        ed->Show();
        disk.write("C:\\A.BAS", "Sub A()\r\nEnd Sub\r\n");
        ed->OpenFile("C:\\A.BAS", false);
        // Opening a file must not set the flag itself; if it did, the check after the change would
        // prove nothing.
        ASSERT_FALSE(ed->TextChanged()) << c.change;
        // The Convert case pastes by keys, which go to the control that has the focus.
        testsupport::Focus(ed->txtEdit);
        c.make(*this);
        EXPECT_TRUE(ed->TextChanged()) << c.change;
        dialogs::Script().answer(dialogs::vbCancel);
        Choose("mnuFileExit");
        ASSERT_FALSE(dialogs::Script().asked().empty()) << c.change;
        EXPECT_EQ(dialogs::Script().asked().back().title, "Confirm Save") << c.change;
        EXPECT_EQ(dialogs::Script().asked().back().flags, 51);
        EXPECT_TRUE(core::modMain().gEditorOpen) << c.change;
        dialogs::Script().answer(dialogs::vbNo);
        Choose("mnuFileClose");
        EXPECT_EQ(editor::LoadedEditor(), nullptr) << c.change;
        EXPECT_EQ(disk.read("C:\\A.BAS"), "Sub A()\r\nEnd Sub\r\n");
        // Clears the log, so that the next round's look at the last question can't find this
        // round's.
        dialogs::Script().clear();
    }
    // One of the four cases uses the converter, and it must have run once.
    EXPECT_EQ(converted, 1);
    ed = &editor::Editor();
    ed->Show();
}

TEST_F(EditorTest, YesSavesUnderTheChosenNameWithABackup) {
    disk.write("C:\\A.BAS", "old");
    // Opened in lower case but written as A.BAS: the caption checked next shows the name as it
    // stands on the disk.
    ed->OpenFile("C:\\a.bas", false);
    EXPECT_EQ(ed->Caption(), "MW: C:\\A.BAS");
    testsupport::Click(ed->txtEdit);
    ed->txtEdit->SetText("new");
    // Yes goes to the question about saving, and the file name to the save dialog that follows it.
    dialogs::Script().answer(dialogs::vbYes).file("C:\\A.BAS");
    EXPECT_TRUE(ed->Unload());
    // The text "new" has no line end, and saving an edited text adds one. The old bytes go to the
    // same name with the extension BAK.
    EXPECT_EQ(disk.read("C:\\A.BAS"), "new\r\n");
    EXPECT_EQ(disk.read("C:\\A.BAK"), "old");
}

// Find Next repeats the last search in its direction, starting from the current selection.
TEST_F(EditorTest, FindDownUpAndNext) {
    auto find = [&](const std::string& text, bool up) {
        testsupport::WorkWhenShown<editor::frmFind>(editor::LoadedFind,
                                                    [text, up](editor::frmFind& f) {
                                                        f.Text1->SetText(text);
                                                        // Down is the direction when neither option is
                                                        // clicked; option 0 turns the search upwards.
                                                        if (up) {
                                                            testsupport::Click(f.optDirection[0]);
                                                        }
                                                        testsupport::Click(f.cmdFind);
                                                    });
        Choose("mnuEditFind");
    };
    // "ab" stands at 2 and 4. Find from the start gives 2, Find Next gives 4, and a third search
    // finds nothing more, reports it and leaves the selection at 4.
    SetText("xxabab");
    find("ab", false);
    EXPECT_EQ(ed->txtEdit->SelStart(), 2u);
    Choose("mnuEditFindNext");
    EXPECT_EQ(ed->txtEdit->SelStart(), 4u);
    dialogs::Script().answer(dialogs::vbOK);
    Choose("mnuEditFindNext");
    EXPECT_EQ(LastMessage(), "Cannot find \"ab\"");
    EXPECT_EQ(ed->txtEdit->SelStart(), 4u);

    // The caret is put at 5, the end of the text, so that the upward search has something before
    // it: it finds 2 first and then 0.
    SetText("ababx", 5);
    find("ab", true);
    EXPECT_EQ(ed->txtEdit->SelStart(), 2u);
    Choose("mnuEditFindNext");
    EXPECT_EQ(ed->txtEdit->SelStart(), 0u);
    EXPECT_EQ(ed->txtEdit->SelLength(), 2u);
}

// Replace works on the whole text, wherever the caret is, and changes nothing when cancelled.
TEST_F(EditorTest, ReplaceCoversTheWholeTextByTheCaseBox) {
    auto replace = [&](bool caseSensitive, bool cancel) {
        testsupport::WorkWhenShown<editor::frmReplace>(
            editor::LoadedReplace, [=](editor::frmReplace& r) {
                r.txtFindWhat->SetText("a");
                r.txtReplaceWith->SetText("b");
                // The click toggles the box, so this relies on the dialog showing it unchecked
                // each time. A state kept from the cancelled run would turn the second,
                // case-sensitive run into the opposite.
                if (caseSensitive) {
                    testsupport::Click(r.chkCaseSensitive);
                }
                testsupport::Click(cancel ? r.pbCancel : r.pbReplace);
            });
        Choose("mnuEditReplace");
    };
    // "Aa" stays after Cancel. With the case box on, the small letter alone is replaced, giving
    // "Ab"; with it off, the capital goes too, giving "bb".
    SetText("Aa");
    replace(true, true);
    EXPECT_EQ(ed->txtEdit->Text(), "Aa");
    replace(true, false);
    EXPECT_EQ(ed->txtEdit->Text(), "Ab");
    replace(false, false);
    EXPECT_EQ(ed->txtEdit->Text(), "bb");
}

TEST_F(EditorTest, EditMenuAndConcatenate) {
    // Cutting the first five characters puts "hello" on the clipboard and leaves " world".
    // Concatenate then adds the text behind what the clipboard holds instead of replacing it.
    SetText("hello world", 0, 5);
    Choose("mnuEditCut");
    EXPECT_EQ(platform::clipboard::GetText(), "hello");
    EXPECT_EQ(ed->txtEdit->Text(), " world");
    Choose("mnuEditConcatenate"); // nothing selected: the whole text
    EXPECT_EQ(platform::clipboard::GetText(), "hello world");

    // Empties the text box, so that Concatenate has neither a selection nor a whole text to take.
    Choose("mnuEditDeleteAll");
    dialogs::Script().answer(dialogs::vbOK);
    Choose("mnuEditConcatenate");
    EXPECT_EQ(LastMessage(), "You have no text to concatenate!");
    // With the text deleted there is nothing left to save, so closing must not ask, even though
    // Cut changed the text earlier.
    EXPECT_FALSE(ed->TextChanged());
}

TEST_F(EditorTest, SelectionToolsPasteThroughTheEditMenu) {
    // The result comes back by the paste keys, so the text box needs the focus.
    testsupport::Focus(ed->txtEdit);
    // The apostrophe goes after the leading blanks, the blanks at the end of the line are dropped,
    // and the last line gains a line end. Uncomment takes out the apostrophes but does not bring
    // the dropped blanks back.
    SetText("  a = 1  \r\nb");
    Choose("mnuOptionsComment");
    EXPECT_EQ(ed->txtEdit->Text(), "  'a = 1\r\n'b\r\n");
    Choose("mnuOptionsUncomment");
    EXPECT_EQ(ed->txtEdit->Text(), "  a = 1\r\nb\r\n");

    // Blanks alone count as no text for Indent, so it shows its message and pastes nothing.
    SetText("   ");
    dialogs::Script().answer(dialogs::vbOK);
    Choose("mnuOptionsIndent");
    EXPECT_EQ(LastMessage(), "You have no text to indent!");
}

TEST_F(EditorTest, IndentChangesOnlyLeadingWhiteSpaceOfWholeLines) {
    testsupport::Focus(ed->txtEdit);
    // Nothing selected: the whole text, its last line without a line end included; a Case
    // line's colon separates statements, as in the tool bar's Indent.
    SetText("Sub A()\r\nSelect Case x\r\nCase 1:\r\ny\r\nEnd Select\r\n  End Sub");
    Choose("mnuOptionsIndent");
    EXPECT_EQ(
        ed->txtEdit->Text(),
        "Sub A()\r\n   Select Case x\r\n      Case 1:\r\n         y\r\n   End Select\r\nEnd Sub");

    // The cases differ in where the selection starts and ends. Starting at "def" leaves the first
    // line alone because code stands before the selection. Starting at "If s" still indents that
    // line, as just blanks stand before it. Ending after "  End" cuts the last line short, so that
    // line keeps its two blanks.
    const std::string code = "  s = \"abc def ghi\"\r\n  If s = \"\" Then\r\ny = 1\r\n  End If\r\n";
    struct Case {
        const char* from;
        const char* to;
        const char* result;
    } cases[] = {
        {"def", "End If\r\n",
         "  s = \"abc def ghi\"\r\n   If s = \"\" Then\r\n      y = 1\r\n   End If\r\n"},
        {"If s", "End If\r\n",
         "  s = \"abc def ghi\"\r\n   If s = \"\" Then\r\n      y = 1\r\n"
         "   End If\r\n"},
        {"If s", "  End",
         "  s = \"abc def ghi\"\r\n   If s = \"\" Then\r\n      y = 1\r\n"
         "  End If\r\n"},
    };
    for (const Case& c : cases) {
        const size_t from = code.find(c.from);
        // One past the last selected character. In the third case "If s" is at 23 and "  End" at
        // 46 with five characters, so the selection runs from 23 up to 51, 28 characters.
        const size_t to = code.find(c.to) + std::string(c.to).size();
        SetText(code, from, to - from);
        Choose("mnuOptionsIndent");
        EXPECT_EQ(ed->txtEdit->Text(), c.result) << c.from << " to " << c.to;
    }
}

TEST_F(EditorTest, PrintTitlesTheJobAfterTheFile) {
    // Takes the place of a real printer and keeps the printed pages, so that they can be read
    // back.
    auto& printer = platform::printer::UseRecording();
    disk.write("C:\\PROJ\\modPrint.bas", "Sub Main()\r\n\tBeep\r\nEnd Sub\r\n");
    ed->OpenFile("C:\\PROJ\\modPrint.bas", false);
    // "Sub Main()" and its line end take 12 characters, so the selection starts at the tab. Its
    // six characters are the tab, "Beep" and the first half of the line end, which must not show
    // up in the printed line.
    ed->txtEdit->SetSelStart(12);
    ed->txtEdit->SetSelLength(6);
    Choose("mnuFilePrint");
    ASSERT_EQ(printer.Documents().size(), 1u);
    // The job's title has the file name without its folder and in capitals.
    EXPECT_EQ(printer.Documents()[0].name, "Mendwright - MODPRINT.BAS");
    const auto& page = printer.Documents()[0].pages.at(0);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[2].text, "\tBeep"); // the selection only
}

// File Open and Module Open replace the text: a typed text is asked about first, once;
// Cancel or a save that fails keeps it.
TEST_F(EditorTest, OpeningAnotherFileAsksAboutTheTypedText) {
    const std::string a = "Sub A()\r\nEnd Sub\r\n";
    const std::string b = "Dim b\r\nSub B()\r\nEnd Sub\r\n";
    const struct {
        const char* what;
        int button;
        bool failSave;
    } answers[] = {{"Yes", dialogs::vbYes, false},
                   {"No", dialogs::vbNo, false},
                   {"Cancel", dialogs::vbCancel, false},
                   {"Yes, the save failing", dialogs::vbYes, true}};
    // Both menu lines go through the same four answers, eight rounds in all.
    for (const char* menu : {"mnuFileOpenBas", "mnuModuleOpenBas"}) {
        for (const auto& c : answers) {
            SCOPED_TRACE(std::string(menu) + ": " + c.what);
            disk.write("C:\\PROJ\\A.BAS", a);
            disk.write("C:\\PROJ\\B.BAS", b);
            // A round that kept the typed text leaves the flag set, so the next OpenFile asks
            // about it. No lets the round start afresh.
            if (ed->TextChanged())
                dialogs::Script().answer(dialogs::vbNo);
            // A is opened whole in all rounds. So when Module Open is called off, ModuleMode()
            // must still be false.
            ed->OpenFile("C:\\PROJ\\A.BAS", false);
            testsupport::Focus(ed->txtEdit);
            testsupport::Type(ed->txtEdit, "' typed");
            const std::string typed = ed->txtEdit->Text();
            ASSERT_TRUE(ed->TextChanged());
            dialogs::Script().clear();
            // The first name is for the open dialog, which picks B. Yes needs a second one, since
            // the save dialog asks where the typed text goes.
            dialogs::Script().file("C:\\PROJ\\B.BAS").answer(c.button);
            if (c.button == dialogs::vbYes) {
                dialogs::Script().file("C:\\PROJ\\A.BAS");
            }
            if (c.failSave) {
                // The save fails at its rename. The fault is cleared straight after the menu line,
                // because the next round has to write to the disk again.
                platform::fs::FailFrom(platform::fs::Op::Rename, 1);
                dialogs::Script().answer(dialogs::vbOK); // the failure's message
            }
            Choose(menu);
            platform::fs::ClearFaults();
            // Counted by title, since the file dialogs and the failure's message are in the same
            // log.
            int questions = 0;
            for (const auto& asked : dialogs::Script().asked())
                questions += asked.title == "Confirm Save";
            EXPECT_EQ(questions, 1);
            // No answer left over means that the dialogs expected for this case all came.
            EXPECT_EQ(dialogs::Script().pending(), 0u);
            // A failed save after Yes must end like Cancel: file A unchanged, still open, and the
            // typed text kept with its flag set.
            const bool saved = c.button == dialogs::vbYes && !c.failSave;
            const bool replaced = saved || c.button == dialogs::vbNo;
            EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS"), saved ? typed : a);
            EXPECT_EQ(ed->FilePath(), replaced ? "C:\\PROJ\\B.BAS" : "C:\\PROJ\\A.BAS");
            if (!replaced) {
                EXPECT_EQ(ed->txtEdit->Text(), typed);
                EXPECT_TRUE(ed->TextChanged());
                EXPECT_FALSE(ed->ModuleMode());
            }
        }
    }
}

// Another program saved the file meanwhile: a whole-file save asks before it replaces it.
TEST_F(EditorTest, AWholeFileSaveOverAFileChangedOnDiskAsksFirst) {
    const std::string theirs = "Sub Theirs()\r\nEnd Sub\r\n";
    for (int answer : {dialogs::vbNo, dialogs::vbYes}) {
        SCOPED_TRACE(answer);
        disk.write("C:\\PROJ\\A.BAS", "Sub A()\r\nEnd Sub\r\n");
        if (ed->TextChanged())
            dialogs::Script().answer(dialogs::vbNo);
        ed->OpenFile("C:\\PROJ\\A.BAS", false);
        testsupport::Focus(ed->txtEdit);
        testsupport::Type(ed->txtEdit, "' mine");
        // Written behind the editor's back after the file was opened, so the disk no longer holds
        // the bytes the editor loaded.
        disk.write("C:\\PROJ\\A.BAS", theirs);
        dialogs::Script().clear();
        dialogs::Script().answer(answer);
        Choose("mnuFileSave");
        ASSERT_EQ(dialogs::Script().asked().size(), 1u);
        EXPECT_EQ(LastMessage(), "The file C:\\PROJ\\A.BAS has changed on disk since it was "
                                 "opened.\nDo you want to replace it?");
        EXPECT_EQ(dialogs::Script().asked()[0].flags, dialogs::vbYesNo + dialogs::vbExclamation);
        if (answer == dialogs::vbNo) {
            EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS"), theirs);
            EXPECT_TRUE(ed->TextChanged());
        } else {
            // The text was typed at the start of the file, so its six characters come first in the
            // saved bytes.
            EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS").substr(0, 6), "' mine");
            EXPECT_EQ(disk.read("C:\\PROJ\\A.BAK"), theirs); // their text is the backup
            EXPECT_FALSE(ed->TextChanged());
        }
    }
    // Saved by the editor itself, the file is not asked about again.
    testsupport::Type(ed->txtEdit, "x");
    // The last round saved by Yes, so the editor's record of the file has to be its own saved
    // bytes. With the log cleared, an empty one shows that this second save asked nothing.
    dialogs::Script().clear();
    Choose("mnuFileSave");
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(EditorTest, FileOpenWholeAndFailures) {
    disk.write("C:\\A.BAS", "Sub A()\r\nEnd Sub\r\n");
    // The focus starts on the procedure list, so the later check proves that opening a file moves
    // it to the text.
    testsupport::Focus(ed->cbProc);
    dialogs::Script().file("C:\\A.BAS");
    Choose("mnuFileOpenBas");
    EXPECT_EQ(ed->txtEdit->Text(), "Sub A()\r\nEnd Sub\r\n");
    EXPECT_EQ(dialogs::Script().asked().back().text, "Program (*.bas)|*.bas");
    EXPECT_TRUE(ed->txtEdit->hasFocus()) << "keys typed after the open reach the text";

    // A cancelled Module Open must not leave the editor in module mode.
    dialogs::Script().cancel();
    Choose("mnuModuleOpenBas");
    EXPECT_FALSE(ed->ModuleMode());

    // One answer for each of the two failing opens below.
    dialogs::Script().answer(dialogs::vbOK).answer(dialogs::vbOK);
    ed->OpenFile("C:\\NONE.BAS", false);
    EXPECT_EQ(LastMessage(), "Can't open file: C:\\NONE.BAS");
    // The length is given because the string would otherwise end at the zero byte, and that byte
    // is what makes the file count as not text.
    disk.write("C:\\BIN.BAS", std::string("a\0b", 3));
    ed->OpenFile("C:\\BIN.BAS", false);
    EXPECT_EQ(LastMessage(), "File Read Error :  5\nDesc: The file C:\\BIN.BAS is not a text "
                             "file.\nCan't open this file!");
    EXPECT_EQ(ed->FilePath(), "C:\\A.BAS");

    // A text emptied by editing is saved as a single line end. An empty file that was never edited
    // stays empty, as a later test checks.
    ed->txtEdit->SetText("");
    dialogs::Script().file("C:\\EMPTY.TXT");
    Choose("mnuFileSaveAs");
    EXPECT_EQ(disk.read("C:\\EMPTY.TXT"), "\r\n");
}

// File Open and Module Open take a full path typed into their dialog with the focus in the name
// box, as a person types it, wherever the dialog opened.
TEST_F(EditorTest, OpenTakesAFullPathTypedIntoTheDialog) {
    disk.write("C:\\PROJ\\STRFUNCS.BAS", "Sub Trim2()\r\nEnd Sub\r\n");
    disk.write("C:\\SAMPLE\\X.BAS", "\r\n");
    // The dialog opens in another folder than the file's, so the name is found by its full path
    // and not by chance in the current folder.
    dialogs::SetFileFolder("C:\\SAMPLE");
    for (const char* menu : {"mnuFileOpenBas", "mnuModuleOpenBas"}) {
        SCOPED_TRACE(menu);
        // Turns on the real file dialogs for this round in place of the script. The typing has to
        // be arranged before Choose, which opens the dialog.
        testsupport::RealDialogs real;
        auto seen = testsupport::TypeIntoNextFileDialog({"C:\\PROJ\\STRFUNCS.BAS"});
        Choose(menu);
        EXPECT_TRUE(seen->focusInNameBox);
        EXPECT_EQ(ed->FilePath(), "C:\\PROJ\\STRFUNCS.BAS");
        EXPECT_EQ(ed->ModuleMode(), std::string(menu) == "mnuModuleOpenBas");
        // Puts the folder back, so that the second menu line also starts away from the file's
        // folder.
        dialogs::SetFileFolder("C:\\SAMPLE");
    }
}

// The 16-bit build's text box takes no whole file over 30K: it refuses with "File Too Large" and
// keeps what it had; the main build opens any size, and either opens such a file a procedure at
// a time.
TEST_F(EditorTest, AWholeFileOver30KOpensOnlyInTheMainBuild) {
    std::string big = "Attribute VB_Name = \"modBig\"\r\n";
    // Adds small procedures until the text passes 30 * 1024 = 30720 bytes, so the file is just
    // over the limit while its sections stay short.
    for (int i = 0; big.size() <= 30 * 1024; ++i) {
        big += "Sub Proc" + std::to_string(i) + "()\r\n    Debug.Print \"Line " +
               std::to_string(i) + "\"\r\nEnd Sub\r\n";
    }
    disk.write("C:\\SAMPLE\\modBig.bas", big);
    disk.write("C:\\A.BAS", "Sub A()\r\nEnd Sub\r\n");
    ed->OpenFile("C:\\A.BAS", false);
#ifdef MW16
    dialogs::Script().answer(dialogs::vbOK);
    ed->OpenFile("C:\\SAMPLE\\modBig.bas", false);
    EXPECT_EQ(LastMessage(), "File Too Large");
    EXPECT_EQ(ed->FilePath(), "C:\\A.BAS");
    EXPECT_EQ(ed->txtEdit->Text(), "Sub A()\r\nEnd Sub\r\n");
#else
    ed->OpenFile("C:\\SAMPLE\\modBig.bas", false);
    EXPECT_EQ(ed->txtEdit->Text(), big);
#endif
    // By sections the file opens in both builds, because the text box then takes one section
    // instead of the whole file.
    ed->OpenFile("C:\\SAMPLE\\modBig.bas", true);
    EXPECT_EQ(ed->FilePath(), "C:\\SAMPLE\\modBig.bas");
    EXPECT_TRUE(ed->ModuleMode());
}

TEST_F(EditorTest, TheSixToolButtonsShowPicturesAndTips) {
    struct Case {
        const char* button;
        const char* tip;
    };
    for (const Case& c :
         {Case{"tbComment", "Comment Selected Text"},
          Case{"tbUncomment", "Uncomment Selected Text"},
          Case{"Command3D1", "Indent Selected Text"},
          Case{"Command3D3", "Concatenate to Clipboard"}, Case{"tbPrint", "Print Selected Text"},
          Case{"Command3D2", "Convert Selected Text xBase to VB"}}) {
        // The buttons are looked up by name, so renaming a control breaks this test. A null icon
        // would mean that its picture did not load.
        auto* button = testsupport::FindAs<platform::forms::SSCommand>(ed, c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_FALSE(button->icon().isNull()) << c.button;
        EXPECT_EQ(button->toolTip().toStdString(), c.tip);
    }
}

// Follows a module through switching sections, saving one and saving under another name.
TEST_F(EditorTest, ModuleModeSwitchesAndSplicesSections) {
    disk.write("C:\\M.BAS", "Dim a\r\nSub One()\r\nx\r\nEnd Sub\r\nSub Two()\r\nEnd Sub\r\n");
    ed->OpenFile("C:\\M.BAS", true);
    // The text before the first procedure is a section of its own, always at index 0 here, and it
    // is the one shown first.
    ASSERT_EQ(ed->cbProc->ListCount(), 3);
    EXPECT_EQ(ed->Caption(), "MW: (declarations) of C:\\M.BAS");
    EXPECT_EQ(ed->txtEdit->Text(), "Dim a\r\n");

    ed->cbProc->SetListIndex(1);
    EXPECT_EQ(ed->txtEdit->Text(), "Sub One()\r\nx\r\nEnd Sub\r\n");
    // The click marks the section as changed, so choosing another one is refused with a message
    // and the list goes back to index 1. A section has to be saved or given up before moving on.
    testsupport::Click(ed->txtEdit);
    dialogs::Script().answer(dialogs::vbOK);
    ed->cbProc->SetListIndex(2);
    EXPECT_EQ(dialogs::Script().asked().back().title, "Save or Lose Changes");
    EXPECT_EQ(ed->cbProc->ListIndex(), 1);

    // The new text ends without a line end. Saving has to add one, or "Sub Two()" would be joined
    // to "End Sub" on one line.
    ed->txtEdit->SetText("Sub One()\r\ny\r\nEnd Sub");
    Choose("mnuFileSave");
    EXPECT_EQ(disk.read("C:\\M.BAS"),
              "Dim a\r\nSub One()\r\ny\r\nEnd Sub\r\nSub Two()\r\nEnd Sub\r\n");
    EXPECT_EQ(disk.read("C:\\M.BAK"),
              "Dim a\r\nSub One()\r\nx\r\nEnd Sub\r\nSub Two()\r\nEnd Sub\r\n");
    // A saved section is not kept on show: the module is back at its first section.
    EXPECT_EQ(ed->cbProc->Text(), "(declarations)");

    disk.write("C:\\OTHER.BAS", "keep");
    dialogs::Script().file("C:\\OTHER.BAS");
    // Save As from a section writes the complete module, not the section alone. It also backs up
    // the file it replaces, and the editor goes on with the new file.
    Choose("mnuFileSaveAs");
    EXPECT_EQ(disk.read("C:\\OTHER.BAK"), "keep");
    EXPECT_EQ(disk.read("C:\\OTHER.BAS"),
              "Dim a\r\nSub One()\r\ny\r\nEnd Sub\r\nSub Two()\r\nEnd Sub\r\n");
    EXPECT_EQ(ed->Caption(), "MW: (declarations) of C:\\OTHER.BAS");
}

// Two headers share a name, so a section has to be found by its place in the list. A search by
// name would always reach the first one.
TEST_F(EditorTest, AlternativeHeadersOfOneNameAreEachReachedAndSaved) {
    // The first alternative ends where the second header begins, so its section is just the header
    // line and "#Else"; the body belongs to the second.
    const std::string head = "Option Explicit\r\n#If Win32 Then\r\n";
    const std::string first = "Function EditFarbe%(ByVal hWnd As Long)\r\n#Else\r\n";
    const std::string second = "Function EditFarbe%(ByVal hWnd As Integer)\r\n#End If\r\n"
                               "   EditFarbe = hWnd Mod 16\r\nEnd Function\r\n";
    disk.write("C:\\M.BAS", head + first + second);
    ed->OpenFile("C:\\M.BAS", true);
    ASSERT_EQ(ed->cbProc->ListCount(), 3);
    EXPECT_EQ(ed->cbProc->List(1), "EditFarbe");
    EXPECT_EQ(ed->cbProc->List(2), "EditFarbe");
    ed->cbProc->SetListIndex(1);
    EXPECT_EQ(ed->txtEdit->Text(), first);
    ed->cbProc->SetListIndex(2);
    EXPECT_EQ(ed->txtEdit->Text(), second);
    EXPECT_EQ(ed->Caption(), "MW: EditFarbe of C:\\M.BAS");

    // Changes the second alternative. If the save went by name, the new text would land on the
    // first header and lose the "#Else" line.
    ed->txtEdit->SetText("Function EditFarbe%(ByVal hWnd As Integer)\r\n#End If\r\n"
                         "   EditFarbe = hWnd Mod 8\r\nEnd Function\r\n");
    Choose("mnuFileSave");
    EXPECT_EQ(disk.read("C:\\M.BAS"),
              head + first +
                  "Function EditFarbe%(ByVal hWnd As Integer)\r\n#End If\r\n"
                  "   EditFarbe = hWnd Mod 8\r\nEnd Function\r\n");
}

TEST_F(EditorTest, ASectionTooLargeToLoadIsNeverSavedOverTheFile) {
    // A single line of 32001 characters makes the procedure too large for the text box, while the
    // declarations before it still load.
    const std::string file = "Dim a\r\nSub Big()\r\n" + std::string(32001, 'x') + "\r\nEnd Sub\r\n";
    disk.write("C:\\M.BAS", file);
    ed->OpenFile("C:\\M.BAS", true);
    dialogs::Script().answer(dialogs::vbOK);
    ed->cbProc->SetListIndex(1);
    EXPECT_EQ(dialogs::Script().asked().back().title, "Procedure Too Large");
    EXPECT_EQ(ed->txtEdit->Text(), "");
    // The text box is empty here and does not hold the section. Saving it over the same file would
    // wipe out the procedure, so the save must end in a message with the file's bytes unchanged.
    dialogs::Script().file("C:\\M.BAS").answer(dialogs::vbOK);
    Choose("mnuFileSaveAs");
    EXPECT_EQ(disk.read("C:\\M.BAS"), file);
}

TEST_F(EditorTest, ConvertRunsTheConverterByNameAndCloseLoadedFormsUnloads) {
    int runs = 0;
    core::RegisterTool("ConvertXBaseProc", [&](int) { ++runs; });
    // The tool button and the menu line both have to reach the registered tool, hence two runs.
    testsupport::Click(ed->Command3D2);
    Choose("mnuOptionsConvert");
    EXPECT_EQ(runs, 2);
    // Closes the window without a question, since nothing was changed, and clears the flag that
    // says the editor is open.
    core::CloseLoadedForms();
    EXPECT_EQ(editor::LoadedEditor(), nullptr);
    EXPECT_FALSE(core::modMain().gEditorOpen);
}

TEST_F(EditorTest, ResizeNeverGoesNegative) {
    // A window too low to leave room below the tool bar: the text box's height must stop at zero
    // while the tool bar keeps its own.
    ed->Move(0, 0, 3000, 1000);
    EXPECT_EQ(ed->txtEdit->Height(), 0);
    EXPECT_EQ(ed->panToolbar->Height(), 615);
}

// A module as people kept it: a helper whose comment names the procedure after it, text
// between procedures, a declaration that starts like a header.
const std::string kTools = "Attribute VB_Name = \"modTools\"\r\n"
                           "Option Explicit\r\n"
                           "Private Sum As Double\r\n"
                           "\r\n"
                           "Sub Helper() ' runs before Sub Target\r\n"
                           "    Sum = Sum + 1\r\n"
                           "End Sub\r\n"
                           "\r\n"
                           "' Target is called from frmMain\r\n"
                           "Public Sub Target()\r\n"
                           "    Helper\r\n"
                           "End Sub\r\n";

TEST_F(EditorTest, ASectionIsSavedOverTheLinesItCameFrom) {
    disk.write("C:\\PROJ\\TOOLS.BAS", kTools);
    ed->OpenFile("C:\\PROJ\\TOOLS.BAS", true);
    ASSERT_EQ(ed->cbProc->ListCount(), 3);
    // "Private Sum" begins much like "Private Sub" but belongs to the declarations, which run up
    // to the first real header, blank line included.
    EXPECT_EQ(ed->txtEdit->Text(), "Attribute VB_Name = \"modTools\"\r\nOption Explicit\r\n"
                                   "Private Sum As Double\r\n\r\n");
    ed->cbProc->SetListIndex(2);
    ASSERT_EQ(ed->txtEdit->Text(), "Public Sub Target()\r\n    Helper\r\nEnd Sub\r\n");
    // The caret goes right after the word, six characters past its start, so the typing makes
    // "Helper 2".
    ed->txtEdit->SetSelStart(ed->txtEdit->Text().find("Helper") + 6);
    testsupport::Type(ed->txtEdit, " 2");
    Choose("mnuFileSave");
    std::string expected = kTools;
    // Replaces 12 characters: four blanks, "Helper" and the line end. The rest of the module, the
    // comment naming Target among it, has to stay byte for byte.
    expected.replace(expected.rfind("    Helper\r\n"), 12, "    Helper 2\r\n");
    EXPECT_EQ(disk.read("C:\\PROJ\\TOOLS.BAS"), expected);
    EXPECT_EQ(disk.read("C:\\PROJ\\TOOLS.BAK"), kTools);
    EXPECT_TRUE(dialogs::Script().asked().empty());

    // The declarations, saved unchanged, give the same bytes.
    EXPECT_EQ(ed->cbProc->Text(), "(declarations)");
    Choose("mnuFileSave");
    EXPECT_EQ(disk.read("C:\\PROJ\\TOOLS.BAS"), expected);
}

TEST_F(EditorTest, AProgramsProcedureWithoutArgumentsIsSavedInPlace) {
    // Main's header has no parentheses, and no line closes the procedure. Its section runs up to
    // the next header, FUNCTION Total.
    const std::string prg = "* INVOICE.PRG\r\nPROCEDURE Main\r\n   ? \"Hi!\"\r\n   RETURN\r\n"
                            "FUNCTION Total( nA, nB )\r\n   RETURN nA + nB\r\n";
    disk.write("C:\\PROJ\\INVOICE.PRG", prg);
    ed->OpenFile("C:\\PROJ\\INVOICE.PRG", true);
    ed->cbProc->SetListIndex(1);
    ASSERT_EQ(ed->txtEdit->Text(), "PROCEDURE Main\r\n   ? \"Hi!\"\r\n   RETURN\r\n");
    ed->txtEdit->SetText("PROCEDURE Main\r\n   ? \"Hello!\"\r\n   RETURN\r\n");
    Choose("mnuFileSave");
    EXPECT_EQ(disk.read("C:\\PROJ\\INVOICE.PRG"),
              "* INVOICE.PRG\r\nPROCEDURE Main\r\n   ? \"Hello!\"\r\n   RETURN\r\n"
              "FUNCTION Total( nA, nB )\r\n   RETURN nA + nB\r\n");
}

TEST_F(EditorTest, FormDeclarationsKeepTheFormDescription) {
    const std::string form = "VERSION 4.00\r\n"
                             "Begin VB.Form frmMain \r\n"
                             "   Caption         =   \"Invoices\"\r\n"
                             "   BeginProperty Font \r\n"
                             "      name            =   \"MS Sans Serif\"\r\n"
                             "   EndProperty\r\n"
                             "   Begin VB.CommandButton cmdOK \r\n"
                             "      Caption         =   \"&OK\"\r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Attribute VB_Name = \"frmMain\"\r\n"
                             "Option Explicit\r\n"
                             "Private Sub cmdOK_Click()\r\n"
                             "    Unload Me\r\n"
                             "End Sub\r\n";
    disk.write("C:\\PROJ\\FRMMAIN.FRM", form);
    // The form description in front of the code is not shown in the declarations, which start at
    // the Attribute line. A save has to put the new declarations behind it and leave it whole.
    ed->OpenFile("C:\\PROJ\\FRMMAIN.FRM", true);
    ASSERT_EQ(ed->txtEdit->Text(), "Attribute VB_Name = \"frmMain\"\r\nOption Explicit\r\n");
    ed->txtEdit->SetText("Attribute VB_Name = \"frmMain\"\r\nOption Explicit\r\nDim mTotal\r\n");
    Choose("mnuFileSave");
    std::string expected = form;
    expected.insert(expected.find("Private Sub"), "Dim mTotal\r\n");
    EXPECT_EQ(disk.read("C:\\PROJ\\FRMMAIN.FRM"), expected);
}

TEST_F(EditorTest, AnUnchangedFileIsSavedAsTheSameBytes) {
    // Line ends of both kinds, a last line without one and an empty file: a save that always
    // rewrote the line ends would change some of these.
    const char* files[] = {"Sub A()\r\nEnd Sub\r\n", "Sub A()\nEnd Sub\n", "Sub A()\r\nEnd Sub",
                           ""};
    for (const char* bytes : files) {
        disk.write("C:\\PROJ\\A.BAS", bytes);
        ed->OpenFile("C:\\PROJ\\A.BAS", false);
        // Two saves in a row, so that the first must also leave the editor knowing its text as
        // unchanged.
        dialogs::Script().file("C:\\PROJ\\A.BAS").file("C:\\PROJ\\A.BAS");
        Choose("mnuFileSaveAs");
        Choose("mnuFileSaveAs");
        EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS"), bytes);
    }
    // An edited text gets one line end after its last line.
    disk.write("C:\\PROJ\\A.BAS", "Sub A()\r\nEnd Sub\r\n");
    ed->OpenFile("C:\\PROJ\\A.BAS", false);
    ed->txtEdit->SetText("Sub B()\r\nEnd Sub\r\n");
    Choose("mnuFileSave");
    EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS"), "Sub B()\r\nEnd Sub\r\n");
    ed->txtEdit->SetText("Sub C()\r\nEnd Sub");
    Choose("mnuFileSave");
    EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS"), "Sub C()\r\nEnd Sub\r\n");
}

TEST_F(EditorTest, AFailedModuleOpenKeepsTheFileBeingEdited) {
    disk.write("C:\\PROJ\\A.BAS", "Sub A()\r\nEnd Sub\r\n");
    ed->OpenFile("C:\\PROJ\\A.BAS", false);
    // Neither file can be split into sections: the first has no procedure, and the second has a
    // form description that never ends.
    disk.write("C:\\PROJ\\README", "Notes\r\nmore notes\r\n");
    disk.write("C:\\PROJ\\BROKEN.FRM", "VERSION 4.00\r\nBegin VB.Form F\r\n   Caption = \"x\"\r\n");
    for (const char* path : {"C:\\PROJ\\README", "C:\\PROJ\\BROKEN.FRM"}) {
        dialogs::Script().answer(dialogs::vbOK);
        ed->OpenFile(path, true);
        EXPECT_EQ(dialogs::Script().asked().back().title, "Mendwright Error") << path;
        EXPECT_EQ(ed->FilePath(), "C:\\PROJ\\A.BAS");
        EXPECT_FALSE(ed->ModuleMode());
        EXPECT_EQ(ed->Caption(), "MW: C:\\PROJ\\A.BAS");
    }
    // After the failed opens a save must go to A.BAS, the file still being edited, and not to the
    // path tried last.
    ed->txtEdit->SetText("Sub A()\r\n    Beep\r\nEnd Sub\r\n");
    Choose("mnuFileSave");
    EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS"), "Sub A()\r\n    Beep\r\nEnd Sub\r\n");
    EXPECT_EQ(disk.read("C:\\PROJ\\README"), "Notes\r\nmore notes\r\n");
    EXPECT_EQ(disk.read("C:\\PROJ\\BROKEN.FRM"),
              "VERSION 4.00\r\nBegin VB.Form F\r\n   Caption = \"x\"\r\n");
}

TEST_F(EditorTest, AReadOnlyFileIsNeverOverwritten) {
    disk.write("C:\\PROJ\\A.BAS", "Sub A()\r\nEnd Sub\r\n");
    disk.write("C:\\PROJ\\M.BAS", "Dim a\r\nSub One()\r\nEnd Sub\r\n");
    // A.BAS is saved as a whole file and M.BAS as a section, so both ways of saving meet a
    // read-only file.
    for (const char* f : {"A.BAS", "M.BAS"}) {
        ::chmod(disk.native(std::string("C:\\PROJ\\") + f).c_str(), 0444);
    }
    const std::string message = "The file C:\\PROJ\\A.BAS is read-only; it was not saved.";
    ed->OpenFile("C:\\PROJ\\A.BAS", false);
    ed->txtEdit->SetText("Sub B()\r\nEnd Sub\r\n");
    dialogs::Script().answer(dialogs::vbOK);
    Choose("mnuFileSave");
    EXPECT_EQ(LastMessage(), message);
    EXPECT_EQ(dialogs::Script().asked().back().title, "File Error");

    // Yes to the close question: the save is refused and the editor stays open with the text.
    dialogs::Script().answer(dialogs::vbYes).file("C:\\PROJ\\A.BAS").answer(dialogs::vbOK);
    // The failed save after Yes must also stop the close, or the text would be lost with the
    // window.
    Choose("mnuFileExit");
    EXPECT_EQ(LastMessage(), message);
    ASSERT_NE(editor::LoadedEditor(), nullptr);
    EXPECT_EQ(ed->txtEdit->Text(), "Sub B()\r\nEnd Sub\r\n");

    dialogs::Script().answer(dialogs::vbNo); // the text not saved is given up
    ed->OpenFile("C:\\PROJ\\M.BAS", true);
    ed->txtEdit->SetText("Dim b\r\n");
    dialogs::Script().answer(dialogs::vbOK);
    Choose("mnuFileSave");
    EXPECT_EQ(LastMessage(), "The file C:\\PROJ\\M.BAS is read-only; it was not saved.");
    EXPECT_EQ(disk.read("C:\\PROJ\\A.BAS"), "Sub A()\r\nEnd Sub\r\n");
    EXPECT_EQ(disk.read("C:\\PROJ\\M.BAS"), "Dim a\r\nSub One()\r\nEnd Sub\r\n");
    // A refused save leaves no backup behind either, so the refusal has to come before the backup
    // is made.
    EXPECT_FALSE(disk.exists("C:\\PROJ\\A.BAK"));
    EXPECT_FALSE(disk.exists("C:\\PROJ\\M.BAK"));
    for (const char* f : {"A.BAS", "M.BAS"}) {
        ::chmod(disk.native(std::string("C:\\PROJ\\") + f).c_str(), 0644);
    }
}

TEST_F(EditorTest, ASectionIsNotSavedWithoutItsBackup) {
    const std::string file = "Dim a\r\nSub One()\r\nEnd Sub\r\n";
    // nth tells which call of that kind fails; the message shows whether the backup or the file
    // itself was the trouble. In all cases the file must hold its old bytes afterwards and no BAK
    // may remain.
    const struct {
        platform::fs::Op op;
        int nth;
        const char* message;
    } cases[] = {
        // The backup's second name, then its rename into place.
        {platform::fs::Op::Copy, 1,
         "Can't make backup file!\r\nC:\\PROJ\\M.BAK (a copy of C:\\PROJ\\M.BAS)"},
        {platform::fs::Op::Rename, 3,
         "Can't make backup file!\r\nC:\\PROJ\\M.BAK (a copy of C:\\PROJ\\M.BAS)"},
        // The file's own rename.
        {platform::fs::Op::Rename, 1, "Path/File access error: C:\\PROJ\\M.BAS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        disk.write("C:\\PROJ\\M.BAS", file);
        if (ed->TextChanged())
            dialogs::Script().answer(dialogs::vbNo); // the text not saved is given up
        ed->OpenFile("C:\\PROJ\\M.BAS", true);
        ed->txtEdit->SetText("Dim b\r\n");
        dialogs::Script().answer(dialogs::vbOK);
        // Set after the file is opened and cleared right after the save, so that the failure hits
        // nothing but the save.
        platform::fs::FailFrom(c.op, c.nth);
        Choose("mnuFileSave");
        platform::fs::ClearFaults();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(disk.read("C:\\PROJ\\M.BAS"), file);
        EXPECT_FALSE(disk.exists("C:\\PROJ\\M.BAK"));
    }
}

TEST_F(EditorTest, ASectionIsNotSavedOverAFileChangedOnDisk) {
    disk.write("C:\\PROJ\\M.BAS", "Dim a\r\nSub One()\r\nEnd Sub\r\n");
    ed->OpenFile("C:\\PROJ\\M.BAS", true);
    // New lines came in above the section. When opened, "Dim a" and its line end were the first
    // seven bytes; those are now "Sub Zer", so writing the section to its old place would damage
    // the other procedure. Unlike a whole-file save, this one is refused without a choice.
    disk.write("C:\\PROJ\\M.BAS", "Sub Zero()\r\nEnd Sub\r\nDim a\r\nSub One()\r\nEnd Sub\r\n");
    ed->txtEdit->SetText("Dim b\r\n");
    dialogs::Script().answer(dialogs::vbOK);
    Choose("mnuFileSave");
    EXPECT_EQ(
        LastMessage(),
        "The file C:\\PROJ\\M.BAS has changed on disk since it was opened; nothing was saved.");
    EXPECT_EQ(disk.read("C:\\PROJ\\M.BAS"),
              "Sub Zero()\r\nEnd Sub\r\nDim a\r\nSub One()\r\nEnd Sub\r\n");
}

TEST_F(EditorTest, FindAndReplaceFoldTheWindowsLetters) {
    // "Größe" and "ÉTÉ" in the files' own code page.
    SetText("x = \"Gr\xD6\xDF"
            "E\" ' \xC9T\xC9\r\ny = \"\xE9t\xE9\"");
    testsupport::WorkWhenShown<editor::frmFind>(editor::LoadedFind, [](editor::frmFind& f) {
        // The literal is split because a hexadecimal escape takes all the hex digits that follow,
        // and the "e" would become part of it.
        f.Text1->SetText("gr\xF6\xDF"
                         "e");
        testsupport::Click(f.cmdFind);
    });
    Choose("mnuEditFind");
    // The match starts after x, a blank, the equals sign, a blank and the quote, so at 5. The
    // small letter searched for has matched its capital, which has another byte value.
    EXPECT_EQ(ed->txtEdit->SelStart(), 5u);
    testsupport::WorkWhenShown<editor::frmReplace>(editor::LoadedReplace,
                                                   [](editor::frmReplace& r) {
                                                       // The case box is left off, so the one word has to
                                                       // match both the capital and the small spelling,
                                                       // accented letters included.
                                                       r.txtFindWhat->SetText("\xE9t\xE9");
                                                       r.txtReplaceWith->SetText("summer");
                                                       testsupport::Click(r.pbReplace);
                                                   });
    Choose("mnuEditReplace");
    EXPECT_EQ(ed->txtEdit->Text(), "x = \"Gr\xD6\xDF"
                                   "E\" ' summer\r\ny = \"summer\"");
}

} // namespace
