/*
 * Builds the program's text editor window and handles its events: it opens, edits, searches,
 * prints and saves source files. A file is shown either whole or, in module mode, one section at a
 * time, with the sections listed in cbProc and spliced back into the file's bytes on saving. Both
 * ways of opening go through OpenFile and both ways of saving through SaveFile, which picks the
 * routine by mModuleMode. mTextChanged drives the questions about unsaved text; setting the box's
 * text raises it, so loading code clears it last. The comment and indent tools return their result
 * through the clipboard and the paste key, while searches share their state through modEditor().
 */
#include "editor/edit32.h"

#include "commands/indent.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/printtext.h"
#include "core/programicon.h"
#include "core/settings.h"
#include "core/stringlib.h"
#include "core/toolregistry.h"
#include "editor/editorfile.h"
#include "editor/editorpictures.h"
#include "editor/editorstate.h"
#include "editor/finddialog.h"
#include "editor/findtext.h"
#include "editor/replacedialog.h"
#include "editor/selectiontext.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/fonts.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/sspanel.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <QFont>
#include <QKeySequence>

#include <algorithm>
#include <initializer_list>
#include <map>

namespace editor {

namespace forms = platform::forms;
namespace dialogs = platform::dialogs;
namespace events = platform::events;

namespace {

// Pointer shape shown while a file is read, indexed or written. Whoever sets it must put back 0 on
// each way out, early returns and exceptions included, and before a message box is shown.
constexpr int kHourglass = 11;
#ifdef MW16
// 30 * 1024 is 30720 bytes. OpenFile refuses a whole file above this, so one of exactly 30720
// bytes still opens; module mode is not held to it.
constexpr size_t kMaxWholeFile16 = 30 * 1024;
#endif

// The one reference to the editor form, made on the first call. Editor and LoadedEditor both go
// through it, so they speak of the same window.
forms::FormRef<frmEdit32>& EditorRef() {
    static forms::FormRef<frmEdit32> ref;
    return ref;
}

// Menu items by form and then by name, filled by BuildMenus and dropped in Form_Unload. The map is
// keyed by the form's address, so an entry must not outlive its form: another form at the same
// address would find the old pointers.
std::map<const frmEdit32*, std::map<std::string, forms::Menu*>>& MenuLines() {
    static std::map<const frmEdit32*, std::map<std::string, forms::Menu*>> lines;
    return lines;
}

void ErrorBox(const std::exception& e) {
    dialogs::MsgBox(e.what(), dialogs::vbCritical, "Mendwright Error");
}

// Error numbers for which OpenFile shows the short "Can't open file" message with the path. Other
// numbers get a message with the number and its description.
bool IsOpenFailure(int number) {
    return number == 52 || number == 53 || number == 75 || number == 76;
}

} // namespace

frmEdit32::frmEdit32() : Form("frmEdit32") {
    SetCaption("Mendwright Editor");
    SetIcon(core::ProgramIcon());
    Move(1260, 2340, 7350, 3945);
    QFont font = forms::EraFont("MS Sans Serif", 8.25);
    font.setBold(true);
    setFont(font);

    panToolbar = new forms::SSPanel(ClientArea(), "panToolbar");
    panToolbar->Move(0, 0, 7335, 615);
    Label1 = new forms::Label(panToolbar, "Label1");
    Label1->Move(2220, 30, 1000, 200);
    Label1->SetCaption("Procedure");
    Label1->SetForeColor(0xFF0000L);
    cbProc = new forms::ComboBox(panToolbar, "cbProc");
    cbProc->Move(2190, 240, 2445, 315);
    tbComment = ToolButton("tbComment", 60, "TT:[Comment Selected Text]");
    tbUncomment = ToolButton("tbUncomment", 390, "TT:[Uncomment Selected Text]");
    Command3D1 = ToolButton("Command3D1", 720, "TT:[Indent Selected Text]");
    Command3D3 = ToolButton("Command3D3", 1050, "TT:[Concatenate to Clipboard]");
    tbPrint = ToolButton("tbPrint", 1380, "TT:[Print Selected Text]");
    Command3D2 = ToolButton("Command3D2", 1710, "TT:[Convert Selected Text xBase to VB]");

    txtEdit = new forms::RichTextBox(ClientArea(), "txtEdit");
    txtEdit->Move(0, 630, 7335, 3345);
    txtEdit->SetFontName("Fixedsys");
    txtEdit->SetFontSize(9);
    CMDialog1 = new forms::CommonDialog(this, "CMDialog1");

    // Wraps a button's action so that typing goes on in the text box afterwards. The action is
    // captured by value, because the click comes long after this constructor's locals are gone.
    auto focus = [this](std::function<void()> act) {
        return [this, act] {
            act();
            txtEdit->SetFocus();
        };
    };
    tbComment->onClick = focus([this] { CommentProc(); });
    tbUncomment->onClick = focus([this] { UncommentProc(); });
    Command3D1->onClick = focus([this] { IndentProc(); });
    Command3D3->onClick = focus([this] { ConcatenateProc(); });
    tbPrint->onClick = focus([this] { PrintSelectionProc(); });
    Command3D2->onClick = focus([] { core::RunTool("ConvertXBaseProc"); });

    txtEdit->onMouseUp = [this](int, int, double, double) { mTextChanged = true; };
    // Typing, pasting and every tool that rewrites the text change it; loads clear the flag
    // after they have set the text.
    txtEdit->onChange = [this] { mTextChanged = true; };
    cbProc->onClick = [this] { ProcClick(); };
    cbProc->onKeyPress = [this](int& keyAscii) {
        if (keyAscii == 13) {
            txtEdit->SetFocus();
        }
    };
    // Moves on to the text when a change in the box follows an Enter that Form_KeyDown noted. The
    // flag is cleared here, so one Enter moves the focus once and later changes leave it in the
    // box.
    cbProc->onChange = [this] {
        if (mComboEnter) {
            txtEdit->SetFocus();
            mComboEnter = false;
        }
    };
    BuildMenus();
}

// Makes one toolbar button, 330 wide. The callers space the left edges 330 apart (60, 390, 720 and
// so on), so the buttons stand side by side. The name also picks the picture, so renaming a button
// means changing EditorButtonPicture's names as well.
forms::SSCommand* frmEdit32::ToolButton(const char* name, int left, const char* tag) {
    auto* button = new forms::SSCommand(panToolbar, name);
    button->Move(left, 120, 330, 330);
    button->Tag = tag;
    button->SetTabStop(false);
    button->SetPicture(EditorButtonPicture(name));
    // The tag "TT:[tip]" holds the button's tip.
    const std::string tip(tag);
    // The prefix test comes first, so back() is not reached on an empty tag. The length drops four
    // characters in front and one behind: "TT:[Print Selected Text]" has 24 characters, and
    // substr(4, 19) leaves the 19 of "Print Selected Text".
    if (tip.rfind("TT:[", 0) == 0 && tip.back() == ']') {
        button->setToolTip(QString::fromStdString(tip.substr(4, tip.size() - 5)));
    }
    return button;
}

// Looks a menu item up by the name it was built with and gives nullptr for a name not in the map,
// which after Form_Unload holds for all names of this form until the menus are built again.
forms::Menu* frmEdit32::MenuLine(const std::string& name) const {
    auto& lines = MenuLines()[this];
    auto it = lines.find(name);
    return it == lines.end() ? nullptr : it->second;
}

// Builds the menu tree with small local helpers. These capture locals by reference and must stay
// inside this function; the click handlers outlive it, so they capture this and copies of what
// they need.
void frmEdit32::BuildMenus() {
    auto& lines = MenuLines()[this];
    auto top = [&](const char* name, const char* caption) {
        auto* m = new forms::Menu(this, name, caption);
        lines[name] = m;
        return m;
    };
    int separators = 0;
    // Adds one item and records it for MenuLine. An empty shortcut sets none, and a null action
    // leaves onClick empty, as for the two items that just open a submenu.
    auto line = [&](forms::Menu* parent, const char* name, const char* caption,
                    const char* shortcut, std::function<void()> act) {
        auto* m = new forms::Menu(parent, name, caption);
        if (shortcut && *shortcut) {
            m->SetShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        }
        m->onClick = std::move(act);
        lines[name] = m;
        return m;
    };
    // Separators get running names, mnuSep1, mnuSep2 and so on, across all the menus. They are not
    // recorded, so MenuLine does not find them.
    auto separator = [&](forms::Menu* parent) {
        new forms::Menu(parent, QString("mnuSep%1").arg(++separators), "-");
    };
    auto withFocus = [this](std::function<void()> act) {
        return [this, act] {
            act();
            txtEdit->SetFocus();
        };
    };

    forms::Menu* file = top("mnuFile", "&File");
    struct OpenLine {
        const char* name;
        const char* caption;
        const char* filter;
    };
    // One line per file type, each opening its dialog; sectionsOnly asks for a module.
    auto openLines = [&](forms::Menu* parent, std::initializer_list<OpenLine> entries,
                         bool sectionsOnly) {
        for (const OpenLine& e : entries) {
            const std::string filter = e.filter;
            line(parent, e.name, e.caption, "",
                 [this, filter, sectionsOnly] { OpenFileDialog(filter, sectionsOnly); });
        }
    };
    forms::Menu* open = line(file, "mnuFileOpen", "&File Open", "", nullptr);
    openLines(open,
              {
                  {"mnuFileOpenBas", ".&BAS Files", "Program (*.bas)|*.bas"},
                  {"mnuFileOpenPrg", ".&PRG Files", "Program (*.prg)|*.prg"},
                  {"mnuFileOpenFrm", ".&FRM Files", "Forms (*.frm)|*.frm"},
                  {"mnuFileOpenVbp", "&.VBP", "Program (*.VBP)|*.VBP"},
                  {"mnuFileOpenMak", ".&MAK Files", "Program (*.mak)|*.mak"},
                  {"mnuFileOpenCls", ".&CLS Files", "Class (*.cls)|*.cls"},
                  {"mnuFileOpenAll", "&All Files", "All Files (*.*)|*.*"},
              },
              false);
    forms::Menu* module = line(file, "mnuModuleOpen", "&Module Open", "", nullptr);
    openLines(module,
              {
                  {"mnuModuleOpenBas", ".&BAS Files", "Program (*.bas)|*.bas"},
                  {"mnuModuleOpenFrm", ".&FRM Files", "Forms (*.frm)|*.frm"},
                  {"mnuModuleOpenCls", ".&CLS Files", "Class (*.cls)|*.cls"},
                  {"mnuModuleOpenPrg", ".&PRG Files", "Program (*.prg)|*.prg"},
              },
              true);
    line(file, "mnuFileClose", "&Close", "", [this] { MenuClose(); });
    line(file, "mnuFileSave", "&Save", "", [this] {
        // Save needs both text that is more than blanks and a known path; otherwise the item does
        // nothing. Save As has no such test on the text.
        if (!vbrt::Trim(txtEdit->Text()).empty() && !mFilePath.empty()) {
            SaveFile(mFilePath);
        }
    });
    line(file, "mnuFileSaveAs", "Save &As", "", [this] {
        const std::string path = GetSaveFileName();
        if (!path.empty()) {
            SaveFile(path);
        }
    });
    line(file, "mnuFilePrint", "&Print Selected Text", "Ctrl+P", [this] { PrintSelectionProc(); });
    separator(file);
    line(file, "mnuFileExit", "E&xit", "Ctrl+E", [this] { Unload(); });

    forms::Menu* edit = top("mnuEdit", "&Edit");
    line(edit, "mnuEditCut", "Cu&t", "Ctrl+X", withFocus([this] { CutProc(); }));
    line(edit, "mnuEditCopy", "&Copy", "Ctrl+C", withFocus([this] { CopyProc(); }));
    line(edit, "mnuEditConcatenate", "C&oncatenate", "Ctrl+O",
         withFocus([this] { ConcatenateProc(); }));
    line(edit, "mnuEditClear", "C&lear", "", [this] { ClearClipboardProc(); });
    line(edit, "mnuEditPaste", "&Paste", "Ctrl+V", [this] { PasteProc(); });
    separator(edit);
    line(edit, "mnuEditDeleteAll", "&Delete All Text", "Ctrl+D", withFocus([this] {
             txtEdit->SetText("");
             mTextChanged = false;
         }));
    line(edit, "mnuEditSelectAll", "&Select All", "Ctrl+A", [this] {
        txtEdit->SetSelStart(0);
        txtEdit->SetSelLength(txtEdit->Text().size());
    });
    line(edit, "mnuEditSelectCut", "S&elect && Cut", "Ctrl+K", [] {});
    separator(edit);
    line(edit, "mnuEditFind", "&Find", "F2", [this] { Find(); });
    line(edit, "mnuEditFindNext", "Find &Next", "F3", [this] {
        // With no search text there is nothing to repeat, so F3 does nothing until a search has
        // been given one.
        if (!modEditor().gFindText.empty()) {
            FindNextProc();
        }
    });
    separator(edit);
    line(edit, "mnuEditReplace", "Replace", "Ctrl+R", [this] { Replace(); });

    forms::Menu* options = top("mnuOptions", "&Options");
    line(options, "mnuOptionsComment", "&Comment", "F4", withFocus([this] { CommentProc(); }));
    line(options, "mnuOptionsUncomment", "&Uncomment", "Shift+F4", [this] { UncommentProc(); });
    separator(options);
    line(options, "mnuOptionsIndent", "&Indent Selected Text", "F5", [this] { IndentProc(); });
    line(options, "mnuOptionsConvert", "&Convert Selected xBase Text", "F6",
         withFocus([] { core::RunTool("ConvertXBaseProc"); }));
}

// ---- Window events ----

void frmEdit32::Form_Load() {
    core::SetFormLoaded("frmEdit32", [this] { Unload(); });
    core::modMain().gEditorOpen = true;
    SetKeyPreview(true);
    mComboEnter = false;
}

void frmEdit32::Form_Resize() {
    if (WindowState() == forms::vbMinimized) {
        return;
    }
    // Sizes are held at 0 or above, since a very small window would make them negative: a height
    // of 1000 gives 1000 - 1260 = -260, which becomes 0.
    const double width = std::max(0.0, Width() - 90);
    txtEdit->Move(0, 600, width, std::max(0.0, Height() - 1260));
    panToolbar->Move(0, 0, width, 615);
}

// Asks whether to save and returns true when the caller may go on and drop the text: after "No",
// or after "Yes" and a save that worked. Cancel, a save dialog left without a name and a failed
// save all return false. "Yes" asks for a file name even when the text already has one.
bool frmEdit32::AskToSave(const std::string& named) {
    const int answer = dialogs::MsgBox(
        "The text in [" + named + "] has changed.\n\r" + "Do you want to save the changes?",
        dialogs::vbYesNoCancel + dialogs::vbExclamation, "Confirm Save");
    if (answer == dialogs::vbYes) {
        const std::string path = GetSaveFileName();
        if (path.empty()) {
            return false;
        }
        // A save that fails keeps the window open, so the text is not lost.
        return SaveFile(path);
    }
    return answer == dialogs::vbNo;
}

// Cancels the unload when the user does not agree to lose or save changed text. With asked_ set
// the question has already been answered, by MenuClose or at the session's end, and is not put
// twice.
void frmEdit32::Form_QueryUnload(int& cancel, int) {
    if (!asked_ && mTextChanged && !AskToSave(mFilePath)) {
        cancel = 1;
    }
}

void frmEdit32::Form_QueryEndSession(int& cancel) {
    if (!asked_ && mTextChanged) {
        if (!AskToSave(mFilePath)) {
            cancel = 1;
            return;
        }
        asked_ = true; // agreed: the unload as the program ends asks no more
    }
}

// The session goes on after all, so the earlier answer no longer counts and a later close asks
// again.
void frmEdit32::Form_EndSessionCancelled() {
    asked_ = false;
}

void frmEdit32::Form_Unload(int&) {
    asked_ = false;
    core::modMain().gEditorOpen = false;
    core::ClearFormLoaded("frmEdit32");
    MenuLines().erase(this);
}

void frmEdit32::MenuClose() {
    if (mTextChanged) {
        if (!AskToSave(Caption())) {
            return;
        }
        // Set before Unload, because unloading runs Form_QueryUnload, which would otherwise ask
        // the same question again. It is cleared after the call as well, so the form object has to
        // outlive its own unloading.
        asked_ = true;
    }
    Unload();
    asked_ = false;
}

// Notes an Enter pressed in the procedure box; the box's onChange acts on it and clears it.
void frmEdit32::Form_KeyDown(int& keyCode, int) {
    if (keyCode == 13 && ActiveControl() == cbProc) {
        mComboEnter = true;
    }
}

// ---- Edit menu ----

void frmEdit32::CutProc() {
    try {
        // The clipboard is filled before the selection is deleted. If that throws, the text is
        // still in the box.
        platform::clipboard::SetText(txtEdit->SelText());
        txtEdit->SetSelText("");
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
}

void frmEdit32::CopyProc() {
    try {
        platform::clipboard::SetText(txtEdit->SelText());
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
}

void frmEdit32::PasteProc() {
    try {
        txtEdit->SetSelText(platform::clipboard::GetText());
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
}

void frmEdit32::ClearClipboardProc() {
    platform::clipboard::Clear();
}

// Adds the selection to the end of what the clipboard holds, with nothing put between: "A" on the
// clipboard and "B" selected give "AB". With no selection the whole text is taken and stays
// selected, unless it is blank.
void frmEdit32::ConcatenateProc() {
    try {
        if (txtEdit->SelLength() == 0) {
            if (vbrt::Trim(txtEdit->Text()).empty()) {
                dialogs::MsgBox("You have no text to concatenate!", dialogs::vbExclamation,
                                "Error");
                return;
            }
            txtEdit->SetSelStart(0);
            txtEdit->SetSelLength(txtEdit->Text().size());
        }
        // The joined text must be built before Clear, which would otherwise throw away its first
        // half.
        const std::string text = platform::clipboard::GetText() + txtEdit->SelText();
        platform::clipboard::Clear();
        platform::clipboard::SetText(text);
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
}

// ---- Find and replace ----

void frmEdit32::Find() {
    ShowFind(txtEdit->SelText());
    modEditor().gNewSearch = true;
    if (!modEditor().gFindText.empty()) {
        FindProc();
    }
}

void frmEdit32::FindProc() {
    SearchOnce();
}

void frmEdit32::FindNextProc() {
    SearchOnce();
}

// One search step, shared by Find and Find Next; what tells them apart is gNewSearch, which Find
// sets and this clears. A hit is selected over the length of the search text, so "Dim" found at 40
// selects 40 up to 43. The position is noted after a miss too, from the unmoved cursor, and the
// next step starts from there.
void frmEdit32::SearchOnce() {
    EditorState& st = modEditor();
    try {
        const size_t start = FindStart(txtEdit->SelStart(), st.gLastFindPos, st.gNewSearch);
        const std::optional<size_t> hit =
            FindInText(txtEdit->Text(), st.gFindText, start, st.gMatchCase, st.gFindDirection == 1);
        if (hit) {
            txtEdit->SetSelStart(*hit);
            txtEdit->SetSelLength(st.gFindText.size());
        } else {
            dialogs::MsgBox("Cannot find \"" + st.gFindText + "\"", dialogs::vbExclamation,
                            "Mendwright");
        }
        st.gLastFindPos = txtEdit->SelStart();
        st.gNewSearch = false;
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
}

void frmEdit32::Replace() {
    ShowReplace();
    if (!modEditor().gFindText.empty()) {
        ReplaceAllProc();
    }
}

// Works on the whole text and ignores the selection. The result goes back through SetText, so the
// box's onChange marks the text as changed.
void frmEdit32::ReplaceAllProc() {
    const EditorState& st = modEditor();
    const std::string text = txtEdit->Text();
    txtEdit->SetText(st.gMatchCase ? core::ReplaceAll(text, st.gFindText, st.gReplaceWith)
                                   : core::ReplaceAllText(text, st.gFindText, st.gReplaceWith));
}

// ---- Selection tools ----

bool frmEdit32::ChooseText(const char* emptyMessage, bool blanksCount, std::string& text) {
    if (txtEdit->SelLength() > 0) {
        text = txtEdit->SelText();
        return true;
    }
    text = txtEdit->Text();
    if (text.empty() || (blanksCount && vbrt::Trim(text).empty())) {
        dialogs::MsgBox(emptyMessage, dialogs::vbExclamation, "Error");
        return false;
    }
    txtEdit->SetSelStart(0);
    txtEdit->SetSelLength(text.size());
    return true;
}

// Puts the result into the text by pasting it over the selection. The selection must still be the
// text that was rewritten, and the box must have the focus before the key is sent, or the paste
// would land elsewhere. The clipboard's earlier content is replaced.
void frmEdit32::PasteResult(const std::string& text) {
    platform::clipboard::SetText(text);
    txtEdit->SetFocus();
    platform::keys::SendKeys(core::Settings().gKeyPaste, true);
}

// The common path of the comment tools: choose the text, rewrite it, paste it back. When there is
// nothing to choose, ChooseText has already told the user, and neither the text nor the clipboard
// is touched.
void frmEdit32::RewriteChosen(const char* emptyMessage, bool blanksCount,
                              const std::function<std::string(const std::string&)>& rewrite) {
    try {
        std::string text;
        if (ChooseText(emptyMessage, blanksCount, text)) {
            PasteResult(rewrite(text));
        }
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
}

void frmEdit32::CommentProc() {
    RewriteChosen("You have no text selected!", true, CommentEditorText);
}

void frmEdit32::UncommentProc() {
    RewriteChosen("You have no text selected!", false, UncommentEditorText);
}

void frmEdit32::IndentProc() {
    try {
        std::string text;
        if (!ChooseText("You have no text to indent!", true, text)) {
            return;
        }
        // What the first and last lines hold outside the selection; a first line selected
        // after its leading white space is taken whole.
        const std::string all = txtEdit->Text();
        // Take "ab\r\n  cd\r\nef" with "cd" selected: start is 6 and stop is 8. The last line feed
        // before the selection is at 3, so from is 4 and before is the two blanks; lineEnd is 8,
        // so nothing follows on the line. If the span then calls for the whole first line, the
        // selection grows to 4 up to 8, "  cd". On a last line without a line end the search finds
        // nothing, and min turns that into the text's length.
        const size_t start = std::min(txtEdit->SelStart(), all.size());
        const size_t stop = std::min(start + txtEdit->SelLength(), all.size());
        const size_t lineStart = all.find_last_of('\n', start == 0 ? 0 : start - 1);
        const size_t from = start == 0 || lineStart == std::string::npos ? 0 : lineStart + 1;
        const size_t lineEnd = std::min(all.find_first_of("\r\n", stop), all.size());
        const std::string before = start == 0 ? "" : all.substr(from, start - from);
        const commands::IndentSpan span =
            commands::SpanAround(before, std::string_view(all).substr(stop, lineEnd - stop));
        if (span.firstLineWhole && from < start) {
            // The selection itself must grow along with text, since PasteResult overwrites what is
            // selected; otherwise the leading white space would stand in the box twice.
            txtEdit->SetSelStart(from);
            txtEdit->SetSelLength(stop - from);
            text = txtEdit->SelText();
        }
        PasteResult(commands::IndentCode(text, core::Settings().gTabSize, span));
    } catch (const std::exception& e) {
        ErrorBox(e);
    }
}

void frmEdit32::PrintSelectionProc() {
    std::string text = txtEdit->SelLength() > 0 ? txtEdit->SelText() : txtEdit->Text();
    if (txtEdit->SelLength() == 0 && vbrt::Trim(text).empty()) {
        dialogs::MsgBox("You have no text selected!", dialogs::vbExclamation, "Error");
        return;
    }
    // The text goes into gWorkText before PrintText is called, which is given just the file's name
    // in capitals: "C:\SRC\main.bas" gives "MAIN.BAS". Without a separator find_last_of returns
    // npos, and npos + 1 wraps to 0, so the whole name is used.
    core::Printing().gWorkText = std::move(text);
    core::PrintText(vbrt::UCase(mFilePath.substr(mFilePath.find_last_of("\\/:") + 1)));
}

// ---- Files ----

void frmEdit32::OpenFileDialog(const std::string& filter, bool moduleMode) {
    try {
        CMDialog1->FileName = "";
        CMDialog1->Filter = filter;
        const bool chosen = CMDialog1->Action(forms::CommonDialog::kOpen);
        events::DoEvents();
        if (!chosen || vbrt::Trim(CMDialog1->FileName).empty()) {
            return;
        }
        const std::string path = CMDialog1->FileName; // the save question may use the dialog
        OpenFile(path, moduleMode);
        events::DoEvents();
        txtEdit->SetFocus(); // typing goes on in the text, wherever the focus was before
    } catch (const std::exception&) {
        // a failing dialog changes nothing
    }
}

// Loads a file whole or as a list of sections. The file is read before anything shown is replaced,
// so a failed read leaves the old text, path and mode as they were.
void frmEdit32::OpenFile(const std::string& path, bool moduleMode) {
    // The text shown goes: a changed one is asked about first.
    if (mTextChanged && !AskToSave(mFilePath.empty() ? Caption() : mFilePath)) {
        return;
    }
    std::string bytes;
    try {
        bytes = ReadSourceFile(path);
    } catch (const vbrt::VbError& e) {
        if (IsOpenFailure(e.number())) {
            dialogs::MsgBox("Can't open file: " + path, dialogs::vbCritical, "File Error");
        } else {
            dialogs::MsgBox("File Read Error : " + vbrt::Str(static_cast<long>(e.number())) +
                                "\nDesc: " + e.description() + "\nCan't open this file!",
                            dialogs::vbCritical, "File Error");
        }
        return;
    }
#ifdef MW16
    // The 16-bit text box holds no whole file over 30K; one procedure at a time still serves.
    if (!moduleMode && bytes.size() > kMaxWholeFile16) {
        dialogs::MsgBox("File Too Large", dialogs::vbCritical, "File Error");
        return;
    }
#endif
    if (moduleMode) {
        // The mode changes only after the list was built. Were it set earlier, a failure would
        // send the next save of a whole text through SaveSection.
        if (BuildProcedureList(path, bytes)) {
            mModuleMode = true;
        }
        return;
    }
    mFilePath = path;
    mModuleMode = false;
    cbProc->Clear();
    txtEdit->SetText(bytes);
    mLoadedBytes = bytes;
    // Read back from the box and not taken from bytes: should the box hand text back in another
    // form than it was given, that difference must not look like an edit when saving.
    mLoadedText = txtEdit->Text();
    mWholeLoaded = true;
    SetCaption("MW: " + vbrt::UCase(path));
    mTextChanged = false;
}

// Returns the chosen path, or an empty string when the dialog is cancelled or fails; callers take
// the empty string as "do not save".
std::string frmEdit32::GetSaveFileName() {
    try {
        CMDialog1->FileName = "";
        if (CMDialog1->Action(forms::CommonDialog::kSave)) {
            return CMDialog1->FileName;
        }
    } catch (const std::exception&) {
        // a failing dialog gives no name
    }
    return "";
}

// Returns true only when the file was written, which AskToSave relies on before it lets the text
// go. In module mode the written file holds all the sections, under a new name too.
bool frmEdit32::SaveFile(const std::string& path) {
    return mModuleMode ? SaveSection(path) : SaveWholeText(path);
}

// Returns true when the save must stop, after telling the user. A path with no file yet is not
// read-only.
bool frmEdit32::RefuseReadOnly(const std::string& path) {
    bool readOnly = false;
    try {
        readOnly = platform::fs::FileExists(path) &&
                   (platform::fs::GetAttr(path) & platform::fs::vbReadOnly) != 0;
    } catch (const vbrt::VbError&) {
        return false; // the write itself reports what is wrong
    }
    if (readOnly) {
        dialogs::MsgBox("The file " + path + " is read-only; it was not saved.",
                        dialogs::vbCritical, "File Error");
    }
    return readOnly;
}

// Guards against overwriting changes made to the file by others since it was loaded. The paths are
// compared without regard to case or outer blanks. Equal bytes pass without a question; different
// ones need a "Yes".
bool frmEdit32::MayReplaceChanged(const std::string& path) {
    if (!mWholeLoaded || vbrt::UCase(vbrt::Trim(path)) != vbrt::UCase(vbrt::Trim(mFilePath))) {
        return true; // another file: the save dialog asked about replacing it
    }
    std::string onDisk;
    try {
        onDisk = platform::fs::ReadFileBytes(path);
    } catch (const vbrt::VbError&) {
        return true; // gone, or unreadable: the write itself reports what is wrong
    }
    return onDisk == mLoadedBytes ||
           dialogs::MsgBox("The file " + path +
                               " has changed on disk since it was opened.\nDo you want to "
                               "replace it?",
                           dialogs::vbYesNo + dialogs::vbExclamation,
                           "File Changed") == dialogs::vbYes;
}

bool frmEdit32::SaveWholeText(const std::string& path) {
    if (RefuseReadOnly(path) || !MayReplaceChanged(path)) {
        return false;
    }
    events::SetMousePointer(kHourglass);
    try {
        const std::string text = txtEdit->Text();
        // Text that was not changed goes back as the bytes it came from; an edited text gets one
        // CR LF after its last line when it has none.
        std::string bytes = text;
        // An edited "a\r\nb" is written as "a\r\nb\r\n", and an empty text as a single CR LF. A
        // text that already ends in CR or LF gets nothing added.
        if (mWholeLoaded && text == mLoadedText) {
            bytes = mLoadedBytes;
        } else if (text.empty() || (text.back() != '\n' && text.back() != '\r')) {
            bytes += "\r\n";
        }
        SaveWholeFile(path, bytes);
        // The bytes include an added CR LF while the text does not. Kept as this pair, a second
        // save without edits writes the same bytes again, and MayReplaceChanged compares the disk
        // with what was really written.
        mLoadedBytes = bytes;
        mLoadedText = text;
        mWholeLoaded = true;
        SetCaption("MW: " + vbrt::UCase(path));
        mFilePath = path;
        mTextChanged = false;
    } catch (const std::exception& e) {
        events::SetMousePointer(0);
        ErrorBox(e);
        return false;
    }
    events::SetMousePointer(0);
    return true;
}

// Saves the shown section by putting it into the complete file and writing that. The source is
// always mFilePath, even when path names another file, and it must still equal the bytes the index
// was built from.
bool frmEdit32::SaveSection(const std::string& path) {
    if (mSectionRefused) {
        // The text box does not hold the section: saving would drop it from the file.
        dialogs::MsgBox("The section " + mCurrentProc + " was not loaded; nothing was saved.",
                        dialogs::vbCritical, "Procedure Too Large");
        return false;
    }
    if (RefuseReadOnly(path)) {
        return false;
    }
    events::SetMousePointer(kHourglass);
    const bool self = vbrt::UCase(vbrt::Trim(path)) == vbrt::UCase(vbrt::Trim(mFilePath));
    try {
        const std::string bytes = ReadSourceFile(mFilePath);
        if (bytes != mIndexedBytes) {
            // The sections' places were taken from other bytes.
            events::SetMousePointer(0);
            dialogs::MsgBox("The file " + mFilePath +
                                " has changed on disk since it was opened; nothing was saved.",
                            dialogs::vbCritical, "File Error");
            return false;
        }
        // An existing target is replaced with a backup kept beside the write; a new file has
        // nothing to back up and is written directly. An empty backup path stops the save before
        // anything is written.
        const bool replaces = self || platform::fs::FileExists(path);
        const std::string backup = BackupPath(path);
        auto cantBackUp = [&] {
            events::SetMousePointer(0);
            dialogs::MsgBox("Can't make backup file!\r\n" + backup + " (a copy of " + path + ")",
                            dialogs::vbCritical, "File Error");
        };
        if (replaces && backup.empty()) {
            cantBackUp();
            return false;
        }
        const std::string spliced =
            SpliceSection(bytes, mProcIndex, static_cast<size_t>(mProcIndexNo), txtEdit->Text());
        if (replaces) {
            try {
                SaveKeepingBackup(path, backup, spliced);
            } catch (const vbrt::VbError& e) {
                // The description's ending tells which file failed: if it names the backup, the
                // user gets the backup message. Any other failure is thrown on to the outer
                // handler, which shows it as it is.
                if (!e.description().ends_with(": " + platform::fs::FullPath(backup))) {
                    throw;
                }
                cantBackUp();
                return false;
            }
        } else {
            platform::fs::ReplaceFileSafely(path, spliced);
        }
        events::SetMousePointer(0);
        // The edited section may have grown or shrunk, so the old places no longer fit. The index
        // is rebuilt from the bytes just written, path becomes the current file, and the first
        // section is shown.
        BuildProcedureList(path, spliced);
    } catch (const std::exception& e) {
        events::SetMousePointer(0);
        ErrorBox(e);
        return false;
    }
    return true;
}

// Makes a file's section list current and shows its first section. Indexing and loading come
// first, into locals, so a failure there leaves the former file's state whole. BuildProcIndex has
// to give at least one entry.
bool frmEdit32::BuildProcedureList(const std::string& path, const std::string& bytes) {
    events::SetMousePointer(kHourglass);
    try {
        ProcIndex index = BuildProcIndex(path, bytes);
        const Section section = LoadSection(bytes, index, 0);
        const std::string first = EntryName(index.entries.front());
        mFilePath = path;
        mProcIndex = std::move(index);
        mIndexedBytes = bytes;
        mCurrentProc = first;
        mProcIndexNo = 0;
        cbProc->Clear();
        // Items are added in the index's own order, because ProcClick uses a list position
        // directly as an entry number. Sorting the list would load and save the wrong sections.
        for (const std::string& entry : mProcIndex.entries) {
            cbProc->AddItem(EntryName(entry));
        }
        cbProc->SetText(first);
        TakeSectionSize(section);
        txtEdit->SetText(section.text);
        events::SetMousePointer(0);
        SetCaption("MW: " + vbrt::Trim(first) + " of " + vbrt::UCase(mFilePath));
        mTextChanged = false;
    } catch (const std::exception& e) {
        events::SetMousePointer(0);
        ErrorBox(e);
        return false;
    }
    return true;
}

// Notes a loaded section's size: a section too large is refused, one near the limit warned of.
void frmEdit32::TakeSectionSize(const Section& section) {
    // Set on each load, so a section that fits lifts an earlier refusal. SaveSection checks it
    // before it writes.
    mSectionRefused = section.tooLarge;
    if (section.tooLarge) {
        dialogs::MsgBox("Procedure too large, Please \nbreak the Procedure into\ntwo smaller "
                        "procedures!",
                        dialogs::vbCritical, "Procedure Too Large");
    } else if (section.warning) {
        dialogs::MsgBox("Procedure is over 30K Bytes,\nany further increase in size\nmay "
                        "prohibit it's loading by\nthis editor!",
                        dialogs::vbExclamation, "Large File Warning");
    }
}

// Shows the section picked in the list. With unsaved changes the first pick just warns and returns
// to the current section; the flag is then down, so the next pick goes through and replaces the
// text.
void frmEdit32::ProcClick() {
    if (mTextChanged) {
        dialogs::MsgBox("The currenty entity has been changed,\nto save, use the File Save "
                        "Menu.\nYou will not be prompted again unless\nadditional changes are "
                        "made!",
                        dialogs::vbExclamation, "Save or Lose Changes");
        // Cleared before the list is set back: if that raises another click, the call finds no
        // change and the same index, and returns.
        mTextChanged = false;
        cbProc->SetListIndex(mProcIndexNo);
        return;
    }
    // A section is known by its place in the list: alternative headers share a name.
    const int k = cbProc->ListIndex();
    if (k < 0 || k == mProcIndexNo) {
        return;
    }
    try {
        txtEdit->SetText("");
        // The section is cut from the bytes kept with the index, not read from the disk again, so
        // its place fits even if the file has changed meanwhile.
        const Section section = LoadSection(mIndexedBytes, mProcIndex, static_cast<size_t>(k));
        TakeSectionSize(section);
        txtEdit->SetText(section.text);
        SetCaption("MW: " + vbrt::Trim(cbProc->Text()) + " of " + vbrt::UCase(mFilePath));
        events::DoEvents();
        mTextChanged = false;
        mCurrentProc = cbProc->Text();
        mProcIndexNo = k;
    } catch (const std::exception& e) {
        mSectionRefused = true; // the text box is empty: a save must not write it
        mTextChanged = false;
        ErrorBox(e);
    }
}

frmEdit32& Editor() {
    return EditorRef().Get();
}

frmEdit32* LoadedEditor() {
    return EditorRef().IfLoaded();
}

} // namespace editor
