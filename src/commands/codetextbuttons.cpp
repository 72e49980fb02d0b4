/*
 * Connects the four tool-bar buttons to their commands. Comment, Uncomment and Indent transform
 * the clipboard only after their copy step has returned true; otherwise they would work on
 * whatever text it held before.
 */
#include "commands/codetext.h"

#include "core/toolregistry.h"
#include "platform/clipboard.h"

namespace commands {

void tbComment_Click() {
    if (StartComment()) {
        CommentClipboardBlock();
    }
}

void tbUncomment_Click() {
    if (StartUncomment()) {
        UncommentClipboardBlock();
    }
}

void tbIndent_MouseUp(int button) {
    if (button == core::kLeftButton) {
        if (StartIndent()) {
            IndentClipboardCode();
        }
    } else {
        // Any button other than the left opens another tool instead of indenting.
        core::RunTool("frmBookMark");
    }
}

void tbConcatenate_MouseUp(int button) {
    if (button == core::kLeftButton) {
        ConcatenateToClipboard();
    } else {
        try {
            platform::clipboard::SetText("");
        } catch (...) {
        }
    }
}

void RegisterCodeTextTools() {
    // The mouse button is dropped here, so any button runs the command.
    core::RegisterTool("tbComment", [](int) { tbComment_Click(); });
    core::RegisterTool("tbUncomment", [](int) { tbUncomment_Click(); });
    core::RegisterTool("tbIndent", tbIndent_MouseUp);
    core::RegisterTool("tbConcatenate", tbConcatenate_MouseUp);
}

} // namespace commands
