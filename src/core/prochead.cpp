/*
 * Reads one line from left to right with a position that the helpers move forward: SkipBlanks
 * passes blanks and Word takes the next word. ReadProcHead goes through scope words, kind, name,
 * parameters and type, and gives up with an empty result as soon as a part up to the name does not
 * fit. IsProcEnd reads End lines the same way. Both work on a single line and keep no state.
 */
#include "core/prochead.h"

#include <cctype>

namespace core {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsNameChar(char c) {
    // The cast matters where char is signed: isalnum is undefined for negative values other than
    // EOF.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
           static_cast<unsigned char>(c) >= 0xC0;
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

void SkipBlanks(std::string_view s, std::size_t& at) {
    while (at < s.size() && IsBlank(s[at])) {
        ++at;
    }
}

std::string_view Word(std::string_view s, std::size_t& at) {
    const std::size_t start = at;
    while (at < s.size() && IsNameChar(s[at])) {
        ++at;
    }
    return s.substr(start, at - start);
}

} // namespace

ProcHead ReadProcHead(std::string_view line) {
    ProcHead head;
    std::size_t at = 0;
    SkipBlanks(line, at);
    // A blank line, a comment or a line that starts with a digit ends here.
    if (at >= line.size() || std::isalpha(static_cast<unsigned char>(line[at])) == 0) {
        return head;
    }
    std::string_view word = Word(line, at);
    // Up to three scope words, as in Public Static Sub; each needs a blank after it to count.
    for (int scopes = 0; scopes < 3; ++scopes) {
        if (!(SameWord(word, "Private") || SameWord(word, "Public") || SameWord(word, "Friend") ||
              SameWord(word, "Static")) ||
            at >= line.size() || !IsBlank(line[at])) {
            break;
        }
        SkipBlanks(line, at);
        word = Word(line, at);
    }
    std::string kind;
    if (SameWord(word, "Sub")) {
        kind = "Sub";
    } else if (SameWord(word, "Function")) {
        kind = "Function";
    } else if (SameWord(word, "Property")) {
        kind = "Property";
    } else {
        return head;
    }
    if (at >= line.size() || !IsBlank(line[at])) {
        return head;
    }
    SkipBlanks(line, at);
    if (kind == "Property") {
        const std::string_view access = Word(line, at);
        if (!(SameWord(access, "Get") || SameWord(access, "Let") || SameWord(access, "Set")) ||
            at >= line.size() || !IsBlank(line[at])) {
            return head;
        }
        SkipBlanks(line, at);
    }
    if (at >= line.size() || std::isalpha(static_cast<unsigned char>(line[at])) == 0) {
        return head;
    }
    const std::string_view name = Word(line, at);
    SkipBlanks(line, at);
    // After the name only the parameters, a comment, an underscore or the line's end may follow.
    if (at < line.size() && line[at] != '(' && line[at] != '\'' && line[at] != '_') {
        return head;
    }
    // Set only past the last check, so every earlier return gives found as false.
    head.found = true;
    head.kind = kind;
    head.name = std::string(name);
    if (at < line.size() && line[at] == '(') {
        int depth = 0;
        const std::size_t open = at;
        // Nested parentheses are counted and strings skipped, so in (a() As Long, b As String) the
        // depth goes 1, 2, 1, 0 and only the last one closes the list. A string without its
        // closing quote runs to the end of the line.
        for (; at < line.size(); ++at) {
            if (line[at] == '"') {
                const std::size_t close = line.find('"', at + 1);
                at = close == std::string_view::npos ? line.size() - 1 : close;
            } else if (line[at] == '(') {
                ++depth;
            } else if (line[at] == ')' && --depth == 0) {
                break;
            }
        }
        // Without a closing parenthesis the rest of the line is taken.
        head.params =
            std::string(line.substr(open + 1, (at < line.size() ? at : line.size()) - open - 1));
        if (at < line.size()) {
            ++at;
        }
        SkipBlanks(line, at);
        std::size_t w = at;
        if (SameWord(Word(line, w), "As")) {
            SkipBlanks(line, w);
            std::size_t end = w;
            // Takes all up to a comment and then cuts the blanks: As Long ' note gives Long.
            while (end < line.size() && line[end] != '\'') {
                ++end;
            }
            while (end > w && IsBlank(line[end - 1])) {
                --end;
            }
            head.asType = std::string(line.substr(w, end - w));
        }
    }
    return head;
}

bool IsProcEnd(std::string_view line) {
    std::size_t at = 0;
    SkipBlanks(line, at);
    if (!SameWord(Word(line, at), "End") || at >= line.size() || !IsBlank(line[at])) {
        return false;
    }
    SkipBlanks(line, at);
    const std::string_view kind = Word(line, at);
    if (!(SameWord(kind, "Sub") || SameWord(kind, "Function") || SameWord(kind, "Property"))) {
        return false;
    }
    SkipBlanks(line, at);
    // A comment or a colon may follow; any other text means it is no End line.
    return at >= line.size() || line[at] == '\'' || line[at] == ':';
}

} // namespace core
