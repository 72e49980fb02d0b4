#pragma once

#include "platform/forms/form.h"

#include <string>

namespace platform::forms {
class Label;
}

namespace core {

// The program's major and minor version, with ".revision" when the revision is above 0.
std::string VersionNumber();

// The start-up splash shown while the add-in connects.
class frmSplash : public platform::forms::Form {
public:
    frmSplash();

    platform::forms::Label* Label1;
    platform::forms::Label* Label6;

protected:
    void Form_Load() override;
};

// Shows the splash (modeless) and unloads it again.
void ShowSplash();
void UnloadSplash();
// The splash while it is loaded, else nullptr.
frmSplash* LoadedSplash();

} // namespace core
