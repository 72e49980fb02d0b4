#include "commands/uncomment.h"

#include "commands/linewalk.h"
#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <array>

namespace commands {

namespace {

constexpr std::array<std::string_view, 4> kCommentMarks = {"'* ", "'*", "' ", "'"};

// With its comment mark off, the line begins with a marker phrase.
bool IsMarkerLine(std::string_view line) {
    const std::string_view rest = line.substr(core::CountLeadingBlanks(line));
    for (std::string_view phrase : core::kMarkerLineStarts) {
        if (rest.size() >= phrase.size() &&
            vbrt::InStr(rest.substr(0, phrase.size()), phrase, vbrt::Compare::Text) == 1) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string UncommentText(std::string_view selection) {
    std::string out;
    out.reserve(selection.size());
    std::string line;
    ForEachLine(selection, [&](std::string_view raw, bool endsInCrLf) {
        line.assign(raw);
        const std::string_view body = raw.substr(core::CountLeadingBlanks(raw));
        for (std::string_view mark : kCommentMarks) {
            if (body.starts_with(mark)) {
                core::ReplaceFirst(line, mark, "");
                if (IsMarkerLine(line)) {
                    return;
                }
                break;
            }
        }
        out.append(line);
        if (endsInCrLf) {
            out.append(core::kCrLf);
        }
    });
    return out;
}

} // namespace commands
