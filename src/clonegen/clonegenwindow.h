/*
 * Declares a form whose buttons and labels are public pointers, so outside code can press and read
 * them directly, while most of the actions behind the buttons are private. Callers reach the
 * window through CloneGen(), which returns a form reference: the tests dereference it to get the
 * window and call Unload() on that same reference to close it.
 */
#pragma once

#include "core/palette.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"

#include <string>

namespace clonegen {

// The Clone and Gen palette: controls, menus and forms copied with their code, procedures
// cloned, generated and documented.
class frmCloneGen : public platform::forms::Form {
public:
    frmCloneGen();

    // Public, unlike the other copy and clone actions, so code outside the form can start it
    // without a button press.
    void CopyCodeProc();
    void PasteMenuProc();

    platform::forms::SSFrame* SSFrame3;
    platform::forms::SSFrame* SSFrame4;
    platform::forms::SSFrame* SSFrame5;
    platform::forms::SSFrame* SSFrame2;
    platform::forms::SSFrame* SSFrame6;
    platform::forms::SSCommand* pbCopyControls;
    platform::forms::SSCommand* pbPasteControls;
    platform::forms::SSCommand* pbCopyMenu;
    platform::forms::SSCommand* pbPasteMenu;
    platform::forms::SSCommand* pbCloneForm;
    platform::forms::SSCommand* pbCloneProc;
    platform::forms::SSCommand* pbDeleteControls;
    platform::forms::SSCommand* pbNewProcedure;
    platform::forms::SSCommand* pbDocTemplate;
    platform::forms::SSCommand* SSCommand2;
    // The caption names what the next click will do, not the present state: after one click it
    // reads "Set Not On Top".
    platform::forms::SSCommand* pbStayOnTop;
    platform::forms::Image* Image2;
    // Visible with a button's tip while the mouse is over that button, and hidden again by a move
    // over the form itself.
    platform::forms::Label* lblToolTips;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    platform::forms::SSCommand* MakeButton(QWidget* frame, const char* name, const char* caption,
                                           double left, double top, double width, const char* tip);
    void CopyControls();
    void PasteControls();
    void DeleteControls();
    void CopyMenu();
    void CloneForm();
    void CloneProc();
    void DocTemplate();

    core::Palette palette_;
};

platform::forms::FormRef<frmCloneGen>& CloneGen();

// The work files in the program's folder.
std::string ProgramFile(const std::string& name);

} // namespace clonegen
