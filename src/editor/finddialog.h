#pragma once

#include "platform/forms/form.h"

namespace platform::forms {
class CheckBox;
class OptionButton;
class SSCommand;
class TextBox;
} // namespace platform::forms

namespace editor {

// The editor's Find dialog: Find and Cancel both hand the text and the case box over to the
// find state; the close box hands over nothing.
class frmFind : public platform::forms::Form {
public:
    explicit frmFind(const std::string& selected);

    platform::forms::TextBox* Text1;
    platform::forms::CheckBox* chkCase;
    platform::forms::OptionButton* optDirection[2];
    platform::forms::SSCommand* cmdFind;
    platform::forms::SSCommand* cmdcancel;

protected:
    void Form_Activate() override;

private:
    void HandOver();
};

// Shows the dialog modal; returns when it has gone.
void ShowFind(const std::string& selected);
frmFind* LoadedFind();

} // namespace editor
