/*
 * Strips one comment mark from each line of a selection and leaves out marker lines, working line
 * by line so that line ends and indents survive.
 */
#include "commands/uncomment.h"

#include "core/basicline.h"
#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <array>

namespace commands {

namespace {

// Longer marks come first: if "'" were tried before "'* ", the line "'* a" would become "* a".
constexpr std::array<std::string_view, 4> kCommentMarks = {"'* ", "'*", "' ", "'"};

} // namespace

std::string UncommentText(std::string_view selection) {
    const core::BasicText text = core::ReadBasicText(selection);
    std::string out;
    out.reserve(selection.size());
    std::string line;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const std::string_view raw = text.lines[i].text;
        // The comment block's header and footer and the change markers go.
        if (core::IsAnyMarkerLine(text.readings[i])) {
            continue;
        }
        line.assign(raw);
        const std::string_view body = raw.substr(core::CountLeadingBlanks(raw));
        for (std::string_view mark : kCommentMarks) {
            if (body.starts_with(mark)) {
                // Blanks hold no quote, so the first match in the whole line is the mark just
                // found.
                core::ReplaceFirst(line, mark, "");
                break;
            }
        }
        out.append(line).append(text.lines[i].end);
    }
    return out;
}

} // namespace commands
