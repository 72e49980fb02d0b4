#pragma once

#include "platform/forms/form.h"

namespace platform::forms {
class DirListBox;
class DriveListBox;
class SSCommand;
} // namespace platform::forms

namespace core {

// The Code Finder's directory picker: Ok keeps the chosen directory in gSearchPath.
class frmSelectDirectory : public platform::forms::Form {
public:
    frmSelectDirectory();

    platform::forms::DriveListBox* Drive1;
    platform::forms::DirListBox* Dir1;
    platform::forms::SSCommand* Command3D1;
};

// Shows the picker modal; returns when it has gone.
void ShowSelectDirectory();
frmSelectDirectory* LoadedSelectDirectory();

} // namespace core
