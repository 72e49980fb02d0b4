#include "commands/uncomment.h"

#include "commands/linewalk.h"
#include "core/codemarkers.h"

#include <array>

namespace commands {

namespace {

constexpr std::array<std::string_view, 4> kCommentMarks = {"'* ", "'*", "' ", "'"};

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(s[i]);
        unsigned char b = static_cast<unsigned char>(prefix[i]);
        if (a >= 'A' && a <= 'Z') {
            a = static_cast<unsigned char>(a + 32);
        }
        if (b >= 'A' && b <= 'Z') {
            b = static_cast<unsigned char>(b + 32);
        }
        if (a != b) {
            return false;
        }
    }
    return true;
}

// A line that, with its mark off, begins with a marker phrase.
bool IsMarkerLine(std::string_view rest) {
    rest.remove_prefix(LeadingBlanks(rest));
    for (std::string_view phrase : core::kMarkerLineStarts) {
        if (StartsWithNoCase(rest, phrase)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string UncommentText(std::string_view selection) {
    std::string out;
    out.reserve(selection.size());
    ForEachLine(selection, [&](std::string_view line, bool endsInCrLf) {
        const size_t lead = LeadingBlanks(line);
        const std::string_view body = line.substr(lead);
        for (std::string_view mark : kCommentMarks) {
            if (body.starts_with(mark)) {
                const std::string_view rest = body.substr(mark.size());
                if (IsMarkerLine(rest)) {
                    return;
                }
                out.append(line.substr(0, lead)).append(rest);
                if (endsInCrLf) {
                    out.append(core::kCrLf);
                }
                return;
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
