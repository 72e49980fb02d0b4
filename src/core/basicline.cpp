#include "core/basicline.h"

#include "vbrt/strings.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

bool IsWhite(char ch) {
    return ch == ' ' || ch == '\t';
}

// Bytes from 0x80 up count as letters, so accented letters of a single-byte code page stay inside
// names. The cast is needed because char may be signed, and 0xE9 would then be negative and fail
// the comparison.
bool IsLetter(char ch) {
    const auto u = static_cast<unsigned char>(ch);
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || u >= 0x80;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Digits and "_" pass too, so a caller that needs a name to begin with a letter has to test
// IsLetter first.
bool IsNameChar(char ch) {
    return IsLetter(ch) || IsDigit(ch) || ch == '_';
}

// Changes a to z only and does not depend on the locale. Accented letters keep their case, so
// names that differ in the case of such a letter compare as different in EqualNoCase.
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

// Returns i itself when no name character stands there; callers see that as an empty word.
size_t NameEnd(std::string_view s, size_t i) {
    while (i < s.size() && IsNameChar(s[i])) {
        ++i;
    }
    return i;
}

// Words that stand at the start of a statement followed by a colon without being a label.
bool IsStatementWord(std::string_view word) {
    // In the first column "Else: x = 2" has the shape of a label followed by code; this list keeps
    // such words in the code. Whole words are compared, so "Elsewhere:" is still a label.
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
    // i must not lie past the end of s, since the unsigned subtraction would wrap. The character
    // after the word is tested so that "Remark = 1" is not taken for a comment.
    return s.size() - i >= 3 && EqualNoCase(s.substr(i, 3), "Rem") &&
           (i + 3 == s.size() || !IsNameChar(s[i + 3]));
}

// Position of the word at or after from (outside string literals), npos when none.
size_t FindWordOutsideStrings(std::string_view s, std::string_view word, size_t from) {
    // The scan assumes that from lies outside a string literal.
    bool inString = false;
    for (size_t i = from; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch == '"') {
            // A doubled quote inside a literal flips the flag twice and so leaves it as it was.
            inString = !inString;
            continue;
        }
        // A word can begin only where the character before it is not part of a name, so the end of
        // "xThen" does not match "Then".
        if (inString || !IsNameChar(ch) || (i > 0 && IsNameChar(s[i - 1]))) {
            continue;
        }
        const size_t e = NameEnd(s, i);
        if (EqualNoCase(s.substr(i, e - i), word)) {
            return i;
        }
        // The loop's own ++i then goes on at e, the first character behind the word just compared.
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
    bool statementStart = !continuation;
    // Only a double quote, an apostrophe and a colon change the reading: the bytes between
    // them are passed over in one run.
    static constexpr std::array<bool, 256> kStops = [] {
        std::array<bool, 256> stops{};
        stops['"'] = stops['\''] = stops[':'] = true;
        return stops;
    }();
    const size_t n = body.size();
    for (size_t i = 0; i < n;) {
        if (statementStart) {
            i = SkipWhite(body, i);
            if (i == n) {
                break;
            }
            statementStart = false;
            if (IsRemAt(body, i)) {
                commentAt = i;
                break;
            }
        }
        while (i < n && !kStops[static_cast<unsigned char>(body[i])]) {
            ++i;
        }
        if (i == n) {
            break;
        }
        const char ch = body[i];
        if (ch == '"') {
            const size_t close = body.find('"', i + 1); // a string literal ends at its quote
            i = close == std::string_view::npos ? n : close + 1;
            continue;
        }
        if (ch == '\'') {
            commentAt = i;
            break;
        }
        if (i + 1 == n || body[i + 1] != '=') {
            statementStart = true;
        }
        ++i;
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

// Blanks are skipped only between the comment mark and the phrase; those inside the phrase must
// match one for one.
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
    // Letter by letter; a blank of words stands for a run of blanks and tabs.
    size_t i = 0;
    for (const char w : words) {
        if (w == ' ') {
            const size_t j = SkipWhite(code, i);
            if (j == i) {
                return false;
            }
            i = j;
        } else if (i == code.size() || Upper(code[i]) != Upper(w)) {
            return false;
        } else {
            ++i;
        }
    }
    return i == code.size() || !IsNameChar(code[i]);
}

// Expects code without its comment, since an apostrophe has no meaning here and a colon behind one
// would split. Empty pieces are dropped: "x = 1:" gives one statement and ":" none.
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
    // The last statement has no colon after it and must be added by hand.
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
    // SplitPhysicalLines removes a CR only together with its LF, so one that ends the text is
    // still on the last line here.
    if (!lines.empty() && lines.back().ends_with('\r')) {
        lines.back().remove_suffix(1);
    }
    return lines;
}

namespace detail {

void BasicTextData::Add(size_t line, const LineShape& l, size_t length) {
    if (length >= ShortShape::kLong) {
        ShortShape s;
        s.indent = ShortShape::kLong;
        shapes.push_back(s);
        longShapes.emplace_back(line, l);
        return;
    }
    ShortShape s;
    s.indent = static_cast<std::uint16_t>(l.indent);
    s.label = static_cast<std::uint16_t>(l.label);
    s.body = static_cast<std::uint16_t>(l.body);
    s.code = static_cast<std::uint16_t>(l.code);
    s.comment =
        l.comment == LineShape::kNone ? ShortShape::kNone : static_cast<std::uint16_t>(l.comment);
    s.flags = static_cast<std::uint8_t>((l.continues ? 1 : 0) | (l.labelColon ? 2 : 0));
    shapes.push_back(s);
}

LineShape BasicTextData::LongShape(size_t i) const {
    return std::lower_bound(
               longShapes.begin(), longShapes.end(), i,
               [](const std::pair<size_t, LineShape>& l, size_t key) { return l.first < key; })
        ->second;
}

const JoinedStatement* BasicTextData::JoinedUpTo(size_t key, bool byLine) const {
    const auto it = std::upper_bound(joined.begin(), joined.end(), key,
                                     [byLine](size_t k, const JoinedStatement& j) {
                                         return k < (byLine ? j.firstLine : j.index);
                                     });
    return it == joined.begin() ? nullptr : &*(it - 1);
}

} // namespace detail

namespace {

using detail::BasicTextData;
using detail::JoinedStatement;
using detail::LineShape;

LineShape ShapeOf(const BasicLine& r) {
    LineShape s;
    s.indent = static_cast<std::uint32_t>(r.indent.size());
    s.label = static_cast<std::uint32_t>(r.label.size());
    s.labelColon = r.labelText.size() > r.label.size();
    s.body = static_cast<std::uint32_t>(r.text.size() - r.body.size());
    s.code = static_cast<std::uint32_t>(r.code.size());
    s.comment = r.comment.empty() ? LineShape::kNone
                                  : static_cast<std::uint32_t>(r.comment.data() - r.body.data());
    s.continues = r.continues;
    return s;
}

// The number of LF bytes, sixteen at a time.
size_t CountLineFeeds(std::string_view text) {
    size_t count = 0;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    while (i + 16 <= text.size()) {
        // Each match subtracts 1 (0xFF) from its byte's counter; at most 255 rounds at a time.
        __m128i counters = _mm_setzero_si128();
        for (int round = 0; round < 255 && i + 16 <= text.size(); ++round, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(v, lf));
        }
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        count += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    for (; i < text.size(); ++i) {
        count += text[i] == '\n' ? 1 : 0;
    }
    return count;
}

} // namespace

BasicText ReadBasicText(std::string_view text) {
    auto d = std::make_shared<BasicTextData>();
    d->text = text;
    const size_t lines = CountLineFeeds(text) + 1;
    d->lineStart.reserve(lines + 1);
    d->shapes.reserve(lines);
    // Each line read once; a statement's lines joined only when it goes on over several.
    bool continued = false;        // the line before ends in " _"
    std::string_view previousCode; // the code of the line before
    JoinedStatement* joining = nullptr;
    size_t statements = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t nl = text.find('\n', start);
        const size_t next = nl == std::string_view::npos ? text.size() : nl + 1;
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        if (nl != std::string_view::npos && end > start && text[end - 1] == '\r') {
            --end;
        }
        const size_t line = d->shapes.size();
        const BasicLine r = ReadBasicLine(text.substr(start, end - start), continued);
        if (continued && !r.code.empty()) {
            if (joining == nullptr) {
                JoinedStatement j;
                j.index = statements - 1;
                j.firstLine = line - 1;
                j.extraBefore = d->extraLines;
                j.code.assign(previousCode);
                d->joined.push_back(std::move(j));
                joining = &d->joined.back();
            }
            // Drop the " _" and join the next line's code with one blank.
            std::string& code = joining->code;
            code.resize(TrimWhiteEnd(std::string_view(code).substr(0, code.size() - 1)).size());
            code.append(" ").append(r.code);
            joining->lastLine = line;
            ++d->extraLines;
        } else {
            joining = nullptr;
            ++statements;
        }
        d->lineStart.push_back(start);
        d->Add(line, ShapeOf(r), r.text.size());
        continued = r.continues;
        previousCode = r.code;
        start = next;
    }
    d->lineStart.push_back(text.size());
    std::shared_ptr<const BasicTextData> data = std::move(d);
    return BasicText{decltype(BasicText::lines)(data), decltype(BasicText::readings)(data),
                     decltype(BasicText::statements)(data),
                     decltype(BasicText::statementOfLine)(data)};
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

// Walks over scope words and Static in any order until Sub, Function or Property settles the kind;
// another word, such as Declare, means no header. "Private Static Sub Tick()" sets scope, then
// isStatic, then kind, and leaves i at "Tick".
std::optional<ProcHeader> ReadProcHeader(std::string_view code) {
    ProcHeader h;
    size_t i = SkipWhite(code, 0);
    for (;;) {
        const size_t e = NameEnd(code, i);
        const std::string_view word = code.substr(i, e - i);
        // Each word needs white after it, so a bare "Sub" is no header. This also ends the loop
        // when the code runs out.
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
    // Turns away "Property Let = 1", whose first words look like a header.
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
        // Parentheses are counted because array parameters have their own: in "(a() As Long)"
        // depth runs 1, 2, 1, 0 and the last ")" closes. Those inside string literals are not
        // counted.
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
        // A header cut off before its ")" still counts: what follows "(" becomes params and asType
        // stays empty.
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
    // The first statement; the others are split off only for the blocks that they may close.
    std::string_view first;
    if (code.find(':') == std::string_view::npos) {
        first = TrimWhite(code); // one statement
    } else {
        bool inString = false;
        size_t start = 0;
        for (size_t i = 0; i <= code.size() && first.empty(); ++i) {
            if (i == code.size() ||
                (!inString && code[i] == ':' && (i + 1 == code.size() || code[i + 1] != '='))) {
                first = TrimWhite(code.substr(start, i - start));
                start = i + 1;
            } else if (code[i] == '"') {
                inString = !inString;
            }
        }
    }
    if (first.empty()) {
        return {};
    }
    auto closedBy = [&](std::string_view closer) {
        const std::vector<std::string_view> parts = SplitStatements(code);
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
    // Most statements begin with a letter that no rule, header or end begins with.
    const char initial = Upper(first.front());
    static constexpr std::array<bool, 256> kInitials = [] {
        std::array<bool, 256> initials{};
        for (const Rule& r : kRules) {
            initials[static_cast<unsigned char>(r.words.front())] = true;
        }
        initials['S'] = initials['P'] = initials['F'] = initials['E'] = true;
        return initials;
    }();
    if (!kInitials[static_cast<unsigned char>(initial)]) {
        return {};
    }
    for (const Rule& r : kRules) {
        if (initial == r.words.front() && BeginsWithWords(first, r.words)) {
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
