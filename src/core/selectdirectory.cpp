/*
 * Builds a fixed-size modal form in which a drive change feeds the directory list, and a directory
 * change moves the platform layer's current directory at once. Only the button copies the list's
 * path into the shared search path, so closing the form otherwise leaves that value alone although
 * the current directory may have moved. Showing the form and looking it up go through the same
 * holder.
 */
#include "core/selectdirectory.h"

#include "core/mainstate.h"
#include "core/programicon.h"
#include "core/systemerror.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/fs.h"

namespace core {

namespace {

// A function-local static, built on first use, so both functions at the end share one form
// reference.
platform::forms::FormRef<frmSelectDirectory>& Picker() {
    static platform::forms::FormRef<frmSelectDirectory> picker;
    return picker;
}

} // namespace

frmSelectDirectory::frmSelectDirectory() : Form("frmSelectDirectory") {
    namespace forms = platform::forms;
    SetCaption("Select Directory");
    SetBorderStyle(forms::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    SetIcon(ProgramIcon());
    Move(3090, 2625, 3420, 3375);

    auto* driveLabel = new forms::Label(ClientArea(), "Label1");
    driveLabel->Move(120, 60, 2055, 255);
    driveLabel->SetCaption("Select Drive");
    Drive1 = new forms::DriveListBox(ClientArea(), "Drive1");
    Drive1->Move(120, 300, 2055, 315);

    auto* dirLabel = new forms::Label(ClientArea(), "Label2");
    dirLabel->Move(120, 720, 2055, 255);
    dirLabel->SetCaption("Select Directory");
    Dir1 = new forms::DirListBox(ClientArea(), "Dir1");
    Dir1->Move(120, 960, 2055, 1890);

    auto* icon = new forms::Image(ClientArea(), "Image1");
    icon->Move(2520, 300, 480, 480);
    icon->SetPicture(ProgramPixmap(32));

    Command3D1 = new forms::SSCommand(ClientArea(), "Command3D1");
    Command3D1->Move(2340, 2400, 855, 435);
    Command3D1->SetCaption("Ok");

    // Exceptions stop inside the handler and are reported under its name, so none of the standard
    // kind passes into the event code that called it.
    Drive1->onChange = [this] {
        try {
            Dir1->SetPath(Drive1->Drive());
        } catch (const std::exception& e) {
            ShowSystemError(e, "Drive1_Change");
        }
    };
    Dir1->onChange = [this] {
        try {
            platform::fs::ChDir(Dir1->Path());
        } catch (const std::exception& e) {
            ShowSystemError(e, "Dir1_Change");
        }
    };
    Command3D1->onClick = [this] {
        // The path is taken before Unload, because the form and its list can't be relied on
        // afterwards.
        modMain().gSearchPath = Dir1->Path();
        Unload();
    };
}

void ShowSelectDirectory() {
    Picker()->Show(1);
}

frmSelectDirectory* LoadedSelectDirectory() {
    return Picker().IfLoaded();
}

} // namespace core
