/*
 * Ties the add-in to the environment's menu and events and takes it away again. ConnectAddIn
 * counts the connection, prepares the settings and runs ConnectSteps, which adds the menu lines,
 * creates their handlers and connects the two. If an error escapes, what was added is removed and
 * the steps run a second time with errors ignored. DisconnectAddIn undoes the work and stores the
 * tool bar's position for the next start. One slot index, 0 to 10, links a line, its cookie and
 * its handler, while the connection count and the tool bar flag live in the shared main state.
 */
#include "core/connector.h"

#include "core/about.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/splash.h"
#include "core/systemerror.h"
#include "core/toolbarhost.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "vbrt/error.h"
#include "vbrt/format.h"

#include <algorithm>

namespace core {

namespace {

const char* const kSubMenuCaption = "Mendwright";

// Runs one statement; with guarded set an error is ignored and the next statement runs.
void Step(bool guarded, const std::function<void()>& statement) {
    // Unguarded, the exception leaves ConnectSteps at once, and that is what sends ConnectAddIn to
    // its failure path. Guarded, only the rest of this one statement is lost; what it had already
    // done stays.
    if (!guarded) {
        statement();
        return;
    }
    try {
        statement();
    } catch (...) {
    }
}

// An object the environment should have given; error 91 when it did not.
template <class T> T* Need(T* object) {
    // Lets a chain of calls on environment objects stop with an ordinary error, which Step can
    // ignore, instead of using a null pointer.
    if (object == nullptr) {
        vbrt::Raise(91);
    }
    return object;
}

// What a first start uses where the settings file has just been installed.
void UseFirstStartSettings() {
    SettingsState& s = Settings();
    s.gToolbarLeft = 2000;
    s.gToolbarTop = 0;
    s.gTabSize = 3;
}

// A position in the settings file: five digits, clamped to what they can hold.
std::string PositionText(int twips) {
    // 2000 becomes "02000"; a negative position such as -120 is written as "00000".
    return vbrt::Format(std::clamp(twips, 0, 99999), "00000");
}

} // namespace

// The sequence here is the order of the Add calls; the number is the slot, which HandlerAt must
// know under the same meaning. Each slot from 0 to 10 has to appear once: a repeated slot would
// overwrite one line and leave another empty, and connecting the empty one raises error 91.
const std::array<MenuLineEntry, Connector::kLines>& MenuLineAddOrder() {
    static const std::array<MenuLineEntry, Connector::kLines> order = {{
        {"Hot &Buttons", 10},
        {"&Refresh Project", 7},
        {"&MsgBox Designer", 0},
        {"&InputBox Designer", 1},
        {"Common&Dialog Designer", 2},
        {"Code &Finder", 3},
        {"&External Editor", 5},
        {"Icon Cli&pper", 4},
        {"&Select Help Topic", 8},
        {"&Setup Configuration", 9},
        {"&About Mendwright", 6},
    }};
    return order;
}

// Also names each slot once; a slot left out would have a visible line that does nothing when
// clicked.
const std::array<int, Connector::kLines>& MenuLineConnectOrder() {
    static const std::array<int, Connector::kLines> order = {0, 1, 2, 3, 7, 5, 4, 6, 8, 10, 9};
    return order;
}

Connector::Connector() = default;

Connector::~Connector() = default;

// Returns null for a handler not yet created, so ConnectSteps must create the handlers before it
// connects the lines.
std::shared_ptr<ide::ClickHandler> Connector::HandlerAt(int index) {
    switch (index) {
    case 0:
        return msgBox_;
    case 1:
        return inputBox_;
    case 2:
        return commonDialog_;
    case 3:
        return codeFinder_;
    case 4:
        return iconClipper_;
    case 5:
        return editor_;
    case 6:
        // Works only while a shared_ptr owns this Connector; otherwise shared_from_this throws
        // std::bad_weak_ptr.
        return shared_from_this();
    case 7:
        return refreshProject_;
    case 8:
        return selectHelpTopic_;
    case 9:
        return intVersion_;
    case 10:
        return displayToolbar_;
    default:
        return nullptr;
    }
}

void Connector::ConnectAddIn(std::shared_ptr<ide::Application> VBDriverInstance) {
    MainState& m = modMain();
    m.gConnectionCount += 1;
    if (m.gConnectionCount >= 2) {
        // A refused instance takes its own count back, 2 to 1, and leaves counted_ false, so its
        // later DisconnectAddIn does nothing to the live connection.
        m.gConnectionCount -= 1;
        platform::dialogs::MsgBox("Mendwright can only be used in one instance of VB.", 64,
                                  "Already In Use");
        return;
    }
    // Set before anything can fail, so that DisconnectAddIn lowers the count even if the setup
    // below stops early.
    counted_ = true;
    try {
        vbInstance_ = VBDriverInstance;
        m.gVBInstance = VBDriverInstance;
        GetWindowsDir();
        m.gAddInEnabled = true;
        if (platform::fs::FileExists(Settings().gWinDir + "\\mendwrit.ini")) {
            ReadConfiguration();
        } else {
            if (!InstallIniFile()) {
                // No menu is added in this case, but the connection stays counted.
                return;
            }
            UseFirstStartSettings();
        }
        ConnectSteps(false);
        return;
    } catch (...) {
    }

    // Failure path: from here on every error is ignored.
    Step(true, [this] { RemoveConnections(); });
    Step(true, [] { UnloadSplash(); });
    // Starts as false so that an exception from InstallIniFile, swallowed by Step, counts as a
    // failed installation.
    bool installed = false;
    Step(true, [&] { installed = InstallIniFile(); });
    if (!installed) {
        return;
    }
    m.gAddInEnabled = true;
    // The second attempt uses these values even where ReadConfiguration had already read others.
    UseFirstStartSettings();
    ConnectSteps(true);
}

void Connector::ConnectSteps(bool guarded) {
    MainState& m = modMain();
    Step(guarded, [] { LoadUserNames(); });
    Step(guarded, [] { ShowSplash(); });
    Step(guarded, [] { ReadKeystrokesAndKeywords(); });

    Step(guarded, [&] {
        spy_ = std::make_shared<FileControlSpy>();
        spyCookie_ = Need(Need(vbInstance_.get())->FileControlObject().get())->ConnectEvents(spy_);
    });

    Step(guarded, [&] {
        subMenu_ = Need(Need(Need(vbInstance_.get())->AddInMenu().get())->Items().get())
                       ->AddMenu(kSubMenuCaption);
    });
    for (const MenuLineEntry& line : MenuLineAddOrder()) {
        Step(guarded, [&] {
            // If the sub-menu could not be made, Need raises 91 for each line; in a guarded run
            // the slots then simply stay null.
            lines_[line.index] = Need(Need(subMenu_.get())->Items().get())->Add(line.caption);
        });
    }

    msgBox_ = std::make_shared<MsgBoxObj>();
    inputBox_ = std::make_shared<InputBoxObj>();
    commonDialog_ = std::make_shared<CommonDialogObj>();
    codeFinder_ = std::make_shared<CodeFinderObj>();
    refreshProject_ = std::make_shared<RefreshProjectObj>();
    editor_ = std::make_shared<EditorObj>();
    iconClipper_ = std::make_shared<IconClipperObj>();
    selectHelpTopic_ = std::make_shared<SelectHelpTopicObj>();
    displayToolbar_ = std::make_shared<DisplayToolbarObj>();
    intVersion_ = std::make_shared<IntVersionObj>();

    for (int index : MenuLineConnectOrder()) {
        // The cookie is assigned only when the connection succeeds. A slot that fails keeps 0,
        // which RemoveConnections takes as not connected.
        Step(guarded,
             [&] { cookies_[index] = Need(lines_[index].get())->ConnectEvents(HandlerAt(index)); });
    }

    if (m.gAddInEnabled) {
        Step(guarded, [] {
            if (ToolBarHost* bar = GetToolBarHost()) {
                bar->Show();
            }
        });
        Step(guarded, [] { platform::events::DoEvents(); });
        // DisconnectAddIn reads this flag to decide whether the bar's position is stored.
        m.gToolbarVisible = true;
    }
    Step(guarded, [] { platform::events::DoEvents(); });
    Step(guarded, [] { UnloadSplash(); });
}

// Each removal is guarded, so one failure does not keep the others from being tried. Lines,
// cookies and the sub-menu are reset as well, because ConnectSteps fills them again right after;
// vbInstance_ is kept for that second run.
void Connector::RemoveConnections() {
    for (int index = 0; index < kLines; ++index) {
        if (lines_[index] && cookies_[index] != 0) {
            Step(true, [&] { lines_[index]->DisconnectEvents(cookies_[index]); });
        }
        cookies_[index] = 0;
        lines_[index] = nullptr;
    }
    if (spy_ && spyCookie_ != 0) {
        Step(true,
             [&] { Need(vbInstance_.get())->FileControlObject()->DisconnectEvents(spyCookie_); });
    }
    spyCookie_ = 0;
    if (subMenu_) {
        Step(true, [&] { Need(vbInstance_.get())->AddInMenu()->Items()->Remove(subMenu_); });
    }
    subMenu_ = nullptr;
}

void Connector::DisconnectAddIn(int16_t&) {
    // Also makes a repeated call harmless to the count, since counted_ is cleared below.
    if (!counted_) {
        return; // a refused second instance: the live connection stays as it is
    }
    counted_ = false;
    MainState& m = modMain();
    m.gConnectionCount -= 1;
    if (m.gConnectionCount > 0) {
        return;
    }
    for (int index = 0; index < kLines; ++index) {
        if (lines_[index]) {
            Step(true, [&] { lines_[index]->DisconnectEvents(cookies_[index]); });
        }
    }
    if (spy_) {
        Step(true,
             [&] { Need(vbInstance_.get())->FileControlObject()->DisconnectEvents(spyCookie_); });
    }
    if (subMenu_) {
        Step(true, [&] { Need(vbInstance_.get())->AddInMenu()->Items()->Remove(subMenu_); });
    }
    Step(true, [] { CloseLoadedForms(); });

    ToolBarHost* bar = GetToolBarHost();
    if (!m.gToolbarVisible) {
        // A bar that is loaded but not shown goes too; its position is not stored.
        if (bar) {
            Step(true, [&] { bar->Unload(); });
        }
        ReleaseEnvironment();
        return;
    }
    // The stored values are the fallback: without a bar, or if reading its position fails, they
    // are written back unchanged.
    int left = Settings().gToolbarLeft;
    int top = Settings().gToolbarTop;
    if (bar) {
        Step(true, [&] {
            // Brought back to normal first, so that the position read below is not that of the
            // maximized window.
            if (bar->WindowState() == ToolBarHost::kMaximized) {
                bar->SetWindowState(ToolBarHost::kNormal);
                platform::events::DoEvents();
            }
        });
        // Must come before Unload, while the bar still has a position to read.
        Step(true, [&] {
            left = bar->Left();
            top = bar->Top();
        });
        Step(true, [&] { bar->Unload(); });
    }
    // Clamped before the narrowing cast, so 40000 becomes 32767 and does not wrap to a negative
    // number. A negative position is kept in the settings here, though PositionText writes it as
    // zero.
    Settings().gToolbarLeft = static_cast<vbrt::Integer>(std::clamp(left, -32768, 32767));
    Settings().gToolbarTop = static_cast<vbrt::Integer>(std::clamp(top, -32768, 32767));
    try {
        UpdateIniFile("Configuration", "Left", PositionText(Settings().gToolbarLeft),
                      PositionText(Settings().gToolbarTop));
        platform::events::DoEvents();
    } catch (const std::exception& e) {
        // A VbError shows its own description, other exceptions their what() text. After the
        // message the environment is still released.
        const auto* vb = dynamic_cast<const vbrt::VbError*>(&e);
        platform::dialogs::MsgBox(vb ? vb->description() : std::string(e.what()), 0, "");
    }
    ReleaseEnvironment();
}

void Connector::ReleaseEnvironment() {
    // The environment's objects are not held past the last connection.
    modMain().gVBInstance.reset();
}

// Reached through slot 6, for which HandlerAt returns the Connector itself.
void Connector::AfterClick() {
    ShowAbout();
}

} // namespace core
