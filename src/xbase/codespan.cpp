/*
 * Searches and edits single source lines while keeping out of string literals and comments.
 * CodeMask marks the characters that are code, FindIn looks for a match within the marked ones at
 * name boundaries, and the find and replace functions build on those two. CommentMark and
 * DoubleQuoteStrings walk the line with a quote state of their own. Each call handles one line by
 * itself, so no literal carries over to the next.
 */
#include "xbase/codespan.h"

#include "vbrt/strings.h"

#include <vector>

namespace xbase {
namespace {

// One flag a character: true where the line holds code.
std::vector<bool> CodeMask(std::string_view line, bool singleQuotes) {
    // Flags start as false, so quotes, literal contents and what follows a comment mark need no
    // further work. In a = "b" ' c only the first four characters and the blank after the literal
    // are set.
    std::vector<bool> code(line.size(), false);
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            // A doubled quote inside a literal closes it and opens it again at once; both
            // characters stay unmarked, so the result is the same. An unclosed literal runs to the
            // end of the line.
            if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '"' || (singleQuotes && c == '\'')) {
            quote = c;
            continue;
        }
        if (c == '\'') {
            break;
        }
        code[i] = true;
    }
    return code;
}

// The caller must make sure that find fits in the line at this position; there is no bounds check
// here.
bool SameAt(std::string_view line, std::size_t at, std::string_view find, bool anyCase) {
    for (std::size_t k = 0; k < find.size(); ++k) {
        const char a = line[at + k], b = find[k];
        if (anyCase ? vbrt::UCaseChar(a) != vbrt::UCaseChar(b) : a != b) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsNameChar(char c) {
    // Plain ASCII ranges, independent of the locale; an accented letter counts as a boundary.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

namespace {

// Returns the first match at or after from. A null code means that literals and comments are
// searched too.
std::size_t FindIn(std::string_view line, std::string_view find, bool anyCase, std::size_t from,
                   const std::vector<bool>* code) {
    // An empty find has to leave here, before front() and back() are used on it.
    if (find.empty() || find.size() > line.size()) {
        return std::string_view::npos;
    }
    const bool nameStart = IsNameChar(find.front()), nameEnd = IsNameChar(find.back());
    for (std::size_t at = from; at + find.size() <= line.size(); ++at) {
        bool inCode = true;
        // Each character of the match must be code, so a match can't reach into a literal.
        for (std::size_t k = 0; code != nullptr && k < find.size() && inCode; ++k) {
            inCode = (*code)[at + k];
        }
        if (!inCode || !SameAt(line, at, find, anyCase)) {
            continue;
        }
        const std::size_t end = at + find.size();
        // An end of find that is no name character needs no boundary. For "go" in "cargo go",
        // position 3 fails because of the "r" before it, and 6 is returned.
        if ((nameStart && at > 0 && IsNameChar(line[at - 1])) ||
            (nameEnd && end < line.size() && IsNameChar(line[end]))) {
            continue;
        }
        return at;
    }
    return std::string_view::npos;
}

} // namespace

std::size_t FindCode(std::string_view line, std::string_view find, bool anyCase, std::size_t from,
                     bool singleQuotes) {
    // The mask is built from the start of the line even when from is larger, because only then is
    // it known whether from lies inside a literal.
    const std::vector<bool> code = CodeMask(line, singleQuotes);
    return FindIn(line, find, anyCase, from, &code);
}

std::size_t FindWhole(std::string_view line, std::string_view find, bool anyCase) {
    return FindIn(line, find, anyCase, 0, nullptr);
}

bool HoldsCode(std::string_view line, std::string_view find, bool anyCase) {
    return FindCode(line, find, anyCase) != std::string_view::npos;
}

bool ReplaceFirstCode(std::string& line, std::string_view find, std::string_view repl,
                      bool anyCase) {
    const std::size_t at = FindCode(line, find, anyCase);
    if (at == std::string_view::npos) {
        return false;
    }
    line.replace(at, find.size(), repl);
    return true;
}

std::string ReplaceAllCode(const std::string& line, std::string_view find, std::string_view repl,
                           bool anyCase) {
    std::string out;
    std::size_t done = 0;
    // Searches the unchanged line and writes to a separate text, so a replacement that contains
    // find isn't replaced again: "a" to "aa" turns "a + a" into "aa + aa". An empty find gives no
    // match, so the loop can't stand still.
    for (std::size_t at = FindCode(line, find, anyCase); at != std::string_view::npos;
         at = FindCode(line, find, anyCase, at + find.size())) {
        out.append(line, done, at - done);
        out.append(repl);
        done = at + find.size();
    }
    out.append(line, done, std::string::npos);
    return out;
}

std::size_t CommentMark(std::string_view line) {
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
            // An apostrophe inside a double-quoted literal is passed over: in s = "it's" ' x the
            // result is 11, not 7.
            quote = c == quote ? 0 : quote;
        } else if (c == '"') {
            quote = c;
        } else if (c == '\'') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Copies the line and swaps only the quotes that delimit single-quoted strings: 'say "hi"' becomes
// "say ""hi""".
std::string DoubleQuoteStrings(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 2);
    char quote = 0;
    for (const char c : line) {
        if (quote == 0) {
            if (c == '\'') {
                quote = c;
                out += '"';
                continue;
            }
            if (c == '"') {
                quote = c;
            }
        } else if (c == quote) {
            quote = 0;
            if (c == '\'') {
                out += '"';
                continue;
            }
        } else if (quote == '\'' && c == '"') {
            // Writes one extra quote, and the common append below adds the character itself, which
            // makes the pair.
            out += '"';
        }
        out += c;
    }
    return out;
}

} // namespace xbase
