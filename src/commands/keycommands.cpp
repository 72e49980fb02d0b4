/*
 * Turns tool bar presses into keystrokes for the environment or into moves of its windows. A
 * command looks up the main window and stores its caption in shared state, by which later steps
 * bring that window forward again, and then sends its keys. Commands that arrange or close
 * windows, or that copy a selected word, also need the active project to refresh and otherwise end
 * before doing anything. Exceptions stop at one wrapper, and a registration function ties the
 * commands to button names.
 */
#include "commands/keycommands.h"

#include "commands/arrange.h"
#include "commands/roundtrip.h"
#include "commands/windowlist.h"
#include "core/environment.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/settings.h"
#include "core/toolregistry.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <functional>
#include <string>

namespace commands {

namespace dialogs = platform::dialogs;
namespace events = platform::events;
namespace keys = platform::keys;

namespace {

// Swallows whatever the command throws: the steps already done stay done and the rest is skipped.
void Quietly(const std::function<void()>& command) {
    try {
        command();
    } catch (...) {
        // ends without a message
    }
}

void Send(const std::string& keys) {
    // The parameter does not hide the namespace alias of the same name, because only namespaces
    // and types are looked up before the double colon.
    keys::SendKeys(keys, true);
}

// Copies the selected word and searches for it followed by suffix with the Find dialog.
void FindWord(const char* suffix, bool yieldAfterCopy) {
    core::modMain().gVBCaption = core::FindVBMainWindow();
    // Ends before the copy keys are sent, so the clipboard keeps its content.
    if (!core::RefreshActiveProject()) {
        return;
    }
    const core::SettingsState& s = core::Settings();
    ReactivateEnvironment();
    Send(s.gKeyCopy);
    if (yieldAfterCopy) {
        events::DoEvents();
    }
    const std::string word = platform::clipboard::GetText();
    // Trim only decides whether there is a word at all; the text searched for keeps its own
    // blanks.
    if (vbrt::Trim(word).empty()) {
        return;
    }
    // The word is typed as text: characters of the key notation in it are braced.
    const std::string find = keys::EscapeSendKeys(word + suffix);
    // Only the word and suffix are escaped, since {TAB} and {ENTER} must stay key notation. For
    // FileName and " As " the dialog gets "FileName As " typed in, then TAB, C and ENTER.
    SendToEnvironment(s.gKeyEditFind + find + "{TAB}C{ENTER}");
}

void TooMany(const char* limit) {
    dialogs::MsgBox(std::string("Can't tile more than ") + limit + " windows!", dialogs::vbCritical,
                    "Too Many Windows Open");
}

void NoWindows() {
    dialogs::MsgBox("No Windows to Tile!", dialogs::vbCritical, "No Open Code Windows");
}

void Tile(bool vertical) {
    core::modMain().gVBCaption = core::FindVBMainWindow();
    if (!core::RefreshActiveProject()) {
        return;
    }
    const int n = CollectIDEWindows(kCodeWindowsMode);
    if (n < 2) {
        NoWindows();
    } else if (n > 6) {
        TooMany("6");
    } else if (vertical && n <= 3) {
        // Reached with 2 or 3 windows; a vertical request for 4 to 6 goes to the stacked branch,
        // as every horizontal one does.
        TileWindowsSideBySide(n);
    } else {
        TileWindowsStacked(n);
    }
}

} // namespace

void PrintCode() {
    Quietly([] {
        ActivateEnvironment();
        Send(core::Settings().gKeyFilePrint);
    });
}

void LastPosition() {
    Quietly([] {
        ActivateEnvironment();
        // Shift and Ctrl held together over F2; the parentheses make both apply to the key.
        Send("+^({F2})");
    });
}

void HelpKey() {
    Quietly([] {
        // Stores the caption without activating the window: bringing the environment forward would
        // take the F1 away from the tool bar.
        core::modMain().gVBCaption = core::FindVBMainWindow();
        Send("{F1}");
        events::DoEvents();
    });
}

void ToggleToolbox() {
    Quietly([] {
        const core::SettingsState& s = core::Settings();
        // A reference, so both branches change the shared flag that the next press reads. It
        // follows the presses, not whether the toolbox is really visible.
        bool& shown = WindowCommands().gToolboxShown;
        ActivateEnvironment();
        if (shown) {
            shown = false;
            ReactivateEnvironment();
            // Showing the toolbox again makes it the active window, so the close keys below hit it
            // and not the code window in front.
            Send(s.gKeyViewToolbox);
            events::DoEvents();
            ReactivateEnvironment();
            Send(s.gKeyCloseWindows);
            events::DoEvents();
        } else {
            shown = true;
            Send(s.gKeyViewToolbox);
        }
    });
}

void FindDefinition() {
    // The blanks around As make the search match a name directly followed by the whole word, as in
    // a declaration.
    Quietly([] { FindWord(" As ", true); });
}

void FindAssignments() {
    Quietly([] { FindWord(" = ", false); });
}

void FindAll() {
    Quietly([] {
        ActivateEnvironment();
        // Types no search text, so the dialog searches for what it already holds and the clipboard
        // is not used.
        Send(core::Settings().gKeyEditFind + "{TAB}C{ENTER}");
    });
}

void CloseIDEWindows() {
    Quietly([] {
        const core::SettingsState& s = core::Settings();
        core::modMain().gVBCaption = core::FindVBMainWindow();
        if (!core::RefreshActiveProject()) {
            return;
        }
        const int n = CollectIDEWindows();
        // The project window comes forward and is closed first.
        ReactivateEnvironment();
        Send(s.gKeyViewProject);
        events::DoEvents();
        Send(s.gKeyCloseWindows);
        events::DoEvents();
        // Only the count of the collected list matters here: each round closes whichever window is
        // active by then.
        for (int i = 0; i < n; ++i) {
            ReactivateEnvironment();
            Send(s.gKeyCloseWindows);
            events::DoEvents();
        }
    });
}

void CascadeCodeWindows() {
    Quietly([] {
        core::modMain().gVBCaption = core::FindVBMainWindow();
        if (!core::RefreshActiveProject()) {
            return;
        }
        const int n = CollectIDEWindows(kCodeWindowsMode);
        // One window is enough to cascade, whereas tiling needs two.
        if (n == 0) {
            NoWindows();
        } else if (n > 15) {
            TooMany("15");
        } else {
            CascadeWindowList(n);
        }
    });
}

void TileCodeWindowsVertical() {
    Quietly([] { Tile(true); });
}

void TileCodeWindowsHorizontal() {
    Quietly([] { Tile(false); });
}

void tbLastPosition_MouseUp(int button) {
    if (button == core::kLeftButton) {
        LastPosition();
    } else {
        HelpKey();
    }
}

void tbCloseWindows_MouseUp(int button) {
    if (button == core::kLeftButton) {
        CloseIDEWindows();
    } else if (button == core::kRightButton) {
        CascadeCodeWindows();
    } else {
        // Wrapped here because this branch calls no command that catches its own errors.
        Quietly([button] {
            // Str puts a blank before a number that is not negative, so 4 shows with two blanks
            // after the colon.
            dialogs::MsgBox("Button: " + vbrt::Str(button), dialogs::vbOKOnly,
                            vbrt::App().Title);
        });
    }
}

void tbTileVertical_MouseUp(int button) {
    if (button == core::kLeftButton) {
        TileCodeWindowsVertical();
    } else {
        TileCodeWindowsHorizontal();
    }
}

void RegisterKeyCommandTools() {
    // The lambdas drop the mouse button, as these commands do the same for each one.
    core::RegisterTool("tbprint", [](int) { PrintCode(); });
    core::RegisterTool("tbLastPosition", tbLastPosition_MouseUp);
    core::RegisterTool("tbCloseWindows", tbCloseWindows_MouseUp);
    core::RegisterTool("tbTileVertical", tbTileVertical_MouseUp);
    core::RegisterTool("tbToolbox", [](int) { ToggleToolbox(); });
    core::RegisterTool("tbFindDefinition", [](int) { FindDefinition(); });
    core::RegisterTool("tbFindModifiers", [](int) { FindAssignments(); });
    core::RegisterTool("tbDebugWindow", [](int) { FindAll(); });
}

} // namespace commands
