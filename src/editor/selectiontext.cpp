/*
 * Comments and uncomments a block line by line, counting lines from 1 and ending each with CR LF,
 * even the last one.
 */
#include "editor/selectiontext.h"

#include "core/stringlib.h"
#include "vbrt/strings.h"

namespace editor {

std::string CommentEditorText(std::string_view text) {
    std::string out;
    const size_t count = core::LineCount(text, 0);
    for (size_t i = 1; i <= count; ++i) {
        const std::string line = core::GetLine(text, 0, i);
        // The apostrophe goes after the indentation: "    a = 1  " becomes four spaces and "'a =
        // 1".
        out.append(core::CountLeadingBlanks(line), ' ');
        out.append("'").append(vbrt::Trim(line)).append("\r\n");
    }
    return out;
}

std::string UncommentEditorText(std::string_view text) {
    std::string out;
    const size_t count = core::LineCount(text, 0);
    for (size_t i = 1; i <= count; ++i) {
        std::string line = core::GetLine(text, 0, i);
        // Only blanks stand before this apostrophe, so the first one found is the comment mark; "
        // ''x" becomes "  'x".
        if (vbrt::LTrim(line).starts_with('\'')) {
            core::ReplaceFirst(line, "'", "");
        }
        out.append(vbrt::RTrim(line)).append("\r\n");
    }
    return out;
}

} // namespace editor
