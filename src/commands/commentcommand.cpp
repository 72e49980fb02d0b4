/*
 * Implements the Comment command's two halves: a guarded copy, then the block built from the
 * copied text, stamped with the current time and user, and pasted back.
 */
#include "commands/codetext.h"

#include "commands/comment.h"
#include "commands/roundtrip.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "vbrt/date.h"

namespace commands {

bool StartComment() {
    CopyOptions options;
    options.guarded = true;
    return StartCopy(options);
}

void CommentClipboardBlock() {
    const std::optional<std::string> text =
        CopiedTextOrSay("No text selected.", platform::dialogs::vbCritical, "Comment Error");
    // Without copied text nothing is pasted.
    if (text) {
        PasteBack(CommentBlock(*text, core::Settings().gUserName, vbrt::Now()));
    }
}

} // namespace commands
