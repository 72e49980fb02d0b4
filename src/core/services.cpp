/*
 * Assigns callbacks in the shared state of two lower libraries, so they can reach the dialogs and
 * the event loop without depending on them. Call it before those libraries have something to
 * report: until then the settings store drops its messages.
 */
#include "core/services.h"

#include "core/settings.h"
#include "core/stringlib.h"
#include "core/systemerror.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "vbrt/runtime.h"

namespace core {

void ConnectServices() {
    // A directory that is already set is kept.
    if (vbrt::App().Path.empty()) {
        vbrt::App().Path = platform::fs::ProgramDir();
    }

    SettingsState& settings = Settings();
    settings.showMessage = [](const std::string& text, int flags, const std::string& title) {
        platform::dialogs::MsgBox(text, flags, title);
    };
    settings.yield = [] { platform::events::DoEvents(); };

    StringLibState& strings = StringLib();
    strings.systemError = [](int number, const std::string& description,
                             const std::string& procName) {
        ShowSystemError(number, description, procName);
    };
    // This callback carries no flags, so the critical style is supplied here.
    strings.criticalMessage = [](const std::string& text, const std::string& title) {
        platform::dialogs::MsgBox(text, platform::dialogs::vbCritical, title);
    };
    strings.yield = [] { platform::events::DoEvents(); };
}

} // namespace core
