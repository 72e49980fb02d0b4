/*
 * Writes change blocks around selected code and takes such blocks, or comment lines in general,
 * out again. The writers get a matching header and end line from one helper and join them to the
 * selection with CR LF. The removers read the whole selection first, then walk the raw lines and
 * their parsed readings side by side under one index and copy what stays. Decisions rest on the
 * readings, so a marker phrase inside a string or behind code doesn't count.
 */
#include "maintenance/changemarkers.h"

#include "core/basicline.h"
#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/format.h"
#include "vbrt/strings.h"

#include <algorithm>

namespace maintenance {

namespace {

using core::ChangeKind;
using core::kCrLf;

using core::IsMarkerLine;

struct Marker {
    std::string header;
    std::string end;
};

// The name is trimmed and the date formatted once, so both lines of a block carry the same text.
Marker MakeMarker(ChangeKind kind, std::string_view userName, vbrt::Date date) {
    const std::string user = vbrt::Trim(userName);
    const std::string when = MarkerDate(date);
    return {core::ChangeMarkerHeader(kind, user, when), core::ChangeMarkerEnd(kind, user, when)};
}

bool EndsWithCrLf(std::string_view text) {
    // The length test must come first: with one character, size() - 2 would wrap round and substr
    // would throw.
    return text.size() >= 2 && text.substr(text.size() - 2) == kCrLf;
}

} // namespace

std::string MarkerDate(vbrt::Date date) {
    // The slashes stand for the system's separator, and the padded parts give ten characters, the
    // length the change report reads back from a header.
    return vbrt::Format(date, "mm/dd/yyyy");
}

std::string AddedBlock(std::string_view userName, vbrt::Date date) {
    const Marker m = MakeMarker(ChangeKind::Added, userName, date);
    std::string s;
    // The first CR LF ends the header; the other two are the empty lines.
    s.append(m.header).append(kCrLf).append(kCrLf).append(kCrLf);
    s.append(m.end).append(kCrLf);
    return s;
}

std::string ChangedBlock(std::string_view selection, std::string_view userName, vbrt::Date date) {
    const Marker m = MakeMarker(ChangeKind::Changed, userName, date);
    std::string s;
    // At most five line ends are added, ten characters, so the reserved 12 are enough.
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
    // Each line gets a fresh CR LF, so lone LF ends are converted and a last line without an end
    // gains one.
    core::ForEachLine(selection, [&s](std::string_view line, bool) {
        s.append(core::kMarkerPrefix).append(line).append(kCrLf);
    });
    s.append(m.end).append(kCrLf);
    return s;
}

std::string RemoveChangeMarkers(std::string_view selection) {
    const core::BasicText bt = core::ReadBasicText(selection);
    std::string out;
    // Two spare characters for the CR LF that an unfinished last line gains.
    out.reserve(selection.size() + 2);
    bool inDeleted = false;
    for (size_t i = 0; i < bt.lines.size(); ++i) {
        const core::BasicLine& l = bt.readings[i];
        if (!inDeleted && IsMarkerLine(l, core::kPhraseBlockDeletedBy)) {
            inDeleted = true;
        }
        // This runs in the same pass that recognised the header, so the header is dropped too.
        if (inDeleted) {
            // A Deleted block holds comment lines only: a code line ends it.
            if (!l.code.empty() || !l.label.empty()) {
                // The code line falls through to the check below and is kept. Without this, a
                // block that lost its end line would swallow the rest of the selection.
                inDeleted = false;
            } else {
                if (IsMarkerLine(l, core::kPhraseEndOfBlockDeleted)) {
                    inDeleted = false;
                }
                // The end line is dropped here as well, after the state is reset, so a comment
                // right behind it stays.
                continue;
            }
        }
        bool marker = false;
        // The end of a Deleted block is listed for a selection that starts inside one: the stray
        // end line goes, while the commented lines before it stay.
        for (std::string_view phrase : {core::kPhraseBlockChangedBy, core::kPhraseEndOfBlockChanged,
                                        core::kPhraseEndOfBlockAdded, core::kPhraseBlockAddedBy,
                                        core::kPhraseEndOfBlockDeleted}) {
            marker = marker || IsMarkerLine(l, phrase);
        }
        if (!marker) {
            out.append(bt.lines[i].text).append(kCrLf);
        }
    }
    return out;
}

std::string DeleteComments(std::string_view selection, CommentScope scope) {
    const std::string_view mark = scope == CommentScope::All ? "'" : "'*";
    const core::BasicText bt = core::ReadBasicText(selection);
    std::string out;
    out.reserve(selection.size());
    for (size_t i = 0; i < bt.lines.size(); ++i) {
        const core::BasicLine& l = bt.readings[i];
        const std::string_view text = bt.lines[i].text;
        // A comment line without a label, its mark after blanks only: "Rem" lines count as
        // code, and so do comments behind a tab, which is not a blank.
        const size_t first = text.find_first_not_of(' ');
        const bool comment = l.IsComment() && l.label.empty() && first != std::string_view::npos &&
                             text[first] == '\'';
        // The phrase checks matter only for the narrower scope: "' * Commented on 3/7/97" has a
        // blank before its star and would slip past the "'*" test. In the All scope the mark alone
        // already matches.
        const bool drop =
            comment &&
            (text.substr(first).starts_with(mark) ||
             core::IsCommentStartingWith(l, core::kPhraseCommentedOn, core::LetterCase::Ignore) ||
             core::IsCommentStartingWith(l, "** Commented on", core::LetterCase::Ignore));
        if (!drop) {
            // Unlike RemoveChangeMarkers, each line keeps its own end, be it CR LF, LF or none.
            out.append(text).append(bt.lines[i].end);
        }
    }
    return out;
}

} // namespace maintenance
