/*
 * Re-indents selected code in two calls: one copies it, a later one indents the clipboard text and
 * pastes it back.
 */
#include "commands/codetext.h"

#include "commands/indent.h"
#include "commands/roundtrip.h"
#include "core/settings.h"
#include "platform/dialogs.h"

namespace commands {

bool StartIndent() {
    CopyOptions options;
    // Copies only if the active project can be refreshed.
    options.guarded = true;
    return StartCopy(options);
}

void IndentClipboardCode() {
    const std::optional<std::string> text = CopiedTextOrSay(
        "No text selected to indent!", platform::dialogs::vbExclamation, "Nothing Selected");
    if (text) {
        PasteBack(IndentCode(*text, core::Settings().gTabSize));
    }
}

} // namespace commands
