#include "commands/codetext.h"

#include "commands/roundtrip.h"
#include "commands/uncomment.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"

namespace commands {

namespace {

std::string ReadClipboard() {
    try {
        return platform::clipboard::GetText();
    } catch (...) {
        return {};
    }
}

} // namespace

bool StartUncomment() {
    try {
        return CopySelection().has_value();
    } catch (...) {
        return false; // ends without a message
    }
}

void UncommentClipboardBlock() {
    std::string text = ReadClipboard();
    platform::events::DoEvents();
    if (text.empty()) {
        // One more copy; when it still finds nothing, say so. Either way nothing is changed.
        try {
            SendToEnvironment(core::Settings().gKeyCopy, true);
        } catch (...) {
        }
        platform::events::DoEvents();
        if (ReadClipboard().empty()) {
            platform::dialogs::MsgBox("No text selected to uncomment!",
                                      platform::dialogs::vbExclamation, "Nothing Selected");
        }
        return;
    }
    PasteOptions paste;
    paste.wait = false;
    paste.onError = OnError::PassOver;
    PasteText(UncommentText(text), paste);
}

} // namespace commands
