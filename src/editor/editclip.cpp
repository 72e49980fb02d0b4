/*
 * Lets the user edit a piece of text in a modal window and returns the text to keep. EditClip
 * passes its arguments on to Display, which blocks until the window has gone. The result travels
 * through Kept, which is filled before the window opens and overwritten only by the save button.
 */
#include "editor/editclip.h"

#include "platform/forms/formref.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"

#include <algorithm>

namespace editor {

namespace forms = platform::forms;

namespace {

forms::FormRef<frmEditClip>& EditClipRef() {
    static forms::FormRef<frmEditClip> ref;
    return ref;
}

// The kept text outlives the window, which is freed once it is unloaded.
std::string& Kept() {
    static std::string kept;
    return kept;
}

} // namespace

frmEditClip::frmEditClip() : Form("frmEditClip") {
    SetCaption("VBDeft Clipboard #1");
    Move(1500, 1500, 5235, 2640);
    Text1 = new forms::TextBox(ClientArea(), "Text1", -1, true);
    Text1->SetScrollBars(3);
    Text1->Move(0, 0, 5135, 1805);
    pbSave = new forms::SSCommand(ClientArea(), "pbSave");
    pbSave->SetCaption("Save && Exit");
    pbSave->Move(2400, 1905, 1300, 375);
    pbExit = new forms::SSCommand(ClientArea(), "pbExit");
    pbExit->SetCaption("Exit w/o Save");
    pbExit->SetCancel(true);
    pbExit->Move(3800, 1905, 1300, 375);
    pbSave->onClick = [this] {
        // Text1 is read before Unload, because the window and its controls can be gone afterwards.
        Kept() = Text1->Text();
        Unload();
    };
    pbExit->onClick = [this] { Unload(); };
}

std::string frmEditClip::Display(const std::string& index, const std::string& sText) {
    Text1->SetText(sText);
    // Set in advance, so that leaving by pbExit or the close box returns the text unchanged.
    Kept() = sText;
    SetCaption("Edit Mendwright Clipboard #" + index);
    Show(1);
    return Kept();
}

void frmEditClip::Form_Resize() {
    // At 5235 by 2640 the box gets 5135 by 1805; max keeps a very small window from giving a
    // negative size.
    Text1->Move(0, 0, std::max(0.0, Width() - 100), std::max(0.0, Height() - 835));
    const double top = Height() - 735;
    pbExit->Move(Width() - (100 + pbExit->Width()), top);
    // Placed from pbExit's new Left, so pbExit must move first: at width 5235, 3835 - 1400 = 2435.
    pbSave->Move(pbExit->Left() - (100 + pbSave->Width()), top);
}

frmEditClip* LoadedEditClip() {
    return EditClipRef().IfLoaded();
}

std::string EditClip(const std::string& index, const std::string& sText) {
    return EditClipRef()->Display(index, sText);
}

} // namespace editor
