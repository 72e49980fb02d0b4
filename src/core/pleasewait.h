#pragma once

#include "platform/forms/form.h"

#include <string>

namespace platform::forms {
class Label;
class SSCommand;
} // namespace platform::forms

namespace core {

// The notice box: the caller sets its caption and Label1, then shows it modeless.
class frmPleaseWait : public platform::forms::Form {
public:
    frmPleaseWait();

    platform::forms::Label* Label1;
    platform::forms::SSCommand* pbOk;

protected:
    void Form_Load() override;
};

// The notice box, loaded when it is not.
frmPleaseWait& PleaseWait();
frmPleaseWait* LoadedPleaseWait();
// Sets the caption and the message and shows the box; the caller goes on.
void ShowNotice(const std::string& caption, const std::string& message);

} // namespace core
