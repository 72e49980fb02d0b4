/*
 * Asks for a search text, its letter case and its direction, and leaves the answers in the shared
 * editor state. ShowFind stores the selected text first, because the form is built on demand and
 * its constructor takes its starting text from there. The dialog runs modally, so the caller finds
 * the answers in modEditor once ShowFind returns. This code does no searching itself.
 */
#include "editor/finddialog.h"

#include "core/windowplace.h"
#include "editor/edit32.h"
#include "editor/editorstate.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/textbox.h"

namespace editor {

namespace forms = platform::forms;

namespace {

std::string& Selected() {
    static std::string selected;
    return selected;
}

forms::FormRef<frmFind>& FindRef() {
    // The form's constructor needs an argument, so the reference gets its own factory, which reads
    // Selected at the moment a form is built.
    static forms::FormRef<frmFind> ref([] { return new frmFind(Selected()); });
    return ref;
}

} // namespace

frmFind::frmFind(const std::string& selected) : Form("frmFind") {
    SetCaption("Find");
    SetBorderStyle(forms::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Move(Left(), Top(), 4905, 1395);

    auto* label = new forms::Label(ClientArea(), "Label1");
    label->Move(120, 150, 1000, 255);
    label->SetCaption("Fi&nd What:");
    Text1 = new forms::TextBox(ClientArea(), "Text1");
    Text1->Move(1140, 120, 2295, 315);
    chkCase = new forms::CheckBox(ClientArea(), "chkCase");
    chkCase->Move(120, 600, 1400, 255);
    chkCase->SetCaption("Match &Case");
    auto* frame = new forms::SSFrame(ClientArea(), "Frame1");
    frame->Move(1680, 480, 1755, 555);
    frame->SetCaption("Direction");
    optDirection[0] = new forms::OptionButton(frame, "optDirection", 0);
    optDirection[0]->Move(120, 240, 700, 255);
    optDirection[0]->SetCaption("&Up");
    optDirection[1] = new forms::OptionButton(frame, "optDirection", 1);
    optDirection[1]->Move(900, 240, 800, 255);
    optDirection[1]->SetCaption("&Down");
    optDirection[1]->SetValue(true);
    cmdFind = new forms::SSCommand(ClientArea(), "cmdFind");
    cmdFind->Move(3600, 120, 1095, 375);
    cmdFind->SetCaption("&Find");
    cmdFind->SetDefault(true);
    cmdcancel = new forms::SSCommand(ClientArea(), "cmdcancel");
    cmdcancel->Move(3600, 600, 1095, 375);
    cmdcancel->SetCaption("Cancel");
    cmdcancel->SetCancel(true);

    // Matches the preset Down option, whose click handler is not wired yet when its value is set
    // above.
    modEditor().gFindDirection = 1;
    // Wired before the text is set, so that a selection passed in can enable cmdFind; with an
    // empty one the button stays disabled until something is typed.
    Text1->onChange = [this] { cmdFind->SetEnabled(!Text1->Text().empty()); };
    cmdFind->SetEnabled(false);
    Text1->SetText(selected);
    // The case box and the direction options write to the state at each click, without waiting for
    // a button. Such a change therefore stays even when the dialog is left by its close box; only
    // the text waits for HandOver.
    chkCase->onClick = [this] { modEditor().gMatchCase = chkCase->Value() != 0; };
    optDirection[0]->onClick = [] { modEditor().gFindDirection = 0; };
    optDirection[1]->onClick = [] { modEditor().gFindDirection = 1; };
    cmdFind->onClick = [this] { HandOver(); };
    cmdcancel->onClick = [this] { HandOver(); };
}

void frmFind::Form_Activate() {
    Text1->SetFocus();
}

void frmFind::HandOver() {
    // The controls are read before Unload, while the form still exists. Both buttons come through
    // here and leave the same values behind.
    modEditor().gFindText = Text1->Text();
    modEditor().gMatchCase = chkCase->Value() != 0;
    Unload();
}

void ShowFind(const std::string& selected) {
    // Must come before the first use of FindRef below, which may build the form from this text.
    Selected() = selected;
    if (frmEdit32* editor = LoadedEditor()) {
        core::CenterOver(*FindRef(), *editor);
    }
    FindRef()->Show(1);
}

frmFind* LoadedFind() {
    return FindRef().IfLoaded();
}

} // namespace editor
