#include "commands/codetext.h"

#include "commands/comment.h"
#include "commands/roundtrip.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "vbrt/date.h"

namespace commands {

bool StartComment() {
    try {
        CopyOptions options;
        options.guarded = true;
        return CopySelection(options).has_value();
    } catch (...) {
        return false; // ends without a message
    }
}

void CommentClipboardBlock() {
    std::string text;
    try {
        text = platform::clipboard::GetText();
    } catch (...) {
    }
    if (text.empty()) {
        platform::dialogs::MsgBox("No text selected.", platform::dialogs::vbCritical,
                                  "Comment Error");
        return;
    }
    const std::string block = CommentBlock(text, core::Settings().gUserName, vbrt::Now());
    PasteOptions paste;
    paste.wait = false;
    paste.onError = OnError::PassOver;
    PasteText(block, paste);
}

} // namespace commands
