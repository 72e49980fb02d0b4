#include "editor/replacedialog.h"

#include "core/windowplace.h"
#include "editor/edit32.h"
#include "editor/editorstate.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"

namespace editor {

namespace forms = platform::forms;

namespace {

// The static lives inside the function, so it is built at first use and doesn't depend on the
// order in which files are initialised.
forms::FormRef<frmReplace>& ReplaceRef() {
    static forms::FormRef<frmReplace> ref;
    return ref;
}

} // namespace

frmReplace::frmReplace() : Form("frmReplace") {
    SetCaption("Find & Replace");
    SetBorderStyle(forms::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Move(Left(), Top(), 5265, 1485);

    auto* findLabel = new forms::Label(ClientArea(), "Label1");
    findLabel->Move(120, 150, 1100, 255);
    findLabel->SetCaption("Find What");
    txtFindWhat = new forms::TextBox(ClientArea(), "txtFindWhat");
    txtFindWhat->Move(1260, 120, 2535, 315);
    auto* replaceLabel = new forms::Label(ClientArea(), "Label2");
    replaceLabel->Move(120, 540, 1100, 255);
    replaceLabel->SetCaption("Replace With");
    txtReplaceWith = new forms::TextBox(ClientArea(), "txtReplaceWith");
    txtReplaceWith->Move(1260, 510, 2535, 315);
    chkCaseSensitive = new forms::CheckBox(ClientArea(), "chkCaseSensitive");
    chkCaseSensitive->Move(1260, 900, 1800, 255);
    chkCaseSensitive->SetCaption("Case Sensitive");
    pbReplace = new forms::SSCommand(ClientArea(), "pbReplace");
    pbReplace->Move(3960, 120, 1095, 375);
    pbReplace->SetCaption("Replace");
    pbCancel = new forms::SSCommand(ClientArea(), "pbCancel");
    pbCancel->Move(3960, 540, 1095, 375);
    pbCancel->SetCaption("Cancel");
    pbCancel->SetCancel(true);

    pbReplace->onClick = [this] {
        modEditor().gMatchCase = chkCaseSensitive->Value() != 0;
        modEditor().gFindText = txtFindWhat->Text();
        modEditor().gReplaceWith = txtReplaceWith->Text();
        replaced_ = true;
        Unload();
    };
    pbCancel->onClick = [this] { Unload(); };
}

void frmReplace::Form_Unload(int&) {
    // Only the texts are cleared; gMatchCase keeps the value of the last Replace.
    if (!replaced_) {
        modEditor().gFindText.clear();
        modEditor().gReplaceWith.clear();
    }
}

void ShowReplace() {
    if (frmEdit32* editor = LoadedEditor()) {
        core::CenterOver(*ReplaceRef(), *editor);
    }
    ReplaceRef()->Show(1);
}

frmReplace* LoadedReplace() {
    return ReplaceRef().IfLoaded();
}

} // namespace editor
