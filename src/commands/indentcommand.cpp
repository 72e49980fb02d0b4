#include "commands/codetext.h"

#include "commands/indent.h"
#include "commands/roundtrip.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"

namespace commands {

bool StartIndent() {
    try {
        CopyOptions options;
        options.guarded = true;
        return CopySelection(options).has_value();
    } catch (...) {
        return false; // ends without a message
    }
}

void IndentClipboardCode() {
    std::string text;
    try {
        text = platform::clipboard::GetText();
    } catch (...) {
    }
    if (text.empty()) {
        platform::dialogs::MsgBox("No text selected to indent!", platform::dialogs::vbExclamation,
                                  "Nothing Selected");
        return;
    }
    PasteOptions paste;
    paste.wait = false;
    paste.onError = OnError::PassOver;
    PasteText(IndentCode(text, core::Settings().gTabSize), paste);
}

} // namespace commands
