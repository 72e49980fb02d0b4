#include "commands/comment.h"

#include "commands/linewalk.h"
#include "core/codemarkers.h"
#include "vbrt/format.h"

namespace commands {

std::string CommentBlock(std::string_view selection, std::string_view userName, vbrt::Date date) {
    const std::string_view first = selection.substr(0, selection.find(core::kCrLf));
    const size_t indent = LeadingBlanks(first);
    const std::string header =
        core::CommentHeader(vbrt::Format(date, "m/d/yy"), TrimBlanks(userName));

    std::string out;
    out.reserve(selection.size() + selection.size() / 8 + header.size() +
                core::kCommentFooter.size() + 64);
    out.append(indent, ' ').append(header).append(core::kCrLf);

    ForEachLine(selection, [&](std::string_view line, bool endsInCrLf) {
        const size_t lead = LeadingBlanks(line);
        std::string_view body = line.substr(lead);
        if (!endsInCrLf) {
            body = TrimTrailingBlanks(body);
        }
        out.append(indent, ' ').append(core::kCommentLinePrefix);
        if (lead > indent) {
            out.append(lead - indent, ' ');
        }
        out.append(body).append(core::kCrLf);
    });

    out.append(indent, ' ').append(core::kCommentFooter).append(core::kCrLf);
    return out;
}

} // namespace commands
