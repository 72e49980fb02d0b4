#pragma once

#include "platform/forms/combobox.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "vbrt/integer.h"

namespace designers {

// The help-context-ID setter's module-level state; the number outlives the window.
struct HelpContextState {
    vbrt::Integer gHelpContextID = 0;
};

HelpContextState& modHelpContext();

// Lists the topics of a help-context file and writes the chosen topic's number into the
// help properties of the controls selected in the environment's form designer.
class frmHelpContextID : public platform::forms::Form {
public:
    frmHelpContextID();

    platform::forms::Label* Label2;
    platform::forms::ComboBox* cbSelectHelpTopic;
    platform::forms::SSCommand *pbSetIndex, *pbOpenRTF, *SSCommand3;
    platform::forms::Image* Image1;
    platform::forms::CommonDialog* CMDialog1;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void LoadContextIds();
    void TopicClick();
    void SetIndex();
    // Clears the open flag when asked and unloads the window.
    void CloseWindow(bool clearOpenFlag);
};

platform::forms::FormRef<frmHelpContextID>& HelpContextID();

} // namespace designers
