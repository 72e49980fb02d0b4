#pragma once

#include "platform/forms/form.h"

#include <string>

namespace platform::forms {
class SSCommand;
class TextBox;
} // namespace platform::forms

namespace editor {

// Edits the text of one extra clipboard.
class frmEditClip : public platform::forms::Form {
public:
    frmEditClip();

    // Shows the slot's text modally; the text to keep (unchanged unless saved).
    std::string Display(const std::string& index, const std::string& sText);

    platform::forms::TextBox* Text1;
    platform::forms::SSCommand* pbSave;
    platform::forms::SSCommand* pbExit;

protected:
    void Form_Resize() override;
};

frmEditClip* LoadedEditClip();
// A new edit window showing the slot; returns the text to keep.
std::string EditClip(const std::string& index, const std::string& sText);

} // namespace editor
