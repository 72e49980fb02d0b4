#pragma once

#include "designers/msgboxcode.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscheck.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/textbox.h"

#include <string>

namespace designers {

// The MsgBox designer: writes the code of a message box call.
class frmMsgBox : public platform::forms::Form {
public:
    frmMsgBox();

    // Which Default Button options can be chosen for a set of 1, 2 or 3 buttons.
    void EnableDefaultButtons(int iButtonCount);
    // The design as the controls hold it now.
    MsgBoxDesign Design() const;

    platform::forms::Label *Label1, *Label2, *Label3;
    platform::forms::TextBox* txtTitle;
    platform::forms::TextBox* txtMessage;
    platform::forms::SSFrame *Frame3D1, *Frame3D2, *SSFrame1;
    platform::forms::SSOption *rbMsgboxStatement, *rbMsgboxFunction;
    platform::forms::SSOption *rbOk, *rbOkcancel, *rbAbortRetryIgnore, *rbYesNoCancel, *rbYesNo,
        *rbRetryCancel;
    platform::forms::SSOption *rbButton1, *rbButton2, *rbButton3;
    platform::forms::SSCheck* chkSystemModal;
    platform::forms::SSCommand *pbStop, *pbQuestion, *pbExclamation, *pbInfo;
    platform::forms::SSCommand *pbTest, *pbPaintIt, *pbShowCode, *pbExit, *SSCommand3;
    platform::forms::Image* Image1;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    std::string SetUpPaintProc();
    void TestMsgBoxProc();

    char boxType_ = 'S';
    int buttonSet_ = 0;
    int icon_ = 16;
    int systemModal_ = 0;
};

platform::forms::FormRef<frmMsgBox>& MsgBoxDesigner();

} // namespace designers
