#pragma once

#include "platform/forms/form.h"

namespace platform::forms {
class CheckBox;
class Image;
class SSCommand;
class TextBox;
} // namespace platform::forms

namespace editor {

// The editor's Find & Replace dialog: Replace hands the two texts and the case box over to the
// find state; any other way of closing empties both texts.
class frmReplace : public platform::forms::Form {
public:
    frmReplace();

    platform::forms::TextBox* txtFindWhat;
    platform::forms::TextBox* txtReplaceWith;
    platform::forms::CheckBox* chkCaseSensitive;
    platform::forms::SSCommand* pbReplace;
    platform::forms::SSCommand* pbCancel;
    platform::forms::Image* Image1; // the dialog's picture

protected:
    void Form_Unload(int& cancel) override;

private:
    bool replaced_ = false;
};

void ShowReplace();
frmReplace* LoadedReplace();

} // namespace editor
