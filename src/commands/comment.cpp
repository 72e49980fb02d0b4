/*
 * Builds the commented form of a selection in one pass, taking the indent from the first line and
 * using it for the header, every line and the footer.
 */
#include "commands/comment.h"

#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/format.h"
#include "vbrt/strings.h"

namespace commands {

std::string CommentBlock(std::string_view selection, std::string_view userName, vbrt::Date date) {
    const size_t indent =
        core::CountLeadingBlanks(selection.substr(0, selection.find(core::kCrLf)));
    const std::string header =
        core::CommentHeader(vbrt::Format(date, "m/d/yy"), vbrt::Trim(userName));

    std::string out;
    out.reserve(selection.size() + selection.size() / 8 + header.size() +
                core::kCommentFooter.size() + 64);
    out.append(indent, ' ').append(header).append(core::kCrLf);

    core::ForEachLine(selection, [&](std::string_view line, bool endsInCrLf) {
        const size_t lead = core::CountLeadingBlanks(line);
        out.append(indent, ' ').append(core::kCommentLinePrefix);
        if (lead > indent) {
            // With an indent of 4, a line with 8 blanks keeps 4 behind the mark.
            out.append(lead - indent, ' ');
        }
        if (endsInCrLf) {
            out.append(line.substr(lead));
        } else {
            // Only a last line without CR LF loses its trailing blanks; the line end added below
            // then follows the text directly.
            out.append(vbrt::RTrim(line.substr(lead)));
        }
        out.append(core::kCrLf);
    });

    out.append(indent, ' ').append(core::kCommentFooter).append(core::kCrLf);
    return out;
}

} // namespace commands
