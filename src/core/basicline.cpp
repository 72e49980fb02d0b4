#include "core/basicline.h"

#include "vbrt/strings.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

bool IsWhite(char ch) {
    return ch == ' ' || ch == '\t';
}

bool IsLetter(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || u >= 0x80;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsNameChar(char ch) {
    return IsLetter(ch) || IsDigit(ch) || ch == '_';
}

char Upper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) {
            return false;
        }
    }
    return true;
}

using vbrt::TrimWhite;
using vbrt::TrimWhiteEnd;

size_t SkipWhite(std::string_view s, size_t i) {
    while (i < s.size() && IsWhite(s[i])) {
        ++i;
    }
    return i;
}

size_t NameEnd(std::string_view s, size_t i) {
    while (i < s.size() && IsNameChar(s[i])) {
        ++i;
    }
    return i;
}

// Words that stand at the start of a statement followed by a colon without being a label.
bool IsStatementWord(std::string_view word) {
    static constexpr std::array<std::string_view, 12> kWords = {"Else", "End",  "Do",     "Loop",
                                                                "Next", "Wend", "Resume", "Return",
                                                                "Stop", "Beep", "Cls",    "Print"};
    for (std::string_view w : kWords) {
        if (EqualNoCase(word, w)) {
            return true;
        }
    }
    return false;
}

// "Rem" as a word at position i.
bool IsRemAt(std::string_view s, size_t i) {
    return s.size() - i >= 3 && EqualNoCase(s.substr(i, 3), "Rem") &&
           (i + 3 == s.size() || !IsNameChar(s[i + 3]));
}

// Position of the word at or after from (outside string literals), npos when none.
size_t FindWordOutsideStrings(std::string_view s, std::string_view word, size_t from) {
    bool inString = false;
    for (size_t i = from; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '"') {
            inString = !inString;
            continue;
        }
        if (inString || !IsNameChar(ch) || (i > 0 && IsNameChar(s[i - 1]))) {
            continue;
        }
        const size_t e = NameEnd(s, i);
        if (EqualNoCase(s.substr(i, e - i), word)) {
            return i;
        }
        i = e - 1;
    }
    return std::string_view::npos;
}

} // namespace

std::string_view BasicLine::CommentText() const {
    if (comment.empty()) {
        return {};
    }
    return comment.front() == '\'' ? comment.substr(1) : comment.substr(3);
}

BasicLine ReadBasicLine(std::string_view line, bool continuation) {
    BasicLine r;
    r.text = line;
    size_t pos = SkipWhite(line, 0);
    r.indent = line.substr(0, pos);

    if (!continuation && pos < line.size()) {
        if (IsDigit(line[pos])) {
            size_t e = pos;
            while (e < line.size() && IsDigit(line[e])) {
                ++e;
            }
            if (e == line.size() || IsWhite(line[e]) || line[e] == ':' || line[e] == '\'') {
                r.label = line.substr(pos, e - pos);
                if (e < line.size() && line[e] == ':') {
                    ++e;
                }
                r.labelText = line.substr(pos, e - pos);
                pos = e;
            }
        } else if (IsLetter(line[pos])) {
            const size_t e = NameEnd(line, pos);
            // A label stands in the first column; an indented one only alone on its line (a
            // statement such as "   Refresh: DoEvents" is code).
            const size_t after = SkipWhite(line, std::min(e + 1, line.size()));
            const bool alone = after == line.size() || line[after] == '\'';
            if (e < line.size() && line[e] == ':' && (e + 1 == line.size() || line[e + 1] != '=') &&
                (pos == 0 || alone) && !IsStatementWord(line.substr(pos, e - pos))) {
                r.label = line.substr(pos, e - pos);
                r.labelText = line.substr(pos, e + 1 - pos);
                pos = e + 1;
            }
        }
        pos = SkipWhite(line, pos);
    }

    r.body = line.substr(pos);
    const std::string_view body = r.body;
    size_t commentAt = std::string_view::npos;
    bool inString = false;
    bool statementStart = !continuation;
    for (size_t i = 0; i < body.size(); ++i) {
        const char ch = body[i];
        if (inString) {
            if (ch == '"') {
                inString = false;
            }
            continue;
        }
        if (statementStart && !IsWhite(ch)) {
            statementStart = false;
            if (IsRemAt(body, i)) {
                commentAt = i;
                break;
            }
        }
        if (ch == '"') {
            inString = true;
        } else if (ch == '\'') {
            commentAt = i;
            break;
        } else if (ch == ':' && (i + 1 == body.size() || body[i + 1] != '=')) {
            statementStart = true;
        }
    }
    if (commentAt != std::string_view::npos) {
        r.comment = body.substr(commentAt);
        r.code = TrimWhiteEnd(body.substr(0, commentAt));
    } else {
        r.code = TrimWhiteEnd(body);
    }
    const std::string_view c = r.code;
    r.continues = r.comment.empty() && !c.empty() && c.back() == '_' &&
                  (c.size() == 1 || IsWhite(c[c.size() - 2]));
    return r;
}

bool IsCommentStartingWith(const BasicLine& line, std::string_view phrase, LetterCase lc) {
    if (!line.IsComment()) {
        return false;
    }
    std::string_view t = line.CommentText();
    t.remove_prefix(SkipWhite(t, 0));
    if (t.size() < phrase.size()) {
        return false;
    }
    t = t.substr(0, phrase.size());
    return lc == LetterCase::Exact ? t == phrase : EqualNoCase(t, phrase);
}

bool BeginsWithWords(std::string_view code, std::string_view words) {
    size_t i = 0;
    bool first = true;
    while (!words.empty()) {
        const size_t sp = words.find(' ');
        const std::string_view word = words.substr(0, sp);
        words = sp == std::string_view::npos ? std::string_view{} : words.substr(sp + 1);
        if (!first) {
            const size_t j = SkipWhite(code, i);
            if (j == i) {
                return false;
            }
            i = j;
        }
        first = false;
        if (code.size() - i < word.size() || !EqualNoCase(code.substr(i, word.size()), word)) {
            return false;
        }
        i += word.size();
    }
    return i == code.size() || !IsNameChar(code[i]);
}

std::vector<std::string_view> SplitStatements(std::string_view code) {
    std::vector<std::string_view> out;
    bool inString = false;
    size_t start = 0;
    auto add = [&](size_t end) {
        const std::string_view s = TrimWhite(code.substr(start, end - start));
        if (!s.empty()) {
            out.push_back(s);
        }
    };
    for (size_t i = 0; i < code.size(); ++i) {
        const char ch = code[i];
        if (ch == '"') {
            inString = !inString;
        } else if (!inString && ch == ':' && (i + 1 == code.size() || code[i + 1] != '=')) {
            add(i);
            start = i + 1;
        }
    }
    add(code.size());
    return out;
}

std::vector<CodeName> CodeNames(std::string_view code) {
    std::vector<CodeName> names;
    char before = ' '; // the last character that is not white, outside names and numbers
    for (size_t i = 0; i < code.size();) {
        const char ch = code[i];
        if (ch == '"') {
            const size_t close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close + 1;
            before = '"';
        } else if (IsLetter(ch)) {
            const size_t e = NameEnd(code, i);
            names.push_back({code.substr(i, e - i), i, before == '.' || before == '!'});
            before = 'a';
            i = e;
        } else if (IsDigit(ch) || (ch == '&' && i + 1 < code.size() &&
                                   (Upper(code[i + 1]) == 'H' || Upper(code[i + 1]) == 'O'))) {
            i = NameEnd(code, ch == '&' ? i + 2 : i + 1);
            before = '0';
        } else {
            if (!IsWhite(ch)) {
                before = ch;
            }
            ++i;
        }
    }
    return names;
}

bool IsReservedWord(std::string_view name) {
    static constexpr std::string_view kWords[] = {
        "And",     "Any",        "As",       "Boolean", "ByRef",   "Byte",     "ByVal",
        "Call",    "Case",       "CBool",    "CByte",   "CCur",    "CDate",    "CDbl",
        "CInt",    "CLng",       "Close",    "Const",   "CSng",    "CStr",     "Currency",
        "CVar",    "Date",       "Debug",    "Declare", "DefBool", "DefByte",  "DefCur",
        "DefDate", "DefDbl",     "DefInt",   "DefLng",  "DefObj",  "DefSng",   "DefStr",
        "DefVar",  "Dim",        "Do",       "Double",  "Each",    "Else",     "ElseIf",
        "Empty",   "End",        "Eqv",      "Erase",   "Error",   "Exit",     "False",
        "For",     "Friend",     "Function", "Get",     "Global",  "GoSub",    "GoTo",
        "If",      "Imp",        "In",       "Input",   "Integer", "Is",       "Let",
        "Lib",     "Like",       "Line",     "Load",    "Lock",    "Long",     "Loop",
        "LSet",    "Me",         "Mod",      "Name",    "New",     "Next",     "Not",
        "Nothing", "Null",       "Object",   "On",      "Open",    "Option",   "Optional",
        "Or",      "ParamArray", "Preserve", "Print",   "Private", "Property", "Public",
        "Put",     "RaiseEvent", "ReDim",    "Rem",     "Resume",  "Return",   "RSet",
        "Seek",    "Select",     "Set",      "Shared",  "Single",  "Static",   "Step",
        "Stop",    "String",     "Sub",      "Then",    "To",      "True",     "Type",
        "TypeOf",  "Unload",     "Unlock",   "Until",   "Variant", "Wend",     "While",
        "With",    "WithEvents", "Write",    "Xor",
    };
    for (const std::string_view word : kWords) {
        if (EqualNoCase(name, word)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (const PhysicalLine& line : SplitPhysicalLines(text)) {
        lines.push_back(line.text);
    }
    if (!lines.empty() && lines.back().ends_with('\r')) {
        lines.back().remove_suffix(1);
    }
    return lines;
}

BasicText ReadBasicText(std::string_view text) {
    BasicText t;
    t.lines = SplitPhysicalLines(text);
    t.readings.reserve(t.lines.size());
    t.statementOfLine.resize(t.lines.size());
    bool continued = false;
    for (const PhysicalLine& l : t.lines) {
        t.readings.push_back(ReadBasicLine(l.text, continued));
        continued = t.readings.back().continues;
    }
    for (size_t i = 0; i < t.lines.size();) {
        BasicStatement s;
        s.firstLine = i;
        s.head = t.readings[i];
        s.code = std::string(s.head.code);
        size_t j = i;
        while (t.readings[j].continues && j + 1 < t.lines.size() &&
               !t.readings[j + 1].code.empty()) {
            // Drop the " _" and join the next line's code with one blank.
            s.code =
                std::string(TrimWhiteEnd(std::string_view(s.code).substr(0, s.code.size() - 1)));
            ++j;
            s.code.append(" ").append(t.readings[j].code);
        }
        s.lastLine = j;
        for (size_t k = i; k <= j; ++k) {
            t.statementOfLine[k] = t.statements.size();
        }
        t.statements.push_back(std::move(s));
        i = j + 1;
    }
    return t;
}

std::string_view ProcKindText(ProcKind kind) {
    switch (kind) {
    case ProcKind::Sub:
        return "Sub";
    case ProcKind::Function:
        return "Function";
    case ProcKind::PropertyGet:
        return "Property Get";
    case ProcKind::PropertyLet:
        return "Property Let";
    case ProcKind::PropertySet:
        return "Property Set";
    }
    return "";
}

std::string_view ProcEndText(ProcKind kind) {
    switch (kind) {
    case ProcKind::Sub:
        return "End Sub";
    case ProcKind::Function:
        return "End Function";
    default:
        return "End Property";
    }
}

std::optional<ProcHeader> ReadProcHeader(std::string_view code) {
    ProcHeader h;
    size_t i = SkipWhite(code, 0);
    for (;;) {
        const size_t e = NameEnd(code, i);
        const std::string_view word = code.substr(i, e - i);
        if (word.empty() || e == code.size() || !IsWhite(code[e])) {
            return std::nullopt;
        }
        if (EqualNoCase(word, "Static")) {
            h.isStatic = true;
        } else if (EqualNoCase(word, "Public") || EqualNoCase(word, "Private") ||
                   EqualNoCase(word, "Friend")) {
            h.scope = word;
        } else if (EqualNoCase(word, "Sub")) {
            h.kind = ProcKind::Sub;
            i = SkipWhite(code, e);
            break;
        } else if (EqualNoCase(word, "Function")) {
            h.kind = ProcKind::Function;
            i = SkipWhite(code, e);
            break;
        } else if (EqualNoCase(word, "Property")) {
            const size_t a = SkipWhite(code, e);
            const size_t b = NameEnd(code, a);
            const std::string_view which = code.substr(a, b - a);
            if (EqualNoCase(which, "Get")) {
                h.kind = ProcKind::PropertyGet;
            } else if (EqualNoCase(which, "Let")) {
                h.kind = ProcKind::PropertyLet;
            } else if (EqualNoCase(which, "Set")) {
                h.kind = ProcKind::PropertySet;
            } else {
                return std::nullopt;
            }
            if (b == code.size() || !IsWhite(code[b])) {
                return std::nullopt;
            }
            i = SkipWhite(code, b);
            break;
        } else {
            return std::nullopt;
        }
        i = SkipWhite(code, e);
    }
    if (i >= code.size() || !IsLetter(code[i])) {
        return std::nullopt;
    }
    size_t e = NameEnd(code, i);
    h.name = code.substr(i, e - i);
    if (e < code.size() && std::string_view("%&!#@$").find(code[e]) != std::string_view::npos) {
        ++e; // a type suffix
    }
    size_t k = SkipWhite(code, e);
    if (k < code.size() && code[k] == '(') {
        int depth = 0;
        bool inString = false;
        size_t close = std::string_view::npos;
        for (size_t p = k; p < code.size(); ++p) {
            const char ch = code[p];
            if (ch == '"') {
                inString = !inString;
            } else if (!inString && ch == '(') {
                ++depth;
            } else if (!inString && ch == ')' && --depth == 0) {
                close = p;
                break;
            }
        }
        if (close == std::string_view::npos) {
            h.params = TrimWhite(code.substr(k + 1));
            return h;
        }
        h.params = TrimWhite(code.substr(k + 1, close - k - 1));
        k = SkipWhite(code, close + 1);
    }
    const std::string_view rest = code.substr(k);
    if (BeginsWithWords(rest, "As")) {
        h.asType = TrimWhite(rest.substr(2));
    }
    return h;
}

bool IsProcEnd(std::string_view code, ProcKind kind) {
    return BeginsWithWords(code, ProcEndText(kind));
}

bool IsAnyProcEnd(std::string_view code) {
    return BeginsWithWords(code, "End Sub") || BeginsWithWords(code, "End Function") ||
           BeginsWithWords(code, "End Property");
}

std::optional<AttributeStatement> ReadAttribute(std::string_view code) {
    if (!BeginsWithWords(code, "Attribute")) {
        return std::nullopt;
    }
    const size_t from = SkipWhite(code, 9);
    size_t e = from;
    while (e < code.size() && (IsNameChar(code[e]) || code[e] == '.')) {
        ++e;
    }
    const size_t eq = SkipWhite(code, e);
    if (e == from || eq >= code.size() || code[eq] != '=') {
        return std::nullopt;
    }
    return AttributeStatement{code.substr(from, e - from), TrimWhite(code.substr(eq + 1))};
}

std::optional<std::string_view> VbNameOf(std::string_view line) {
    const std::optional<AttributeStatement> a = ReadAttribute(ReadBasicLine(line).code);
    if (!a || !EqualNoCase(a->name, "VB_Name")) {
        return std::nullopt;
    }
    std::string_view v = a->value;
    if (v.starts_with('"')) {
        v.remove_prefix(1);
        v = v.substr(0, v.find('"'));
    }
    return v;
}

namespace {

// The names a Next lists, one level each; a bare Next ends one.
int NextLevels(std::string_view next) {
    int levels = 1;
    int depth = 0;
    for (const char ch : next) {
        if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            --depth;
        } else if (ch == ',' && depth == 0) {
            ++levels;
        }
    }
    return levels;
}

} // namespace

BlockStatement ReadBlockStatement(std::string_view code) {
    const std::vector<std::string_view> parts = SplitStatements(code);
    if (parts.empty()) {
        return {};
    }
    const std::string_view first = parts.front();
    auto closedBy = [&](std::string_view closer) {
        for (size_t i = 1; i < parts.size(); ++i) {
            if (BeginsWithWords(parts[i], closer)) {
                return true;
            }
        }
        return false;
    };
    if (BeginsWithWords(first, "If")) {
        const std::string_view all = TrimWhite(code);
        const size_t then = FindWordOutsideStrings(all, "Then", 2);
        if (then == std::string_view::npos || TrimWhite(all.substr(then + 4)).empty()) {
            return {BlockKind::IfBlock};
        }
        return {BlockKind::IfLine};
    }
    struct Rule {
        std::string_view words;
        BlockKind kind;
        std::string_view closer;
    };
    static constexpr std::array<Rule, 19> kRules = {{
        {"ElseIf", BlockKind::ElseIf, {}},
        {"Else", BlockKind::Else, {}},
        {"End If", BlockKind::EndIf, {}},
        {"Select Case", BlockKind::SelectCase, {}},
        {"Case", BlockKind::Case, {}},
        {"End Select", BlockKind::EndSelect, {}},
        {"For", BlockKind::For, "Next"},
        {"Next", BlockKind::Next, {}},
        {"Do", BlockKind::Do, "Loop"},
        {"Loop", BlockKind::Loop, {}},
        {"While", BlockKind::While, "Wend"},
        {"Wend", BlockKind::Wend, {}},
        {"With", BlockKind::With, "End With"},
        {"End With", BlockKind::EndWith, {}},
        {"#If", BlockKind::DirectiveIf, {}},
        {"#ElseIf", BlockKind::DirectiveElse, {}},
        {"#Else", BlockKind::DirectiveElse, {}},
        {"#End If", BlockKind::DirectiveEndIf, {}},
        {"#EndIf", BlockKind::DirectiveEndIf, {}},
    }};
    for (const Rule& r : kRules) {
        if (BeginsWithWords(first, r.words)) {
            const int levels = r.kind == BlockKind::Next ? NextLevels(first) : 1;
            return {r.kind, !r.closer.empty() && closedBy(r.closer), levels};
        }
    }
    if (ReadProcHeader(first)) {
        return {BlockKind::ProcHeader};
    }
    if (IsAnyProcEnd(first)) {
        return {BlockKind::ProcEnd};
    }
    return {};
}

bool IsDirective(BlockKind kind) {
    return kind == BlockKind::DirectiveIf || kind == BlockKind::DirectiveElse ||
           kind == BlockKind::DirectiveEndIf;
}

} // namespace core
