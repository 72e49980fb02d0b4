/*
 * Runs the start-up steps in order: clear the bookmarks, find the Windows folder, install a
 * missing settings file, enter the add-in in VB.INI and set the help file. A failed installation
 * ends the routine before VB.INI is touched.
 */
#include "core/startup.h"

#include "core/mainstate.h"
#include "core/settings.h"
#include "platform/fs.h"
#include "platform/profile.h"
#include "vbrt/runtime.h"

namespace core {

const char* AddInsSection() {
#ifdef MW16
    return "Add-Ins16";
#else
    return "Add-Ins32";
#endif
}

const char* ConnectorProgId() {
#ifdef MW16
    return "MW16.Connector";
#else
    return "MW32.Connector";
#endif
}

void Main() {
    modMain().gBookmarks.clear();
    GetWindowsDir();
    if (!platform::fs::FileExists(Settings().gWinDir + "\\mendwrit.ini")) {
        if (!InstallIniFile()) {
            return;
        }
    }
    std::string entry = platform::profile::GetPrivateProfileString(
        AddInsSection(), ConnectorProgId(), "NotFound", 255, "VB.INI");
    entry = entry.substr(0, entry.find('\0'));
    // The default text marks a missing key, so an existing entry such as "0" is not overwritten.
    if (entry == "NotFound") {
        platform::profile::WritePrivateProfileString(AddInsSection(), ConnectorProgId(), "1",
                                                     "VB.INI");
    }
    try {
        vbrt::App().HelpFile = vbrt::App().Path + "\\MendWrit.hlp";
    } catch (...) {
        // errors ignored
    }
}

} // namespace core
