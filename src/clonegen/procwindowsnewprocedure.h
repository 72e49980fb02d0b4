/*
 * Declares the new procedure dialog, whose controls are created in the constructor with the form
 * or one of its frames as parent. The constructor also ties the control events to the private
 * paste methods and to edits of Text2.
 */
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/textbox.h"

#include <string>

namespace clonegen {

// A new procedure from the template newproc.txt.
class frmNewProcedure : public platform::forms::Form {
public:
    frmNewProcedure();

    platform::forms::Label* Label1;
    platform::forms::TextBox* Text1;
    platform::forms::Label* Label2;
    platform::forms::TextBox* Text2;
    platform::forms::SSFrame* SSFrame1;
    platform::forms::SSOption* rbSub;
    platform::forms::SSOption* rbFunction;
    platform::forms::SSFrame* SSFrame2;
    platform::forms::SSOption* rbPublic;
    platform::forms::SSOption* rbPrivate;
    platform::forms::SSCommand* Command1;
    platform::forms::SSCommand* Command3;
    platform::forms::SSCommand* Command2;
    platform::forms::Image* Image1;

protected:
    void Form_Load() override;

private:
    void PasteToActiveForm();
    void PasteToModuleCursor();

    // The name that stands in Text2 at the moment, at first the template's placeholder. It must
    // change together with the text, or the next rename finds nothing.
    std::string procName_ = "ProcName";
};

platform::forms::FormRef<frmNewProcedure>& NewProcedure();

} // namespace clonegen
