/*
 * Builds a borderless start-up window that tells the program version and the 16 or 32 bit build.
 * Showing, unloading and looking up all go through one shared form reference, so they act on the
 * same splash. The constructor lays out the controls, and Form_Load later centres the form and
 * fills in both captions.
 */
#include "core/splash.h"

#include "core/programicon.h"
#include "core/windowplace.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "vbrt/runtime.h"

namespace core {

namespace {

platform::forms::FormRef<frmSplash>& Splash() {
    static platform::forms::FormRef<frmSplash> splash;
    return splash;
}

} // namespace

std::string VersionNumber() {
    const vbrt::AppObject& app = vbrt::App();
    std::string text = std::to_string(app.Major) + "." + std::to_string(app.Minor);
    // A revision of 0 is left out: 1, 0 and 0 give "1.0", while 1, 0 and 3 give "1.0.3".
    if (app.Revision > 0) {
        text += "." + std::to_string(app.Revision);
    }
    return text;
}

frmSplash::frmSplash() : Form("frmSplash") {
    namespace forms = platform::forms;
    SetBorderStyle(forms::vbBSNone);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetIcon(ProgramIcon());
    Move(0, 0, 4815, 2610);

    auto* icon = new forms::Image(ClientArea(), "Image1");
    icon->Move(240, 240, 480, 480);
    icon->SetPicture(ProgramPixmap(32));

    Label1 = new forms::Label(ClientArea(), "Label1");
    Label1->Move(960, 360, 3615, 615);
    Label1->SetFontName("MS Sans Serif");
    Label1->SetFontSize(18);
    Label1->SetFontBold(true);
    Label1->SetForeColor(0xFF0000); // blue (&H00BBGGRR)

    Label6 = new forms::Label(ClientArea(), "Label6");
    Label6->Move(960, 1200, 3615, 375);
}

void frmSplash::Form_Load() {
    CenterForm(*this);
    Label1->SetCaption("Mendwright " + VersionNumber());
#ifdef MW16
    Label6->SetCaption("(16 Bit)");
#else
    Label6->SetCaption("(32 Bit)");
#endif
}

void ShowSplash() {
    Splash()->Show();
}

void UnloadSplash() {
    Splash().Unload();
}

frmSplash* LoadedSplash() {
    // Goes through IfLoaded, so asking for the splash after UnloadSplash gives nullptr.
    return Splash().IfLoaded();
}

} // namespace core
