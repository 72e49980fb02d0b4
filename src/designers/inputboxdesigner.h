/*
 * Declares the input box designer form, whose three text boxes supply the arguments of the
 * generated call, and the accessor through which callers reach it.
 */
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"

#include <string>

namespace designers {

// The InputBox designer: writes the code of an input box call.
class frmInputBox : public platform::forms::Form {
public:
    frmInputBox();

    platform::forms::Label *Label1, *Label2, *Label3;
    platform::forms::TextBox *txtWindowCaption, *txtDefaultInputText, *txtPromptText;
    platform::forms::SSCommand *pbTest, *pbShowCode, *pbPaintIt, *pbCancel, *SSCommand3;
    platform::forms::Image* image1;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    // Changes nothing on the form, so both code buttons can call it at any time.
    std::string GenerateInputBoxCode() const;
};

// Returns the same reference on each call.
platform::forms::FormRef<frmInputBox>& InputBoxDesigner();

} // namespace designers
