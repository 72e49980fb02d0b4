#include "commands/indent.h"

#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <cstdint>

namespace commands {

namespace {

bool IsWhite(char ch) {
    return ch == ' ' || ch == '\t';
}

std::string_view TrimWhite(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && IsWhite(s[b])) {
        ++b;
    }
    size_t e = s.size();
    while (e > b && IsWhite(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

bool IsTokenChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// A block If: tokens taken as GetNextToken takes them, up to and including "Then"; what is
// left is nothing or a comment. An If without Then on its line counts too. The scan runs over
// the line once, so a long line costs no more than its length.
bool IsBlockIf(std::string_view line) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && !IsTokenChar(line[i])) {
            ++i;
        }
        const size_t start = i;
        while (i < line.size() && IsTokenChar(line[i])) {
            ++i;
        }
        if (line.substr(start, i - start) == "Then") {
            if (i < line.size()) {
                ++i; // the one separator after the token
            }
            break;
        }
    }
    const std::string left = vbrt::Trim(line.substr(i));
    return left.empty() || left.front() == '\'';
}

// A label: "Name:" alone (a "Case" line too when caseLabels), or a colon before both a double
// quote and an apostrophe.
bool IsLabel(std::string_view line, bool caseLabels) {
    const size_t p = line.find(':');
    if (p == std::string_view::npos) {
        return false;
    }
    const size_t q = line.find('"');
    const size_t a = line.find('\'');
    const bool noQuote = q == std::string_view::npos;
    const bool noApostrophe = a == std::string_view::npos;
    if (noQuote && noApostrophe) {
        return vbrt::Trim(line.substr(p + 1)).empty() &&
               (caseLabels || line.find("Case") == std::string_view::npos);
    }
    return !noQuote && !noApostrophe && p < q && p < a;
}

bool StartsWithAny(std::string_view s, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes) {
        if (s.starts_with(p)) {
            return true;
        }
    }
    return false;
}

bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The first five characters, trimmed, are the word.
bool FirstFiveAre(std::string_view s, std::string_view word) {
    return vbrt::Trim(s.substr(0, 5)) == word;
}

} // namespace

std::string IndentCode(std::string_view text, int tabSize, bool caseLabels) {
    const std::int64_t t = tabSize;
    const std::string_view start = text.substr(core::CountLeadingBlanks(text));
    const bool procedure = start.substr(0, 4) == "Sub " || start.substr(0, 4) == "Func";

    std::int64_t c = procedure ? 0 : t; // indent of the current line
    std::int64_t n = t;                 // indent of the lines that follow
    bool firstCase = true;

    std::string out;
    out.reserve(text.size() + text.size() / 4 + 2);
    auto write = [&](std::string_view line) {
        if (c > 0) {
            out.append(static_cast<size_t>(c), ' ');
        }
        out.append(line).append("\r\n");
    };

    const size_t count = core::LineCount(text, 0);
    for (size_t i = 1; i <= count; ++i) {
        const std::string raw = core::GetLine(text, 0, i);
        const std::string_view l = TrimWhite(raw);
        if (l.empty()) {
            out.append("\r\n");
            continue;
        }
        if (raw.front() == '\'') {
            write(l);
            continue;
        }
        if (IsLabel(l, caseLabels)) {
            n = c;
            c = 0;
        }
        if (StartsWithAny(l, {"If ", "#If"})) {
            if (IsBlockIf(l)) {
                n = c + t;
            }
        } else if (l.starts_with("While")) {
            if (!Contains(l, "Wend")) {
                n = c + t;
            }
        } else if (l.starts_with("For ")) {
            if (!Contains(l, "Next")) {
                n = c + t;
            }
        } else if (l.starts_with("With ")) {
            n = c + t;
        } else if (l.starts_with("Do While")) {
            if (!Contains(l, "Loop")) {
                n = c + t;
            }
        } else if (l.starts_with("Do")) {
            std::string first(l);
            if (core::GetNextToken(first, "") == "Do" && !Contains(l, "Loop")) {
                n = c + t;
            }
        } else if (l.starts_with("Select Case")) {
            firstCase = true;
            n = c + t;
        } else if (l.starts_with("Case ")) {
            if (firstCase) {
                firstCase = false;
            } else {
                c -= t;
            }
            n = c + t;
        } else if (StartsWithAny(l, {"Sub ", "Function ", "Private Sub", "Public Sub",
                                     "Private Function", "Public Function"})) {
            c = 0;
            n = t;
        } else if (StartsWithAny(l, {"Else", "#Else"})) {
            n = c;
            c -= t;
        } else if (StartsWithAny(l, {"End Sub", "End Fun", "End With", "End If", "#End If"})) {
            c -= t;
            n = c;
        } else if (l.starts_with("End Select")) {
            c -= 2 * t;
            n = c;
        } else if (FirstFiveAre(l, "Wend") || l == "Loop" ||
                   StartsWithAny(l, {"Loop While", "Loop Until"}) || FirstFiveAre(l, "Next")) {
            c -= t;
            n = c;
        } else if (StartsWithAny(l, {"Static Sub", "Static Function ", "Static Private Sub",
                                     "Static Public Sub", "Static Private Function",
                                     "Static Public Function"})) {
            c = 0;
            n = t;
        }
        write(l);
        c = n;
    }
    return out;
}

} // namespace commands
