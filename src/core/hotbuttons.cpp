/*
 * Builds the floating tool bar and turns its mouse events into tool runs. The constructor makes
 * the tab pages and then the buttons from their table entries; a click or mouse release asks
 * HotButtonAction for an act, which Act carries out through the tool registry or on the bar
 * itself. Tips show by making the bar taller and go by making it lower again, on pointer movement
 * or at the timer's tick. Form_Resize uses gToolbarWasMinimized to tell a restored bar from one
 * merely resized. InstallToolBar hands the whole to the connection as a ToolBarHost.
 */
#include "core/hotbuttons.h"

#include "core/buttonpictures.h"
#include "core/environment.h"
#include "core/intversion.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/palette.h"
#include "core/settings.h"
#include "core/systemerror.h"
#include "core/toolbarhost.h"
#include "core/toolbarrules.h"
#include "core/toolregistry.h"
#include "platform/forms/fonts.h"
#include "platform/windows.h"
#include "vbrt/integer.h"

#include <QEvent>
#include <QFont>
#include <QTabBar>

#include <cmath>
#include <map>

namespace core {

namespace forms = platform::forms;
namespace windows = platform::windows;

namespace {

// Help topics: the code-text buttons have their own, the others the bar's.
int HelpTopicOf(const std::string& button) {
    static const std::map<std::string, int> topics = {
        {"tbComment", 1201}, {"tbUncomment", 1202}, {"tbIndent", 1203}, {"tbConcatenate", 1204}};
    // For example, tbIndent gives 1203, while tbToolbox isn't in the map and gets the bar's topic.
    auto it = topics.find(button);
    return it == topics.end() ? kToolbarHelpTopic : it->second;
}

} // namespace

frmHotButtons::frmHotButtons() : Form("frmHotButtons") {
    SetCaption("");
    SetBorderStyle(forms::vbBSNone);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, kToolbarWidth, kToolbarHeight);

    SSTab1 = new forms::SSTab(this, "SSTab1");
    SSTab1->Move(0, 0, kToolbarWidth, kToolbarHeight);
    SSTab1->SetTabs(3);
    SSTab1->SetTabCaption(kTabDesktop, "Desktop");
    SSTab1->SetTabCaption(kTabControls, "Controls");
    SSTab1->SetTabCaption(kTabShortCut, "ShortCut");
    SSTab1->setDocumentMode(true);
    SSTab1->tabBar()->setFont(forms::EraFont("Small Fonts", 6.75));
    // Low tabs, so that a row of buttons fits under them in the bar's height.
    SSTab1->tabBar()->setStyleSheet("QTabBar::tab { height: 14px; padding: 0px 6px; }");
    SSTab1->tabBar()->installEventFilter(this);
    // With mouse tracking a page gets movements while no button is held; the filter then sees them
    // and hides the tip.
    for (int tab = 0; tab < SSTab1->Tabs(); ++tab) {
        SSTab1->Page(tab)->setMouseTracking(true);
        SSTab1->Page(tab)->installEventFilter(this);
    }
    SSTab1->onMouseMove = [this](int, int, double, double) { HideTips(); };

    // The buttons are placed on the tab pages, so the tab control has to exist with its three tabs
    // by now.
    tbComment = MakeButton("tbComment");
    tbUncomment.Add(MakeButton("tbUncomment"));
    tbIndent.Add(MakeButton("tbIndent"));
    tbprint = MakeButton("tbprint");
    tbCloseWindows = MakeButton("tbCloseWindows");
    tbTileVertical = MakeButton("tbTileVertical");
    tbLastPosition = MakeButton("tbLastPosition");
    SSCommand6 = MakeButton("SSCommand6");
    SSCommand7 = MakeButton("SSCommand7");
    SSCommand4 = MakeButton("SSCommand4");
    SSCommand3 = MakeButton("SSCommand3");
    SSCommand2 = MakeButton("SSCommand2");
    tbToolbox = MakeButton("tbToolbox");
    tbFindDefinition = MakeButton("tbFindDefinition");
    tbFindModifiers = MakeButton("tbFindModifiers");
    tbDebugWindow = MakeButton("tbDebugWindow");
    tbConcatenate = MakeButton("tbConcatenate");
    SSCommand5 = MakeButton("SSCommand5");
    tbPrintOrient = MakeButton("tbPrintOrient");
    tbMinimize = MakeButton("tbMinimize");
    SSTab1->SetTab(kTabControls);

    // The movement handler set here replaces the one from MakeButton, so HandleMouseMove has to
    // show the handle's tip itself.
    tbPrintOrient->onMouseDown = [this](int, int, double, double) { moving_ = true; };
    tbPrintOrient->onMouseUp = [this](int, int, double, double) { moving_ = false; };
    tbPrintOrient->onMouseMove = [this](int, int, double x, double y) { HandleMouseMove(x, y); };

    lblToolTips = new forms::Label(this, "lblToolTips");
    // The strip starts at 630, below the bar's normal height of 615, and ends at 630 + 255 = 885,
    // the height with a tip.
    lblToolTips->Move(0, 630, kToolbarWidth, 255);
    lblToolTips->SetBackColor(0x0080FFFF);
    lblToolTips->SetBorderStyle(1);
    lblToolTips->SetVisible(false);

    CommonDialog1 = new forms::CommonDialog(this, "CommonDialog1");

    Timer1 = new platform::events::Timer(this, "Timer1");
    Timer1->SetInterval(kToolTipInterval);
    Timer1->onTimer = [this] { TimerTick(); };
}

// Makes a button from its entry in the hot button table. The name must be in that table, as the
// entry's tab, place and tip are read straight from it.
forms::SSCommand* frmHotButtons::MakeButton(const char* name) {
    const HotButtonEntry* entry = FindHotButton(name);
    // These two are held in control arrays and get index 0; the others get -1.
    const bool array = std::string(name) == "tbIndent" || std::string(name) == "tbUncomment";
    auto* button = new forms::SSCommand(SSTab1->Page(entry->tab), name, array ? 0 : -1);
    button->Move(entry->left, 0, kHotButtonSize, kHotButtonSize);
    button->SetPicture(HotButtonPicture(name));
    button->SetTabStop(false);
    button->HelpContextID = HelpTopicOf(name);
    const std::string tip = entry->tip;
    button->onMouseMove = [this, tip](int, int, double, double) { ShowTips(tip); };
    // A click doesn't tell which mouse button was used, so 0 is passed; the other buttons act on
    // release and pass the one released.
    if (entry->onClick) {
        button->onClick = [this, name = std::string(name)] { Act(HotButtonAction(name, 0)); };
    } else {
        // The name is captured as a string of its own, so the handler doesn't depend on the
        // pointer passed in.
        button->onMouseUp = [this, name = std::string(name)](int mouse, int, double, double) {
            Act(HotButtonAction(name, mouse));
        };
    }
    return button;
}

void frmHotButtons::Act(const HotButtonAct& act) {
    switch (act.action) {
    case HotAction::None:
        break;
    case HotAction::Command:
        // The mouse button goes along, since a tool such as tbCloseWindows does different work for
        // left and right.
        RunTool(act.target, act.button);
        break;
    case HotAction::Window:
    case HotAction::Editor:
        // These run with RunTool's default button: a right click on tbIndent opens frmBookMark
        // with 1, not 2.
        RunTool(act.target);
        break;
    case HotAction::CodeFinder: {
        MainState& m = modMain();
        // The search gets the active project's file name; the present one is passed in and stays
        // when no project is open.
        m.gProjectFile = ActiveProjectFileName(m.gProjectFile);
        // Set before the tool runs, so that the finder sees it.
        m.gSearchProject = true;
        RunTool(act.target);
        break;
    }
    case HotAction::Minimize:
        // The tip goes and pending events are handled while the bar is still in its normal state.
        HideTips();
        platform::events::DoEvents();
        MinimizeToolBar();
        break;
    case HotAction::Unload:
        HideTips();
        platform::events::DoEvents();
        Unload();
        modMain().gToolbarVisible = false;
        break;
    }
}

// Moves the bar by the pointer's offset while the handle is held, and otherwise shows its tip. An
// offset of 10 to the right takes Left from 2000 to 2010; an axis without an offset is left alone.
void frmHotButtons::HandleMouseMove(double x, double y) {
    if (!moving_) {
        ShowTips(FindHotButton("tbPrintOrient")->tip);
        return;
    }
    const TwipsPoint offset = HandleMoveOffset(x, y);
    if (offset.left != 0) {
        SetLeft(Left() + offset.left);
    }
    if (offset.top != 0) {
        SetTop(Top() + offset.top);
    }
}

bool frmHotButtons::eventFilter(QObject* watched, QEvent* event) {
    // The pointer over the tab control outside the buttons hides the tip.
    if (event->type() == QEvent::MouseMove) {
        HideTips();
    }
    // The event still goes on to the form, as the filter just watches it.
    return Form::eventFilter(watched, event);
}

void frmHotButtons::ShowTips(const std::string& TT) {
    ShowTip(*lblToolTips, TT);
    // The strip lies below the normal height, so it can't be seen until the bar grows.
    SetHeight(kToolbarTipHeight);
}

void frmHotButtons::HideTips() {
    HideTip(*lblToolTips);
    SetHeight(kToolbarHeight);
}

// Clears the tip at each tick even when the pointer hasn't moved away. The height of a minimized
// bar is left as it is.
void frmHotButtons::TimerTick() {
    try {
        HideTip(*lblToolTips);
        if (!Minimized()) {
            SetHeight(kToolbarHeight);
        }
    } catch (...) {
        // errors ignored
    }
}

void frmHotButtons::StartComment() {
    RunTool("tbComment");
}

void frmHotButtons::StartUncomment() {
    RunTool("tbUncomment");
}

// Closing and cascading share one tool, which tells them apart by the mouse button: left closes,
// right cascades.
void frmHotButtons::CloseWindows() {
    RunTool("tbCloseWindows", kLeftButton);
}

void frmHotButtons::CascadeWindows() {
    RunTool("tbCloseWindows", kRightButton);
}

// Tiling works the same way: left for vertical, right for horizontal.
void frmHotButtons::TileVertical() {
    RunTool("tbTileVertical", kLeftButton);
}

void frmHotButtons::TileHorizontal() {
    RunTool("tbTileVertical", kRightButton);
}

void frmHotButtons::ConcatenateToClipboard() {
    RunTool("tbConcatenate", kLeftButton);
}

void frmHotButtons::MinimizeToolBar() {
    try {
        // Must come before the minimizing, because SetNotOnTop does nothing on a minimized bar.
        SetNotOnTop();
        platform::events::DoEvents();
        CloseLoadedForms();
        platform::events::DoEvents();
        // Takes back the room for a tip before the window state changes.
        SetHeight(kToolbarHeight);
        platform::events::DoEvents();
        SetWindowState(forms::vbMinimized);
        // Set last, because Form_Resize blanks the caption when it runs on a bar that isn't
        // minimized.
        SetCaption("Mendwright");
    } catch (const std::exception& e) {
        ShowSystemError(e, "MinimizeToolBar");
    }
}

void frmHotButtons::SetOnTop() {
    try {
        // SWP_SHOWWINDOW below would show a hidden bar, for instance one loaded just for its
        // common dialog.
        if (Minimized() || !Visible()) {
            return;
        }
        // The window's place in 32 bits: a wide screen goes past 32,767 twips.
        const double left = Left();
        const double width = Width();
        const double top = Top();
        // Without SWP_NOMOVE and SWP_NOSIZE the zeros count as a place and size, so the values
        // read above are put back afterwards. SWP_NOACTIVATE leaves the focus where it is.
        windows::SetWindowPos(hWnd(), windows::HWND_TOPMOST, 0, 0, 0, 0,
                              windows::SWP_SHOWWINDOW | windows::SWP_NOACTIVATE);
        SetLeft(left);
        // The normal height, not the present one, so entering the topmost layer also closes the
        // tip's room.
        SetHeight(kToolbarHeight);
        SetTop(top);
        SetWidth(width);
    } catch (const std::exception& e) {
        ShowSystemError(e, "SetOnTop");
    }
}

void frmHotButtons::SetNotOnTop() {
    try {
        if (Minimized() || !Visible()) {
            return;
        }
        // The window's place in 32 bits: a wide screen goes past 32,767 twips.
        const double left = Left();
        const double width = Width();
        const double height = Height();
        const double top = Top();
        windows::SetWindowPos(hWnd(), windows::HWND_NOTOPMOST, 0, 0, 0, 0,
                              windows::SWP_SHOWWINDOW | windows::SWP_NOACTIVATE);
        SetLeft(left);
        // Unlike SetOnTop, this keeps the present height, with or without a tip.
        SetHeight(height);
        SetTop(top);
        SetWidth(width);
    } catch (const std::exception& e) {
        ShowSystemError(e, "SetNotOnTop");
    }
}

void frmHotButtons::Form_Load() {
    firstActivation_ = true;
    const windows::ScreenInfo& screen = windows::Screen();
    // The stored place isn't always taken as it is: 2000, 500 stays, but 2000, 0 opens the bar at
    // 0, 0.
    const TwipsPoint place = ToolbarPlace(Settings().gToolbarLeft, Settings().gToolbarTop,
                                          screen.Width(), screen.Height());
    Move(place.left, place.top);
}

void frmHotButtons::Form_Activate() {
    if (!Minimized()) {
        SetHeight(kToolbarHeight);
    }
    // The first activation after loading puts the bar on top; later ones just restore the height.
    if (firstActivation_) {
        firstActivation_ = false;
        SetOnTop();
    }
}

void frmHotButtons::Form_Resize() {
    try {
        MainState& m = modMain();
        if (Minimized()) {
            // Remembered so that the next resize in another state is recognized as a restore.
            m.gToolbarWasMinimized = true;
            return;
        }
        SetCaption("");
        if (m.gToolbarWasMinimized) {
            // Cleared before SetOnTop, which sizes the bar and could bring control back here.
            m.gToolbarWasMinimized = false;
            SetOnTop();
        }
    } catch (...) {
        // errors ignored
    }
}

void frmHotButtons::Form_Unload(int&) {
    // No tick should reach a bar that is being unloaded.
    Timer1->SetEnabled(false);
    modMain().gToolbarVisible = false;
}

// One holder for the whole program, made at the first call.
forms::FormRef<frmHotButtons>& HotButtons() {
    static forms::FormRef<frmHotButtons> bar;
    return bar;
}

forms::CommonDialog& HotButtonsCommonDialog() {
    // Following the reference loads the bar if needed, so the dialog exists even when the bar was
    // never shown.
    return *HotButtons()->CommonDialog1;
}

namespace {

// The bar as the connection sees it.
class HotButtonsHost : public ToolBarHost {
public:
    void Show() override { HotButtons()->Show(); }
    void Unload() override { HotButtons().Unload(); }
    bool IsLoaded() const override { return HotButtons().IsLoaded(); }
    // The state and place are asked through IfLoaded, so a question from the connection doesn't
    // load the bar; an unloaded one answers normal, at 0, 0.
    int WindowState() const override {
        frmHotButtons* bar = HotButtons().IfLoaded();
        return bar ? bar->WindowState() : kNormal;
    }
    void SetWindowState(int state) override {
        if (frmHotButtons* bar = HotButtons().IfLoaded()) {
            bar->SetWindowState(state);
        }
    }
    int Left() const override {
        frmHotButtons* bar = HotButtons().IfLoaded();
        // Left is a double; it is rounded to the nearest whole twip.
        return bar ? static_cast<int>(std::lround(bar->Left())) : 0;
    }
    int Top() const override {
        frmHotButtons* bar = HotButtons().IfLoaded();
        return bar ? static_cast<int>(std::lround(bar->Top())) : 0;
    }
};

} // namespace

void InstallToolBar() {
    // Static, because the pointer passed on is used after this function returns.
    static HotButtonsHost host;
    SetToolBarHost(&host);
    RegisterTool("frmIntVersion", [](int) { ShowSetupWindow(); });
}

} // namespace core
