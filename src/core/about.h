#pragma once

#include "platform/forms/form.h"

namespace platform::forms {
class Image;
class Label;
class SSCommand;
} // namespace platform::forms

namespace core {

// The About box.
class frmAbout : public platform::forms::Form {
public:
    frmAbout();

    platform::forms::Label* Label1; // product name
    platform::forms::Label* Label8; // version
    platform::forms::Label* Label6; // "for"
    platform::forms::Label* Label7; // the environment
    platform::forms::Image* Image1; // the program's icon; a click opens the help
    platform::forms::Image* Image2;
    platform::forms::SSCommand* Command3D2;

protected:
    void Form_Load() override;
};

// Shows the About box (modeless).
void ShowAbout();
frmAbout* LoadedAbout();

} // namespace core
