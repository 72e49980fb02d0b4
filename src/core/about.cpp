#include "core/about.h"

#include "core/helpcontents.h"
#include "core/programicon.h"
#include "core/splash.h"
#include "core/windowplace.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"

#include <QPainter>

namespace core {

namespace {

// The reference is made on the first call and shared by all later ones, so there is one About box
// at a time.
platform::forms::FormRef<frmAbout>& About() {
    static platform::forms::FormRef<frmAbout> about;
    return about;
}

// The box's picture: a page of code with a comment stripe and a tool bar above it.
QPixmap CodePagePicture() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(8, 4, 48, 56, Qt::white);
    p.setPen(QColor(64, 64, 64));
    // Qt draws an outline one pixel larger than the given size, so 47 by 55 just fits the 48 by 56
    // page.
    p.drawRect(8, 4, 47, 55);
    p.fillRect(8, 4, 48, 8, QColor(0, 0, 160));
    for (int i = 0; i < 6; ++i) {
        const int indent = (i == 2 || i == 3) ? 20 : 14;
        // The width shrinks as the indent grows, so every line ends at x = 48. The fifth one, at y
        // = 18 + 4 * 6 = 42, is the green comment.
        p.fillRect(indent, 18 + i * 6, 48 - indent, 2, i == 4 ? QColor(0, 128, 0) : Qt::black);
    }
    return pixmap;
}

} // namespace

frmAbout::frmAbout() : Form("frmAbout") {
    namespace forms = platform::forms;
    SetCaption("About Mendwright");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetIcon(ProgramIcon());
    Move(0, 0, 6000, 2985);

    Image1 = new forms::Image(ClientArea(), "Image1");
    Image1->Move(240, 240, 480, 480);
    Image1->SetPicture(ProgramPixmap(32));
    Image1->onClick = [] { ShowHelpContents(); };

    Label1 = new forms::Label(ClientArea(), "Label1");
    Label1->Move(960, 240, 3615, 375);
    Label1->SetFontName("MS Sans Serif");
    Label1->SetFontSize(13.5);
    Label1->SetFontBold(true);
    Label1->SetForeColor(0xFF0000);

    Label8 = new forms::Label(ClientArea(), "Label8");
    Label8->Move(960, 720, 3615, 255);
    Label6 = new forms::Label(ClientArea(), "Label6");
    Label6->Move(960, 1080, 3615, 255);
    Label6->SetCaption("for");
    Label7 = new forms::Label(ClientArea(), "Label7");
    Label7->Move(960, 1440, 3615, 255);

    Image2 = new forms::Image(ClientArea(), "Image2");
    Image2->Move(4800, 240, 960, 960);
    Image2->SetPicture(CodePagePicture());

    Command3D2 = new forms::SSCommand(ClientArea(), "Command3D2");
    Command3D2->Move(4560, 2040, 1215, 435);
    Command3D2->SetCaption("&Close");
    Command3D2->SetCancel(true); // Esc closes the box
    Command3D2->onClick = [this] { Unload(); };
}

void frmAbout::Form_Load() {
    // Centring uses the form's size, which the constructor has already set.
    CenterForm(*this);
#ifdef MW16
    Label7->SetCaption("Visual Basic 4.0/16");
#else
    Label7->SetCaption("Visual Basic 4.0/32");
#endif
    Label1->SetCaption("Mendwright");
    Label8->SetCaption("Version " + VersionNumber());
}

void ShowAbout() {
    About()->Show();
}

frmAbout* LoadedAbout() {
    // Asks for the form without loading it, so a mere query never brings the box into being.
    return About().IfLoaded();
}

} // namespace core
