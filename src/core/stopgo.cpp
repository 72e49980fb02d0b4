/*
 * Asks a proceed-or-cancel question in a window and holds the caller until it is answered.
 * SeeIfWeShouldProceed shows the box and keeps calling Idle while gStopGoWaiting is set; the
 * button clicks handled meanwhile answer through gStopGoCancel and gStopGoWaiting in the shared
 * MainState. Unloading the box without an answer ends the wait too, as a cancel.
 */
#include "core/stopgo.h"

#include "core/mainstate.h"
#include "core/programicon.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "platform/events.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"

namespace core {

namespace {

platform::forms::FormRef<frmStopGo>& StopGo() {
    static platform::forms::FormRef<frmStopGo> stopGo;
    return stopGo;
}

} // namespace

frmStopGo::frmStopGo() : Form("frmStopGo") {
    namespace forms = platform::forms;
    SetMinButton(false);
    SetMaxButton(false);
    SetIcon(ProgramIcon());
    // The 0, 0 is provisional: Form_Load centres the box from the width and height set here.
    Move(0, 0, 3705, 2370);

    Label1 = new forms::Label(ClientArea(), "Label1");
    Label1->Move(240, 240, 3135, 975);

    pbProceed = new forms::SSCommand(ClientArea(), "pbProceed");
    pbProceed->Move(360, 1380, 1215, 435);
    pbProceed->SetCaption("Proceed");
    pbProceed->onClick = [this] {
        MainState& m = modMain();
        m.gStopGoCancel = false;
        // Cleared before Unload, since Form_Unload takes a wait still open as a box closed
        // unanswered and would turn this Proceed into a Cancel.
        m.gStopGoWaiting = false;
        Unload();
    };

    pbCancel = new forms::SSCommand(ClientArea(), "pbCancel");
    pbCancel->Move(2040, 1380, 1215, 435);
    pbCancel->SetCaption("Cancel");
    pbCancel->SetCancel(true);
    pbCancel->onClick = [this] {
        MainState& m = modMain();
        m.gStopGoCancel = true;
        m.gStopGoWaiting = false;
        Unload();
    };
}

void frmStopGo::Form_Load() {
    CenterForm(*this);
}

void frmStopGo::Form_Unload(int&) {
    // Gone without an answer (the close box): the wait ends as Cancel.
    MainState& m = modMain();
    if (m.gStopGoWaiting) {
        m.gStopGoCancel = true;
        m.gStopGoWaiting = false;
    }
}

bool SeeIfWeShouldProceed(const std::string& caption, const std::string& message) {
    MainState& m = modMain();
    try {
        frmStopGo& box = StopGo().Get();
        box.SetCaption(caption);
        box.Label1->SetCaption(message);
        m.gStopGoCancel = false;
        box.Show();
        m.gStopGoWaiting = true;
        while (m.gStopGoWaiting) {
            // Without this test the loop would run on if the box were gone with the flag still
            // set. It asks StopGo() rather than box, as the form may have been unloaded during
            // Idle.
            if (!StopGo().IsLoaded()) {
                m.gStopGoCancel = true;
                m.gStopGoWaiting = false;
                break;
            }
            platform::events::Idle();
        }
        return !m.gStopGoCancel;
    } catch (const std::exception& e) {
        // A failure counts as Cancel, and no open wait stays behind in the shared state.
        m.gStopGoWaiting = false;
        ShowSystemError(e, "SeeIfWeShouldProceed");
        return false;
    }
}

frmStopGo* LoadedStopGo() {
    return StopGo().IfLoaded();
}

} // namespace core
