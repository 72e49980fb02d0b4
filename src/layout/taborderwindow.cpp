/*
 * Builds the tab order window and connects its buttons to the commands of TabOrder(), which holds
 * the marked controls apart from the window. The constructor creates the controls, gives them
 * their tips and then their click handlers. The palette member is told when the window loads and
 * unloads, and also looks after the tips. Closing the window empties the marked list, so marks
 * don't carry over to the next opening.
 */
#include "layout/taborderwindow.h"

#include "core/helppicture.h"
#include "core/loadedforms.h"
#include "core/palette.h"
#include "core/toolregistry.h"
#include "layout/taborder.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"

namespace layout {

namespace forms = platform::forms;

// The callback looks the window up when it is called, so it holds no pointer to this object.
frmTabOrder::frmTabOrder()
    : Form("frmTabOrder"), palette_(*this, "frmTabOrder", [] { TabOrderWindow().Unload(); }) {
    SetCaption("Mendwright Tab Order");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 2745, 3060);

    QWidget* area = ClientArea();
    // Created with a parent, which deletes its child widgets in Qt; the members only point to
    // them.
    Frame1 = new forms::SSFrame(area, "Frame1");
    Frame1->SetCaption("Manual Setting");
    Frame1->Move(60, 30, 2610, 1000);
    tbMark = Button(Frame1, "tbMark", "Mark Controls To Be Tabbed", 60, 180, 2490);
    tbSetOrder = Button(Frame1, "tbSetOrder", "Set Marked Control's Tab Order", 60, 450, 2490);
    tbClearMarkedControls =
        Button(Frame1, "tbClearMarkedControls", "Clear Marked Controls Collection", 60, 720, 2490);

    Frame2 = new forms::SSFrame(area, "Frame2");
    Frame2->SetCaption("Automatic Setting");
    Frame2->Move(60, 1060, 2610, 480);
    // Positions count from the frame's corner. This button ends at 60 + 1215 = 1275 and the next
    // starts at 1335, which leaves 60 between them and 60 at the right edge of the 2610 wide
    // frame.
    pbAutoTop = Button(Frame2, "pbAutoTop", "By Rows", 60, 180, 1215);
    pbAutoLeft = Button(Frame2, "pbAutoLeft", "By Cols", 1335, 180, 1215);

    Frame3 = new forms::SSFrame(area, "Frame3");
    Frame3->SetCaption("Tab Stops");
    Frame3->Move(60, 1570, 2610, 480);
    pbOn = Button(Frame3, "pbOn", "On", 60, 180, 1215);
    pbOff = Button(Frame3, "pbOff", "Off", 1335, 180, 1215);

    pbStayOnTop = Button(area, "pbStayOnTop", "Set Stay On Top", 60, 2080, 1500);
    SSCommand2 = Button(area, "SSCommand2", "Help", 1620, 2080, 600);
    Image2 = new forms::Image(area, "Image2");
    Image2->Move(2300, 2080, 300, 250);
    core::ShowHelpPicture(*Image2);

    lblToolTips = new forms::Label(area, "lblToolTips");
    // Fills the bottom of the window: 2565 + 495 = 3060, the height set above.
    lblToolTips->Move(0, 2565, 2745, 495);
    lblToolTips->SetBackColor(0x0080FFFF);
    lblToolTips->SetBorderStyle(1);
    palette_.TipStrip(*lblToolTips);

    // Copies the button pointers, so it must come after all of them are created. A doubled "&"
    // shows as a single one.
    const std::pair<forms::SSCommand*, const char*> tips[] = {
        {tbMark, "Select next control in desired order && click here"},
        {tbSetOrder, "After all controls have been selected and marked, click here to set"},
        {tbClearMarkedControls, "Clear Tab Collection to prepare for new controls to be marked"},
        {pbAutoTop, "Symetrically aligned controls can be tabbed from left to right by row"},
        {pbAutoLeft, "Symetrically aligned columns can be auto tabbed top to bottom"},
        {pbOn, "Turn on Tab Stops on selected controls"},
        {pbOff, "Turn off Tab Stops for selected controls"},
    };
    for (const auto& [button, tip] : tips) {
        palette_.Tip(*button, tip);
    }

    // Most handlers capture nothing, as they act on the shared state and not on the window.
    tbMark->onClick = [] { TabOrder().Mark(); };
    tbSetOrder->onClick = [] { TabOrder().SetOrder(); };
    tbClearMarkedControls->onClick = [this] { ClearMarkedControlsCollection(); };
    pbAutoTop->onClick = [] { TabOrder().AutoOrder(true); };
    pbAutoLeft->onClick = [] { TabOrder().AutoOrder(false); };
    pbOn->onClick = [] { TabOrder().SetTabStops(true); };
    pbOff->onClick = [] { TabOrder().SetTabStops(false); };
    palette_.StayOnTopButton(*pbStayOnTop);
    palette_.HelpButton(*SSCommand2);
}

// Gives each button the same small font and the height 250; only place and width vary.
forms::SSCommand* frmTabOrder::Button(QWidget* parent, const char* name, const char* caption,
                                      double left, double top, double width) {
    auto* button = new forms::SSCommand(parent, name);
    button->SetCaption(caption);
    core::SmallFont(*button);
    button->Move(left, top, width, 250);
    return button;
}

// Shared by the clear button and by closing the window.
void frmTabOrder::ClearMarkedControlsCollection() {
    TabOrder().ClearMarkedControlsCollection();
}

void frmTabOrder::Form_Load() {
    palette_.Load();
}

// The marked list holds shared pointers to controls, so emptying it here lets go of them. The
// cancel argument is left alone, so this handler never stops the window from closing.
void frmTabOrder::Form_QueryUnload(int&, int) {
    ClearMarkedControlsCollection();
    palette_.Unload();
}

// Reaching the bare form means the mouse has left the buttons, so the tip goes away.
void frmTabOrder::Form_MouseMove(int, int, double, double) {
    palette_.HideTip();
}

forms::FormRef<frmTabOrder>& TabOrderWindow() {
    // Created on the first call and kept from then on, so every caller shares one window
    // reference.
    static forms::FormRef<frmTabOrder> window;
    return window;
}

void RegisterTabOrder() {
    // The window is looked up inside the callback, so registering the tool doesn't open it. The
    // integer argument is ignored.
    core::RegisterTool("frmTabOrder", [](int) { TabOrderWindow()->Show(); });
}

} // namespace layout
