#include "commands/uncomment.h"

#include "core/basicline.h"
#include "core/codemarkers.h"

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
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const core::PhysicalLine line = text.lines[i];
        // The comment block's header and footer and the change markers go.
        if (core::IsAnyMarkerLine(text.readings[i])) {
            continue;
        }
        // The first mark the line begins with after its blanks: its first occurrence.
        const size_t blanks = line.text.find_first_not_of(' ');
        const std::string_view body =
            line.text.substr(blanks == std::string_view::npos ? line.text.size() : blanks);
        std::string_view kept = body;
        for (std::string_view mark : kCommentMarks) {
            if (body.starts_with(mark)) {
                kept.remove_prefix(mark.size());
                break;
            }
        }
        out.append(line.text.substr(0, line.text.size() - body.size()))
            .append(kept)
            .append(line.end);
    }
    return out;
}

} // namespace commands
