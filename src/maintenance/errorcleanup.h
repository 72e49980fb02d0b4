#pragma once

#include "core/palette.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/ssoption.h"

#include <string>

namespace maintenance {

// The Error Handling and Cleanup palette: error traps, change markers, comment deletion and
// the doors to the change report, the dead event cleanup and the structure analyzer. Each
// button copies the code selected in the environment's code window (or pastes at its caret),
// rewrites it and pastes it back.
class frmErrorCleanup : public platform::forms::Form {
public:
    frmErrorCleanup();

    void RemoveLocalErrorHandler();
    void DeleteCommentedCode();
    void DeleteDeadEventsProc();

    platform::forms::SSFrame* SSFrame7;
    platform::forms::SSFrame* SSFrame9;
    platform::forms::SSFrame* SSFrame8;
    platform::forms::SSFrame* SSFrame10;
    platform::forms::SSCommand* pbSubErrorTrapping;
    platform::forms::SSCommand* pbRemove;
    platform::forms::SSCommand* pbDefaultErrHandler;
    platform::forms::SSCommand* pbIfAnalyzer;
    platform::forms::SSCommand* pbChangeBlock;
    platform::forms::SSCommand* pbCommentDeletion;
    platform::forms::SSCommand* pbBlockanAdd;
    platform::forms::SSCommand* pbShowChanges;
    platform::forms::SSCommand* SSCommand3;
    platform::forms::SSOption* rbAllComments;
    platform::forms::SSOption* rbMendwrightBlocked;
    platform::forms::SSCommand* pbDeleteCommentedCode;
    platform::forms::SSCommand* pbDeleteDeadEvents;
    platform::forms::SSCommand* pbStayOnTop;
    platform::forms::SSCommand* SSCommand2;
    platform::forms::Image* Image2;
    platform::forms::Label* lblToolTips;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    platform::forms::SSCommand* MakeButton(QWidget* frame, const char* name, const char* caption,
                                           double top, const char* tip);

    void PasteModuleErrHandler();
    void GenLocalErrorTrap();
    void BlockAddition();
    void BlockChange();
    void BlockDeletion();
    void DeleteBlocking();

    core::Palette palette_;
};

platform::forms::FormRef<frmErrorCleanup>& ErrorCleanup();

// Enters the palette in the tool registry as "frmErrorCleanup".
void RegisterErrorCleanupTools();

} // namespace maintenance
