#pragma once

#include "clonegen/textkernelsprocclone.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"

#include <string>

namespace clonegen {

// The cloned procedure, edited before it is pasted or copied.
class frmEditProc : public platform::forms::Form {
public:
    frmEditProc();

    // Shows the procedure modal; returns when the window is closed.
    static void Display(const std::string& sText);

    platform::forms::TextBox* Text1;
    platform::forms::Label* Label1;
    platform::forms::SSCommand* pbPaste;
    platform::forms::SSCommand* pbCopy;
    platform::forms::Image* Image3;

    std::string kept;
    ProcHead old;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void ApplyNameChange();
    bool loading_ = false;
};

} // namespace clonegen
