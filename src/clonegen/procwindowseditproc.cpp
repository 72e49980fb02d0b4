/*
 * Shows a cloned procedure in a modal window and hands the edited text to the clipboard or to the
 * environment's cursor. Display keeps the text and its parsed header in the form before showing
 * it. Both buttons use that kept header to carry an edited name or kind into the body, then fill
 * the clipboard and unload the window.
 */
#include "clonegen/procwindowseditproc.h"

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

constexpr long kBlue = 0x00FF0000L;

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
    Image3->SetPicture(core::ProgramPixmap(32));

    pbCopy->onClick = [this] {
        ApplyNameChange();
        clipboard::SetText(Text1->Text());
        Unload();
    };
    // The clipboard must hold the edited text before the paste key goes out, and the environment
    // is activated first so that the key does not land in this window.
    pbPaste->onClick = [this] {
        ApplyNameChange();
        clipboard::SetText(Text1->Text());
        commands::ActivateEnvironment();
        platform::keys::SendKeys(core::Settings().gKeyPaste, true);
        DoEvents();
        Unload();
    };
}

void frmEditProc::Display(const std::string& sText) {
    // Parsing comes first: a text without a procedure header raises error 5 here, before the form
    // is touched.
    const ProcHead head = ParseProcHead(sText);
    frmEditProc& form = *EditProc();
    form.kept = sText;
    form.old = head;
    form.Text1->SetText(form.kept);
    form.Show(1);
}

void frmEditProc::Form_Load() {
    // Form_Resize does nothing from here until Form_Activate clears the flag.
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
    // With a height of 2970, Text1 gets 1735, pbPaste starts at 1835 and, being 285 high, puts
    // pbCopy at 2220. A window smaller than these margins keeps its last layout.
    const double w = Width() - 100;
    const double h = Height() - 1235;
    if (w < 0 || h < 0) {
        return;
    }
    Text1->SetWidth(w);
    Text1->SetHeight(h);
    pbPaste->SetTop(Text1->Top() + Text1->Height() + 100);
    pbCopy->SetTop(pbPaste->Top() + pbPaste->Height() + 100);
    Label1->SetTop(pbPaste->Top());
    Image3->SetLeft(Width() - (400 + Image3->Width()));
    Image3->SetTop(Label1->Top());
}

void frmEditProc::ApplyNameChange() {
    // The qualifier is needed because the member of the same name hides the free function.
    Text1->SetText(clonegen::ApplyNameChange(Text1->Text(), old));
}

} // namespace clonegen
