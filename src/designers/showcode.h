/*
 * Declares the preview window for generated code and ShowCode(), the accessor through which its
 * one shared reference is reached.
 */
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"

namespace designers {

// The preview of a designer's generated code (gGeneratedCode).
class frmShowCode : public platform::forms::Form {
public:
    frmShowCode();

    platform::forms::TextBox* Text1;
    platform::forms::SSCommand* pbClose;
    platform::forms::Image* Image1;

protected:
    // Both handlers copy the text afresh, so the form keeps no code of its own.
    void Form_Load() override;
    void Form_Activate() override;
};

platform::forms::FormRef<frmShowCode>& ShowCode();

} // namespace designers
