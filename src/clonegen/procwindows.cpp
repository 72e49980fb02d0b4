/*
 * Provides two windows for procedure text on its way into the development environment: one edits a
 * cloned procedure, the other builds a new one from a template. In both, the text box holds the
 * working copy, and the text helpers rewrite it when the name, kind or scope changes. The result
 * leaves through the clipboard and a paste keystroke, or, for a new procedure, also through a
 * temporary file inserted into the active form. Each window unloads itself after handing over its
 * text.
 */
#include "clonegen/procwindows.h"

#include "clonegen/clonegenwindow.h"
#include "clonegen/docheader.h"
#include "commands/roundtrip.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/programicon.h"
#include "core/settings.h"
#include "core/stringlib.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "ide/extensibility.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

namespace clonegen {

namespace forms = platform::forms;
namespace clipboard = platform::clipboard;
using platform::events::DoEvents;

namespace {

// Colours are stored blue-green-red, so the high byte FF is blue, not red.
constexpr long kBlue = 0x00FF0000L;

// Created on first use and then shared, so each Display call works through the same form
// reference.
forms::FormRef<frmEditProc>& EditProc() {
    static forms::FormRef<frmEditProc> form;
    return form;
}

} // namespace

frmEditProc::frmEditProc() : Form("frmEditProc") {
    SetCaption("Mendwright Edit Cloned Procedure");
    setWindowIcon(core::ProgramIcon());
    Move(345, 2160, 5835, 2970);
    Text1 = new forms::TextBox(this, "Text1", -1, true);
    Text1->SetScrollBars(3);
    Text1->Move(0, 0, 5835, 2175);
    Label1 = new forms::Label(this, "Label1");
    Label1->SetCaption("Changes will be pasted as edited, except change to name will be reflected "
                       "in Function Returns Automatically.");
    Label1->SetForeColor(kBlue);
    Label1->Move(60, 2220, 2415, 615);
    pbPaste = new forms::SSCommand(this, "pbPaste");
    pbPaste->SetCaption("Paste to Cursor on Active Form");
    pbPaste->Move(2550, 2280, 2445, 285);
    pbCopy = new forms::SSCommand(this, "pbCopy");
    pbCopy->SetCaption("Copy to Clipboard");
    pbCopy->Move(2550, 2610, 2445, 285);
    Image3 = new forms::Image(this, "Image3");
    Image3->Move(5250, 2250, 480, 480);

    // The name change must come first, or the clipboard would receive function returns that still
    // use the old name.
    pbCopy->onClick = [this] {
        ApplyNameChange();
        clipboard::SetText(Text1->Text());
        Unload();
    };
    // The clipboard is filled before the keystroke that reads it, and the environment is activated
    // first so that the keys go there and not to this window. DoEvents lets pending events run
    // before the form unloads.
    pbPaste->onClick = [this] {
        ApplyNameChange();
        clipboard::SetText(Text1->Text());
        commands::ActivateEnvironment();
        platform::keys::SendKeys(core::Settings().gKeyPaste, true);
        DoEvents();
        Unload();
    };
}

// The head is parsed from the unedited text and stored, since the later name change needs the old
// name to compare with. Both fields are set before Show, because loading the form fills the text
// box from the kept text again.
void frmEditProc::Display(const std::string& sText) {
    const ProcHead head = ParseProcHead(sText);
    frmEditProc& form = *EditProc();
    form.kept = sText;
    form.old = head;
    form.Text1->SetText(form.kept);
    form.Show(1);
}

// Holds back Form_Resize until activation, so size events during loading leave the constructor's
// layout alone.
void frmEditProc::Form_Load() {
    loading_ = true;
    Text1->SetText(kept);
}

void frmEditProc::Form_Activate() {
    loading_ = false;
    setFocus();
}

void frmEditProc::Form_Resize() {
    if (loading_) {
        return;
    }
    // The margins leave room for the buttons below the text. At 5835 by 2970 the text box becomes
    // 5735 by 1735, Paste goes to 1835 and Copy to 1835 + 285 + 100 = 2220.
    const double w = Width() - 100;
    const double h = Height() - 1235;
    // A window too small for the margins keeps its last layout, as a negative size makes no sense
    // for a control.
    if (w < 0 || h < 0) {
        return;
    }
    Text1->SetWidth(w);
    Text1->SetHeight(h);
    // Order matters from here: each position is derived from a control placed just before it.
    pbPaste->SetTop(Text1->Top() + Text1->Height() + 100);
    pbCopy->SetTop(pbPaste->Top() + pbPaste->Height() + 100);
    Label1->SetTop(pbPaste->Top());
    Image3->SetLeft(Width() - (400 + Image3->Width()));
    Image3->SetTop(Label1->Top());
}

void frmEditProc::ApplyNameChange() {
    // The qualifier is needed because this method hides the free function of the same name.
    Text1->SetText(clonegen::ApplyNameChange(Text1->Text(), old));
}

frmNewProcedure::frmNewProcedure() : Form("frmNewProcedure") {
    SetCaption("Mendwright New Procedure");
    SetMinButton(false);
    SetMaxButton(false);
    setWindowIcon(core::ProgramIcon());
    Move(0, 0, 4965, 4110);

    Label1 = new forms::Label(this, "Label1");
    Label1->SetCaption("New Proc Name");
    Label1->SetForeColor(kBlue);
    Label1->SetAutoSize(true);
    Label1->Move(120, 30);
    Text1 = new forms::TextBox(this, "Text1");
    Text1->Move(90, 270, 4065, 285);
    Text1->SetText("NewProcName");
    Label2 = new forms::Label(this, "Label2");
    Label2->SetCaption("Procedure Template Code");
    Label2->SetForeColor(kBlue);
    Label2->SetAutoSize(true);
    Label2->Move(120, 630);
    Text2 = new forms::TextBox(this, "Text2", -1, true);
    Text2->SetScrollBars(3);
    Text2->Move(90, 870, 4755, 2115);
    SSFrame1 = new forms::SSFrame(this, "SSFrame1");
    SSFrame1->SetCaption("Type");
    SSFrame1->Move(90, 3060, 1275, 765);
    // The options are children of their frames, which keeps the choice of type apart from the
    // choice of scope.
    rbSub = new forms::SSOption(SSFrame1, "rbSub");
    rbSub->SetCaption("Sub");
    rbSub->Move(180, 270, 945, 195);
    // Set before any click handler is attached, so this default cannot rewrite the template.
    // Neither scope is preselected, so the template's own stays until one is clicked.
    rbSub->SetValue(true);
    rbFunction = new forms::SSOption(SSFrame1, "rbFunction");
    rbFunction->SetCaption("Function");
    rbFunction->Move(180, 480, 1005, 225);
    SSFrame2 = new forms::SSFrame(this, "SSFrame2");
    SSFrame2->SetCaption("Scope");
    SSFrame2->Move(1440, 3060, 1245, 765);
    rbPublic = new forms::SSOption(SSFrame2, "rbPublic");
    rbPublic->SetCaption("Public");
    rbPublic->Move(180, 210, 855, 315);
    rbPrivate = new forms::SSOption(SSFrame2, "rbPrivate");
    rbPrivate->SetCaption("Private");
    rbPrivate->Move(180, 480, 885, 255);
    Command1 = new forms::SSCommand(this, "Command1");
    Command1->SetCaption("Paste To Active Form");
    Command1->Move(2760, 3150, 2145, 255);
    Command3 = new forms::SSCommand(this, "Command3");
    Command3->SetCaption("Paste To Module Cursor");
    Command3->Move(2760, 3450, 2145, 225);
    Command2 = new forms::SSCommand(this, "Command2");
    Command2->SetCaption("Cancel");
    Command2->Move(2760, 3720, 2145, 225);
    Image1 = new forms::Image(this, "Image1");
    Image1->Move(4350, 150, 480, 480);

    Text1->onGotFocus = [this] {
        Text1->SetSelStart(0);
        Text1->SetSelLength(vbrt::Trim(Text1->Text()).size());
    };
    // Enter acts as Tab, and leaving the field is what applies the name. The key press handler
    // below then swallows the character itself.
    Text1->onKeyDown = [](int& keyCode, int) {
        if (keyCode == 13) {
            platform::keys::SendKeys("{TAB}", false);
        }
    };
    Text1->onKeyPress = [](int& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
        }
    };
    // The name typed replaces the name in the template, the placeholder at first.
    Text1->onLostFocus = [this] {
        // The name last applied is remembered because it is what the next change searches for:
        // once Foo is in the template, typing Bar replaces Foo. A blank name leaves both the
        // template and the remembered name alone.
        const std::string name = vbrt::Trim(Text1->Text());
        if (!name.empty()) {
            Text2->SetText(ReplaceName(Text2->Text(), procName_, name));
            procName_ = name;
        }
    };
    rbFunction->onClick = [this] {
        Text2->SetText(ChangeProcKind(Text2->Text(), "Sub", "Function"));
    };
    rbSub->onClick = [this] { Text2->SetText(ChangeProcKind(Text2->Text(), "Function", "Sub")); };
    // The first argument is the scope wanted, the second the one it displaces; the trailing space
    // keeps the keyword apart from what follows.
    rbPrivate->onClick = [this] {
        Text2->SetText(ApplyScope(Text2->Text(), "Private ", "Public "));
    };
    rbPublic->onClick = [this] {
        Text2->SetText(ApplyScope(Text2->Text(), "Public ", "Private "));
    };
    Command1->onClick = [this] { PasteToActiveForm(); };
    Command3->onClick = [this] { PasteToModuleCursor(); };
    Command2->onClick = [this] { Unload(); };
}

// A template that can't be read is reported and the window still opens, since the error does not
// leave this method.
void frmNewProcedure::Form_Load() {
    try {
        core::CenterForm(*this);
        const core::SettingsState& s = core::Settings();
        const std::string templ = platform::fs::ReadFileBytes(ProgramFile("newproc.txt"));
        Text2->SetText(FillNewProcTemplate(templ, s.gDocAuthor, s.gUserName, s.gDocDateCreated,
                                           TemplateDate()));
        Text1->SetSelStart(0);
        // NewProcName has 11 characters, so the whole placeholder is selected and the first key
        // typed replaces it.
        Text1->SetSelLength(11);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "Form_Load");
    }
}

// InsertFile takes a path, so the text goes to disk first, with a line break to end its last line.
// Without an environment or an open project nothing is inserted, and the window closes all the
// same.
void frmNewProcedure::PasteToActiveForm() {
    const std::string file = ProgramFile("tempcode.txt");
    try {
        platform::fs::ReplaceFileSafely(file, Text2->Text() + "\r\n");
        DoEvents();
        auto& vb = core::modMain().gVBInstance;
        if (vb && vb->ActiveProject()) {
            vb->ActiveProject()->ActiveForm()->InsertFile(file);
        }
    } catch (const vbrt::VbError&) {
    }
    Unload();
}

void frmNewProcedure::PasteToModuleCursor() {
    try {
        // The main window is looked up again before activation, as its caption may have changed
        // while this form was open.
        core::modMain().gVBCaption = core::FindVBMainWindow();
        clipboard::SetText(Text2->Text());
        commands::ActivateEnvironment();
        platform::keys::SendKeys(core::Settings().gKeyPaste, true);
    } catch (const vbrt::VbError&) {
    }
    Unload();
}

forms::FormRef<frmNewProcedure>& NewProcedure() {
    static forms::FormRef<frmNewProcedure> form;
    return form;
}

} // namespace clonegen
