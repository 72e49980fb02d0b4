#include "maintenance/changemarkers.h"

#include "commands/linewalk.h"
#include "core/codemarkers.h"
#include "vbrt/format.h"
#include "vbrt/strings.h"

namespace maintenance {

namespace {

using core::ChangeKind;
using core::kCrLf;

bool HasText(std::string_view line, std::string_view phrase) {
    return vbrt::UCase(line).find(vbrt::UCase(phrase)) != std::string::npos;
}

// A marker line of the add-in: a comment beginning with "'*" that holds the phrase. Code and
// strings that mention a phrase are no marker.
bool IsMarkerLine(std::string_view line, std::string_view phrase) {
    const size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line.substr(first).starts_with("'*") &&
           HasText(line, phrase);
}

struct Marker {
    std::string header;
    std::string end;
};

Marker MakeMarker(ChangeKind kind, std::string_view userName, vbrt::Date date) {
    const std::string user = vbrt::Trim(userName);
    const std::string when = MarkerDate(date);
    return {core::ChangeMarkerHeader(kind, user, when), core::ChangeMarkerEnd(kind, user, when)};
}

bool EndsWithCrLf(std::string_view text) {
    return text.size() >= 2 && text.substr(text.size() - 2) == kCrLf;
}

} // namespace

std::string MarkerDate(vbrt::Date date) {
    return vbrt::Format(date, "mm/dd/yyyy");
}

std::string AddedBlock(std::string_view userName, vbrt::Date date) {
    const Marker m = MakeMarker(ChangeKind::Added, userName, date);
    std::string s;
    s.append(m.header).append(kCrLf).append(kCrLf).append(kCrLf);
    s.append(m.end).append(kCrLf);
    return s;
}

std::string ChangedBlock(std::string_view selection, std::string_view userName, vbrt::Date date) {
    const Marker m = MakeMarker(ChangeKind::Changed, userName, date);
    std::string s;
    s.reserve(selection.size() + m.header.size() + m.end.size() + 12);
    s.append(kCrLf).append(m.header).append(kCrLf).append(selection);
    if (!EndsWithCrLf(selection)) {
        s.append(kCrLf); // the end line never trails code, which its removal would take along
    }
    s.append(m.end).append(kCrLf).append(kCrLf);
    return s;
}

std::string DeletedBlock(std::string_view selection, std::string_view userName, vbrt::Date date) {
    const Marker m = MakeMarker(ChangeKind::Deleted, userName, date);
    std::string s;
    s.reserve(selection.size() + selection.size() / 8 + m.header.size() + m.end.size() + 8);
    s.append(m.header).append(kCrLf);
    commands::ForEachLine(selection, [&s](std::string_view line, bool) {
        s.append(core::kMarkerPrefix).append(line).append(kCrLf);
    });
    s.append(m.end).append(kCrLf);
    return s;
}

std::string RemoveChangeMarkers(std::string_view selection) {
    std::string out;
    out.reserve(selection.size() + 2);
    bool inDeleted = false;
    commands::ForEachLine(selection, [&](std::string_view line, bool) {
        if (!inDeleted && IsMarkerLine(line, core::kPhraseBlockDeletedBy)) {
            inDeleted = true;
        }
        if (inDeleted) {
            if (IsMarkerLine(line, core::kPhraseEndOfBlockDeleted)) {
                inDeleted = false;
            }
            return;
        }
        for (std::string_view phrase : {core::kPhraseBlockChangedBy, core::kPhraseEndOfBlockChanged,
                                        core::kPhraseEndOfBlockAdded, core::kPhraseBlockAddedBy}) {
            if (IsMarkerLine(line, phrase)) {
                return;
            }
        }
        out.append(line).append(kCrLf);
    });
    return out;
}

std::string DeleteComments(std::string_view selection, CommentScope scope) {
    const std::string_view mark = scope == CommentScope::All ? "'" : "'*";
    std::string out;
    out.reserve(selection.size());
    size_t start = 0;
    while (start < selection.size()) {
        const size_t crlf = selection.find(kCrLf, start);
        const size_t end = crlf == std::string_view::npos ? selection.size() : crlf + 2;
        const std::string_view segment = selection.substr(start, end - start);
        start = end;
        if (segment == kCrLf) {
            out.append(segment);
            continue;
        }
        const std::string trimmed = vbrt::Trim(segment);
        // A comment block's header goes with the block; code that mentions it stays.
        if (trimmed.starts_with(mark) ||
            (trimmed.starts_with("'") && HasText(segment, core::kPhraseCommentedOn))) {
            continue;
        }
        out.append(segment);
    }
    return out;
}

} // namespace maintenance
