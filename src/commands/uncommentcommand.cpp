#include "commands/codetext.h"

#include "commands/roundtrip.h"
#include "commands/uncomment.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/events.h"

namespace commands {

bool StartUncomment() {
    return StartCopy();
}

void UncommentClipboardBlock() {
    std::string text = ClipboardTextOrEmpty();
    platform::events::DoEvents();
    if (text.empty()) {
        // One more copy; when it still finds nothing, say so. Either way nothing is changed.
        try {
            SendToEnvironment(core::Settings().gKeyCopy, true);
        } catch (...) {
        }
        platform::events::DoEvents();
        if (ClipboardTextOrEmpty().empty()) {
            platform::dialogs::MsgBox("No text selected to uncomment!",
                                      platform::dialogs::vbExclamation, "Nothing Selected");
        }
        return;
    }
    PasteBack(UncommentText(text));
}

} // namespace commands
