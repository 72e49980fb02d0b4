#include "designers/showcode.h"

#include "designers/designerpattern.h"
#include "designers/designerstate.h"

namespace designers {

namespace forms = platform::forms;

frmShowCode::frmShowCode() : Form("frmShowCode") {
    HelpContextID = 1703; // its help topic
    SetCaption("Mendwright Preview Code");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(1755, 1845, 6195, 3465);

    Text1 = new forms::TextBox(this, "Text1", -1, true);
    Text1->SetScrollBars(3);
    Text1->Move(0, 0, 6075, 2415);
    pbClose = new forms::SSCommand(this, "pbClose");
    pbClose->SetCaption("Close");
    pbClose->SetCancel(true);
    pbClose->Move(2400, 2520, 1335, 420);
    pbClose->onClick = [this] { Unload(); };
    Image1 = new forms::Image(this, "Image1");
    Image1->Move(5520, 2520, 480, 480);
    WireHelpIcon(*Image1);
}

void frmShowCode::Form_Load() {
    Text1->SetText(modDesigners().gGeneratedCode);
}

// Repeated here so that a window still open from an earlier preview picks up newer code; text
// typed into the box is overwritten.
void frmShowCode::Form_Activate() {
    Text1->SetText(modDesigners().gGeneratedCode);
}

forms::FormRef<frmShowCode>& ShowCode() {
    static forms::FormRef<frmShowCode> ref;
    return ref;
}

} // namespace designers
