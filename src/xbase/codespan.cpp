/*
 * Searches and edits source lines while keeping out of string literals, comments and longer names.
 * CodeMask flags the characters that are code, and FindIn is the matcher behind the Find
 * functions: FindCode and FindAllCode hand it a mask, while FindWhole hands it none and so sees
 * the whole line. The replace functions build on the positions found. The quote, tab and split
 * helpers scan with a quote state of their own, and nothing is kept between calls.
 */
#include "xbase/codespan.h"

#include "vbrt/strings.h"

#include <vector>

namespace xbase {
namespace {

// One flag a character: true where the line holds code.
std::vector<bool> CodeMask(std::string_view line, bool singleQuotes) {
    // The quote marks themselves stay false, so a find that contains one never matches under a
    // mask. A doubled quote inside a literal closes it and opens it again at once, which gives the
    // same flags.
    std::vector<bool> code(line.size(), false);
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote != 0) {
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

// Reads find.size() characters from at without a check: the caller must make sure that they lie
// within line, as the loop bound in FindIn does.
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
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

namespace {

std::size_t FindIn(std::string_view line, std::string_view find, bool anyCase, std::size_t from,
                   const std::vector<bool>* code) {
    if (find.empty() || find.size() > line.size()) {
        return std::string_view::npos;
    }
    // A boundary is asked for only on a side where find itself has a name character: "IF(" is
    // refused inside "IIF(" because of the "I" before it, but anything may follow the "(".
    const bool nameStart = IsNameChar(find.front()), nameEnd = IsNameChar(find.back());
    for (std::size_t at = from; at + find.size() <= line.size(); ++at) {
        bool inCode = true;
        for (std::size_t k = 0; code != nullptr && k < find.size() && inCode; ++k) {
            inCode = (*code)[at + k];
        }
        if (!inCode || !SameAt(line, at, find, anyCase)) {
            continue;
        }
        const std::size_t end = at + find.size();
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

std::vector<std::size_t> FindAllCode(std::string_view line, std::string_view find, bool anyCase) {
    const std::vector<bool> code = CodeMask(line, false);
    std::vector<std::size_t> found;
    // Going on behind the whole match keeps the matches apart: "--" in "----" is found at 0 and 2.
    // An empty find gives npos at once, so nothing is collected.
    for (std::size_t at = FindIn(line, find, anyCase, 0, &code); at != std::string_view::npos;
         at = FindIn(line, find, anyCase, at + find.size(), &code)) {
        found.push_back(at);
    }
    return found;
}

std::string ReplaceAllCode(const std::string& line, std::string_view find, std::string_view repl,
                           bool anyCase) {
    std::string out;
    std::size_t done = 0;
    // The places come from the unchanged line, so repl is not searched again and may contain find:
    // "IF(" can become "IIF(" without a second match.
    for (const std::size_t at : FindAllCode(line, find, anyCase)) {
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
            quote = c == quote ? 0 : quote;
        } else if (c == '"') {
            quote = c;
        } else if (c == '\'') {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string DoubleQuoteStrings(std::string_view line) {
    // The text 'a"b' comes out as "a""b". An apostrophe outside a literal is taken for an opening
    // quote, so the line must not hold a comment mark yet.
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
            out += '"';
        }
        out += c;
    }
    return out;
}

std::string Trim(std::string_view text) {
    return std::string(vbrt::TrimWhite(text));
}

std::string RTrim(std::string_view text) {
    return std::string(vbrt::TrimWhiteEnd(text));
}

std::string TabsAsBlanks(std::string_view line) {
    std::string out(line);
    bool quoted = false;
    for (char& c : out) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\t' && !quoted) {
            c = ' ';
        }
    }
    return out;
}

std::vector<std::string> SplitCode(std::string_view line, char separator) {
    // An empty line gives one empty piece, never none. Blanks are kept: "a, f(b, c)" split at ","
    // gives "a" and " f(b, c)". A closing bracket without an opening one leaves the depth at 0.
    std::vector<std::string> pieces(1);
    int depth = 0;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // inside a literal
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == separator && depth == 0) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += c;
    }
    return pieces;
}

} // namespace xbase
