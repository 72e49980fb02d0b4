/*
 * Declares the window with three extra text slots and the access to them. ClipSlot works without
 * the window, because the texts are not members of the form. LoadedMultiClips gives null when no
 * window is loaded.
 */
#pragma once

#include "core/palette.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <string>

namespace platform::forms {
class Label;
class SSCommand;
} // namespace platform::forms

namespace editor {

// Three extra clipboards for the environment's code windows.
class frmMultiClips : public platform::forms::Form {
public:
    frmMultiClips();

    // One button per slot in each array; the index is the one ClipSlot takes.
    platform::forms::ControlArray<platform::forms::SSCommand> pbCopy, pbCut, pbPaste, pbEdit;
    platform::forms::Label* Label1;
    platform::forms::SSCommand* SSCommand2;
    platform::forms::SSCommand* pbStayOnTop;

    // With cut, the environment's cut key is sent instead of its copy key.
    void CopyInto(int index, bool cut);
    void PasteFrom(int index);
    void EditSlot(int index);

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    core::Palette palette_;
};

// The slot of index 0, 1 or 2.
std::string& ClipSlot(int index);

frmMultiClips& MultiClips();
frmMultiClips* LoadedMultiClips();

} // namespace editor
