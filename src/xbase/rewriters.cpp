#include "xbase/rewriters.h"

#include "core/stringlib.h"
#include "core/systemerror.h"
#include "vbrt/strings.h"
#include "xbase/codespan.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <utility>

namespace xbase {
namespace {

bool HoldsText(std::string_view text, std::string_view find) {
    return vbrt::InStr(text, find, vbrt::Compare::Text) > 0;
}

// Besides letters and digits, these signs hold member names, indexes, calls and quoted text
// together as one operand.
bool IsWordChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("_!'\".()[]").find(static_cast<char>(c)) != std::string_view::npos;
}

// Removes an opening parenthesis whose partner lies outside the operand: "(cName" becomes "cName".
void DropFirstParen(std::string& operand) {
    const auto p = operand.find('(');
    if (p != std::string::npos) {
        operand.erase(p, 1);
    }
}

// Reads a name, the operator and one expression off a copy; text left over after the expression
// blocks the rewrite. "nTotal += nA - 1" is read completely and becomes "nTotal = nTotal + nA -
// 1", while "nTotal += nA * 2" leaves something after "nA" and comes back unchanged.
std::string CompoundAssign(const std::string& line, std::string_view op, std::string_view opChars,
                           std::string_view joiner) {
    std::string copy = line;
    const std::string name = core::GetNextToken(copy, "_");
    const std::string token = core::GetNextToken(copy, opChars);
    if (token != op) {
        return line;
    }
    const std::string expr = core::GetNextToken(copy, "_() +-");
    if (Blank(expr) || !Blank(core::GetNextToken(copy, "_() +-"))) {
        return line;
    }
    return name + " = " + name + std::string(joiner) + expr;
}

// A token holding op written as calls: "++x" as before + "x)", "x++" as after + "x)", until
// what is left holds no op.
std::string OperatorCalls(std::string_view t, std::string_view op, std::string_view before,
                          std::string_view after) {
    std::string head;
    std::size_t b = 0, e = t.size(), calls = 0;
    std::size_t last = t.rfind(op); // the last op that still ends within [b, e)
    for (;;) {
        if (last != std::string_view::npos && last + op.size() > e) {
            last = e >= op.size() ? t.rfind(op, e - op.size()) : std::string_view::npos;
        }
        if (last == std::string_view::npos || last < b) {
            break;
        }
        if (t.substr(b, op.size()) == op) {
            head += before;
            b += op.size();
        } else {
            head += after;
            e -= op.size();
        }
        ++calls;
    }
    return head + std::string(t.substr(b, e - b)) + std::string(calls, ')');
}

// The expression form over every token of the line's code (letters, digits and the characters
// of extra) that holds op ("++" or "--").
void RewriteOperators(std::string& line, std::string_view op, std::string_view extra,
                      std::string_view before, std::string_view after) {
    auto tokenChar = [extra](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               extra.find(c) != std::string_view::npos;
    };
    std::string out;
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (!quoted && c == '\'') {
            break; // the comment stays as it is
        }
        if (c == '"') {
            quoted = !quoted;
        }
        if (quoted || !tokenChar(c)) {
            out += c;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && tokenChar(line[j])) {
            ++j;
        }
        const std::string_view t = std::string_view(line).substr(i, j - i);
        out += t.find(op) == std::string_view::npos ? std::string(t)
                                                    : OperatorCalls(t, op, before, after);
        i = j;
    }
    out.append(line, i, std::string::npos);
    line = std::move(out);
}

} // namespace

// Only spaces count as blank: a tab or a line end is content.
bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// The position moves past each character as it is read and steps back by one when that character
// ends a token already begun, so the next call starts with it. "a\r\nb" therefore gives "a", then
// CR and LF together, then "b".
std::string GetNextWord(WorkTextState& w) {
    try {
        std::string token;
        bool blanks = false;
        // Cutting the end to the text's length keeps an oversized gWorkTextEnd from reading past
        // the string.
        const std::size_t end = std::min(w.gWorkTextEnd, w.gWorkText.size());
        while (w.gWorkTextPos >= 1 && w.gWorkTextPos <= end) {
            // Unsigned, so that the marks above 127 match their codes even where char is signed.
            const unsigned char c = static_cast<unsigned char>(w.gWorkText[w.gWorkTextPos - 1]);
            ++w.gWorkTextPos;
            if (c == ' ') {
                if (blanks) {
                    token += ' ';
                } else if (!token.empty()) {
                    --w.gWorkTextPos;
                    return token;
                } else {
                    token = " ";
                    blanks = true;
                }
            } else if (c == 13) {
                if (!token.empty()) {
                    --w.gWorkTextPos;
                } else {
                    token = "\r";
                    // The LF joins the CR only if it lies within the permitted end; otherwise the
                    // CR is returned alone.
                    if (w.gWorkTextPos <= end && w.gWorkText[w.gWorkTextPos - 1] == '\n') {
                        token += '\n';
                        ++w.gWorkTextPos;
                    }
                }
                return token;
            } else if (c == 223 || c == 181 || c == 239 || c == 167) {
                if (!token.empty()) {
                    --w.gWorkTextPos;
                } else {
                    token = std::string(1, static_cast<char>(c));
                }
                return token;
            } else if (blanks) {
                --w.gWorkTextPos;
                return token;
            } else {
                token += static_cast<char>(c);
            }
        }
        return token;
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "GetNextWord");
        return {};
    }
}

// Eats text from the left, dropping separators before the operand and the one that ends it. depth
// counts the parentheses opened outside quotes and not yet closed.
std::string GetNextPSOWord(std::string& text) {
    try {
        std::string operand;
        int depth = 0;
        bool quoted = false;
        while (!Blank(text)) {
            const unsigned char c = static_cast<unsigned char>(text[0]);
            if (c == '"') {
                quoted = !quoted;
            }
            if (!quoted) {
                if (c == '(') {
                    ++depth;
                } else if (c == ')') {
                    // A closing parenthesis without a partner is dropped without ending the
                    // operand, so "cList)" gives "cList".
                    if (depth == 0) {
                        text.erase(0, 1);
                        continue;
                    }
                    --depth;
                }
            }
            if (!quoted && !IsWordChar(c)) {
                text.erase(0, 1);
                if (!Blank(operand)) {
                    if (depth > 0) {
                        DropFirstParen(operand);
                    }
                    // A lone "(" leaves nothing once it is dropped, so the scan goes on to the
                    // next operand.
                    if (!Blank(operand)) {
                        return operand;
                    }
                }
                continue;
            }
            operand += static_cast<char>(c);
            text.erase(0, 1);
        }
        if (depth > 0) {
            DropFirstParen(operand);
        }
        return operand;
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "GetNextPSOWord");
        return {};
    }
}

// Takes both operands out of the copy and then puts the call in place of the "$". "IF cCode $
// cList" shrinks to "IF  $ " and becomes "IF  InStr(1, cList, cCode, 1) > 0 ", which is why extra
// blanks remain.
std::string ConvertDollarOperator(const std::string& line) {
    std::string copy = line;
    // Each pass rewrites one "$" of the line; a "$" brought in with a quoted operand is not
    // taken again.
    for (auto passes = std::count(line.begin(), line.end(), '$');
         passes > 0 && core::Contains(copy, "$"); --passes) {
        // Positions count from 1 to match InStr, where 0 means not found.
        const std::size_t p = copy.find('$') + 1;
        const std::size_t q1 = vbrt::InStr(copy, "\"");
        if (q1 > 0) {
            const std::size_t q2 = vbrt::InStr(q1 + 1, copy, "\"");
            // This "$" is quoted text, so the work stops here and keeps what earlier passes
            // converted.
            if (q1 < p && p < q2) {
                return copy;
            }
        }
        std::string before = copy.substr(0, p - 1);
        std::string left;
        // The reader only goes forward, so the text before the "$" is read to its end and the last
        // operand found is the left one.
        for (;;) {
            std::string w = GetNextPSOWord(before);
            if (Blank(w)) {
                break;
            }
            left = std::move(w);
        }
        std::string after = vbrt::Trim(copy.substr(p));
        const std::string right = GetNextPSOWord(after);
        if (Blank(right)) {
            return copy;
        }
        // Each operand goes where it stands as a whole name or literal, not inside a longer name.
        for (const std::string* operand : {&std::as_const(left), &right}) {
            if (const std::size_t at = FindWhole(copy, *operand, true); at != std::string::npos) {
                copy.erase(at, operand->size());
            }
        }
        // An operand that still occurs makes the match doubtful, and the original line goes back,
        // without earlier passes. In "IF a $ cAll  And  b" the "a" is found again in "And".
        if (left.empty() || HoldsText(copy, left) || HoldsText(copy, right)) {
            return line;
        }
        core::ReplaceFirst(copy, "$", "InStr(1, " + right + ", " + left + ", 1) > 0");
    }
    return copy;
}

std::string ConvertIncDec(std::string& line) {
    std::string copy = line;
    const std::string first = core::GetNextToken(copy, "+_-");
    if (!HoldsCode(line, "++", false) && !HoldsCode(line, "--", false)) {
        return line;
    }
    if (core::Contains(first, "++") || core::Contains(first, "--")) {
        if (core::Contains(line, "++")) {
            copy = line;
            line = "Inc " + core::ReplaceAll(core::GetNextToken(copy, "+_"), "++", "");
        } else {
            copy = line;
            const std::string t = core::GetNextToken(copy, "-_");
            if (core::Contains(t, "--")) {
                line = "Dec " + core::ReplaceAll(t, "--", "");
            }
        }
        return line;
    }
    RewriteOperators(line, "++", "+_", "IncB(", "IncA(");
    RewriteOperators(line, "--", "-_", "DecB(", "DecA(");
    return line;
}

std::string ConvertPlusEquals(const std::string& line) {
    return CompoundAssign(line, "+=", "_+=\x7f", " + ");
}

std::string ConvertMinusEquals(const std::string& line) {
    return CompoundAssign(line, "-=", "_-=\x7f", " - ");
}

std::string RenameReserved(std::string& line) {
    // None of the replacements is itself a listed word, so a name renamed by one entry is not
    // renamed again by a later one.
    static const std::array<std::pair<const char*, const char*>, 10> kReserved{{
        {"LINE", "pString"},
        {"STRING", "cString"},
        {"RIGHT", "nRight"},
        {"LEFT", "nLeft"},
        {"DATA", "cData"},
        {"CSTR", "cstrg"},
        {"CURRENCY", "currncy"},
        {"EMPTY", "emty"},
        {"ERROR", "lError"},
        {"COUNT", "nCount"},
    }};
    // A name is renamed where it stands as a whole name in the line's code.
    for (const auto& [word, repl] : kReserved) {
        line = ReplaceAllCode(line, word, repl, true);
    }
    return line;
}

// Measures what is left without digits and slashes. "' jb 3/5/96" leaves "' jb", 4 characters, and
// is dropped; "' Revised 3/5/96 by JB" leaves 16 and is kept with its date.
std::string DropDateOnlyComment(const std::string& text) {
    std::string rest;
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && c != '/') {
            rest += c;
        }
    }
    return vbrt::Trim(rest).size() < 10 ? std::string() : vbrt::Trim(text);
}

} // namespace xbase
