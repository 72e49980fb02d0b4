/*
 * Builds one shared notice box and keeps it in a FormRef that is reached through Notice.
 * PleaseWait and LoadedPleaseWait both go through that holder, so they speak of the same form.
 * ShowNotice writes the caption and the message into it and shows it, and the Ok button unloads
 * it.
 */
#include "core/pleasewait.h"

#include "core/programicon.h"
#include "core/windowplace.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"

namespace core {

namespace {

platform::forms::FormRef<frmPleaseWait>& Notice() {
    static platform::forms::FormRef<frmPleaseWait> notice;
    return notice;
}

} // namespace

frmPleaseWait::frmPleaseWait() : Form("frmPleaseWait") {
    namespace forms = platform::forms;
    SetCaption("Mendwright Function Complete");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetIcon(ProgramIcon());
    Move(0, 0, 3900, 1905);

    auto* icon = new forms::Image(ClientArea(), "Image1");
    icon->Move(240, 240, 480, 480);
    icon->SetPicture(ProgramPixmap(32));

    Label1 = new forms::Label(ClientArea(), "Label1");
    Label1->Move(960, 240, 2655, 735);
    Label1->SetCaption("The requested function is complete.");

    pbOk = new forms::SSCommand(ClientArea(), "pbOk");
    pbOk->Move(1320, 1080, 1215, 375);
    pbOk->SetCaption("Ok");
    pbOk->SetCancel(true);
    pbOk->onClick = [this] { Unload(); };
}

void frmPleaseWait::Form_Load() {
    // The constructor gives the size with position 0, 0; the place is settled here, at load.
    CenterForm(*this);
}

frmPleaseWait& PleaseWait() {
    return Notice().Get();
}

frmPleaseWait* LoadedPleaseWait() {
    return Notice().IfLoaded();
}

void ShowNotice(const std::string& caption, const std::string& message) {
    frmPleaseWait& box = PleaseWait();
    // Both texts are set before Show, and they replace those of an earlier notice.
    box.SetCaption(caption);
    box.Label1->SetCaption(message);
    box.Show();
}

} // namespace core
