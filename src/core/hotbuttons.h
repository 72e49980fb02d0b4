#pragma once

#include "platform/events.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/sstab.h"

#include <string>

namespace core {

struct HotButtonAct;

// The floating tool bar: a borderless window on top of the environment with three tabs of
// picture buttons, a tip strip below them, a handle that moves it and a button that
// minimizes or unloads it. Its common dialog serves the other tools.
class frmHotButtons : public platform::forms::Form {
public:
    frmHotButtons();

    void CascadeWindows();
    void CloseWindows();
    void ConcatenateToClipboard();
    void HideTips();
    void MinimizeToolBar();
    void ShowTips(const std::string& TT);
    void StartComment();
    void StartUncomment();
    void TileHorizontal();
    void TileVertical();
    void TurnOffToolTips() {}
    void TurnOnToolTips() {}
    // The bar enters or leaves the topmost layer; nothing while it is minimized or hidden.
    void SetNotOnTop();
    void SetOnTop();

    platform::forms::SSTab* SSTab1;
    platform::forms::Label* lblToolTips;
    platform::events::Timer* Timer1;
    // Tells a cancelled dialog from a confirmed one by Action's result.
    platform::forms::CommonDialog* CommonDialog1;

    platform::forms::SSCommand* tbComment;
    platform::forms::ControlArray<platform::forms::SSCommand> tbUncomment; // index 0
    platform::forms::ControlArray<platform::forms::SSCommand> tbIndent;    // index 0
    platform::forms::SSCommand* tbprint;
    platform::forms::SSCommand* tbCloseWindows;
    platform::forms::SSCommand* tbTileVertical;
    platform::forms::SSCommand* tbLastPosition;
    platform::forms::SSCommand* SSCommand6;
    platform::forms::SSCommand* SSCommand7;
    platform::forms::SSCommand* SSCommand4;
    platform::forms::SSCommand* SSCommand3;
    platform::forms::SSCommand* SSCommand2;
    platform::forms::SSCommand* tbToolbox;
    platform::forms::SSCommand* tbFindDefinition;
    platform::forms::SSCommand* tbFindModifiers;
    platform::forms::SSCommand* tbDebugWindow;
    platform::forms::SSCommand* tbConcatenate;
    platform::forms::SSCommand* SSCommand5;
    platform::forms::SSCommand* tbPrintOrient;
    platform::forms::SSCommand* tbMinimize;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::forms::SSCommand* MakeButton(const char* name);
    void Act(const HotButtonAct& act);
    void HandleMouseMove(double x, double y);
    void TimerTick();
    bool Minimized() const { return WindowState() == platform::forms::vbMinimized; }

    bool moving_ = false;          // a mouse button is held on the handle
    bool firstActivation_ = false; // not activated since it was loaded
};

// The bar's default instance: referring to it loads it (without showing it).
platform::forms::FormRef<frmHotButtons>& HotButtons();
// The bar's common dialog, for the tools that borrow it; loads the bar when it is not
// loaded, without showing it.
platform::forms::CommonDialog& HotButtonsCommonDialog();

// Connects the bar to the connection (which shows it and stores its position) and enters
// the Setup window in the tool registry.
void InstallToolBar();

} // namespace core
