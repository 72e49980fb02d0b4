#include "editor/selectiontext.h"

#include "core/basicline.h"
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
    bool continued = false;
    for (size_t i = 1; i <= count; ++i) {
        std::string line = core::GetLine(text, 0, i);
        const core::BasicLine read = core::ReadBasicLine(line, continued);
        continued = read.continues;
        if (read.label.empty() && read.IsComment()) {
            // The comment mark goes, "'" or "Rem"; what follows it stays as written.
            const size_t mark = static_cast<size_t>(read.comment.data() - read.text.data());
            line.erase(mark, read.comment.size() - read.CommentText().size());
        }
        out.append(vbrt::RTrim(line)).append("\r\n");
    }
    return out;
}

} // namespace editor
