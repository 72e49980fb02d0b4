#pragma once

// The comment texts that the add-in writes into code and reads back: the comment block of
// the Comment command and the Added, Changed and Deleted change markers. Every line of both
// begins, after its indentation, with "'*".

#include "core/basicline.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view kCrLf = "\r\n";

// Comment block: header, one prefixed line per selected line, footer.
inline constexpr std::string_view kCommentHeaderStart = "'** Commented on ";
inline constexpr std::string_view kCommentHeaderBy = " by ";
inline constexpr std::string_view kCommentHeaderEnd = " **";
inline constexpr std::string_view kCommentLinePrefix = "'* ";
inline constexpr std::string_view kCommentFooter = "'** End of Block Commented **";

// The header line without indent and CR LF; date as "m/d/yy", user trimmed.
inline std::string CommentHeader(std::string_view date, std::string_view user) {
    std::string s;
    s.reserve(kCommentHeaderStart.size() + date.size() + kCommentHeaderBy.size() + user.size() +
              kCommentHeaderEnd.size());
    s.append(kCommentHeaderStart).append(date).append(kCommentHeaderBy).append(user);
    s.append(kCommentHeaderEnd);
    return s;
}

// Change markers.
enum class ChangeKind { Added, Changed, Deleted };

inline constexpr std::string_view ChangeKindName(ChangeKind kind) {
    switch (kind) {
    case ChangeKind::Added:
        return "Added";
    case ChangeKind::Changed:
        return "Changed";
    case ChangeKind::Deleted:
        return "Deleted";
    }
    return "";
}

inline constexpr std::string_view kMarkerPrefix = "'* ";
inline constexpr std::string_view kMarkerBlock = "Block ";
inline constexpr std::string_view kMarkerEndOfBlock = "End of Block ";
inline constexpr std::string_view kMarkerBy = " by ";
inline constexpr std::string_view kMarkerOn = " on ";

// "'* Block Added by ": the start of a header line, as the change report looks for it.
inline std::string ChangeMarkerHeaderStart(ChangeKind kind) {
    std::string s(kMarkerPrefix);
    s.append(kMarkerBlock).append(ChangeKindName(kind)).append(kMarkerBy);
    return s;
}

// "'* End of Block Added by ": the start of an end line.
inline std::string ChangeMarkerEndStart(ChangeKind kind) {
    std::string s(kMarkerPrefix);
    s.append(kMarkerEndOfBlock).append(ChangeKindName(kind)).append(kMarkerBy);
    return s;
}

// "'* Block Added by " + user + " on " + date (date as "mm/dd/yyyy", user trimmed).
inline std::string ChangeMarkerHeader(ChangeKind kind, std::string_view user,
                                      std::string_view date) {
    std::string s = ChangeMarkerHeaderStart(kind);
    s.append(user).append(kMarkerOn).append(date);
    return s;
}

// "'* End of Block Added by " + user + " on " + date.
inline std::string ChangeMarkerEnd(ChangeKind kind, std::string_view user, std::string_view date) {
    std::string s = ChangeMarkerEndStart(kind);
    s.append(user).append(kMarkerOn).append(date);
    return s;
}

// The phrases by which marker lines are recognised.
inline constexpr std::string_view kPhraseBlockChangedBy = "Block Changed by";
inline constexpr std::string_view kPhraseBlockAddedBy = "Block Added by";
inline constexpr std::string_view kPhraseBlockDeletedBy = "Block Deleted by";
inline constexpr std::string_view kPhraseEndOfBlock = "End of Block";
inline constexpr std::string_view kPhraseEndOfBlockChanged = "End of Block Changed";
inline constexpr std::string_view kPhraseEndOfBlockAdded = "End of Block Added";
inline constexpr std::string_view kPhraseEndOfBlockDeleted = "End of Block Deleted";
// What is left of the comment block's header and footer once "'*" is taken off.
inline constexpr std::string_view kPhraseCommentedOn = "* Commented on";
inline constexpr std::string_view kPhraseCommentEnd = "* End of Block";

// A comment line whose text after "'*" begins with one of these (after blanks, in any letter
// case) is a marker line.
inline constexpr std::array<std::string_view, 6> kMarkerLineStarts = {
    kPhraseBlockChangedBy, kPhraseBlockAddedBy, kPhraseBlockDeletedBy,
    kPhraseEndOfBlock,     kPhraseCommentedOn,  kPhraseCommentEnd};

// What follows the "*" of a marker line, blanks before and after the "*" passed over: the text
// of a comment line without a label whose comment text begins with "*"; nullopt for any other.
inline std::optional<std::string_view> MarkerText(const BasicLine& line) {
    if (!line.IsComment() || !line.label.empty()) {
        return std::nullopt;
    }
    std::string_view t = line.CommentText();
    auto skipBlanks = [&t] {
        while (!t.empty() && t.front() == ' ') {
            t.remove_prefix(1);
        }
    };
    skipBlanks();
    if (t.empty() || t.front() != '*') {
        return std::nullopt;
    }
    t.remove_prefix(1);
    skipBlanks();
    return t;
}

// Whether a marker text begins with the phrase, letter case ignored.
inline bool MarkerTextBegins(std::string_view t, std::string_view phrase) {
    if (t.size() < phrase.size()) {
        return false;
    }
    for (size_t i = 0; i < phrase.size(); ++i) {
        auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
        if (up(t[i]) != up(phrase[i])) {
            return false;
        }
    }
    return true;
}

// A marker line: a comment line without a label whose text after its mark is "*" and then
// the phrase, blanks allowed around the "*", letter case ignored. A code line never is one.
inline bool IsMarkerLine(const BasicLine& line, std::string_view phrase) {
    const std::optional<std::string_view> t = MarkerText(line);
    return t && MarkerTextBegins(*t, phrase);
}

// A marker line of any of kMarkerLineStarts.
inline bool IsAnyMarkerLine(const BasicLine& line) {
    const std::optional<std::string_view> t = MarkerText(line);
    if (!t) {
        return false;
    }
    for (std::string_view phrase : kMarkerLineStarts) {
        if (MarkerTextBegins(*t, phrase)) {
            return true;
        }
    }
    return false;
}

} // namespace core
