#include "core/helpcontents.h"

#include "platform/dialogs.h"
#include "platform/help.h"
#include "vbrt/runtime.h"

namespace core {

std::string HelpFilePath() {
    return vbrt::App().Path + "\\MendWrit.hlp";
}

void ShowHelpContents() {
    // A common dialog of its own: reaching the help never loads or shows the tool bar.
    platform::dialogs::CommonDialog dialog;
    dialog.HelpCommand = platform::help::HELP_CONTENTS;
    dialog.HelpFile = HelpFilePath();
    dialog.Action(platform::dialogs::CommonDialog::kHelp);
}

} // namespace core
