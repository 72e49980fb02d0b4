#include "core/stringlib.h"

#include "vbrt/modulestate.h"
#include "vbrt/strings.h"

#include <cstring>

namespace core {

StringLibState& StringLib() {
    return vbrt::ModuleState<StringLibState>();
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end of s, so a text shorter than the prefix simply compares unequal; an
    // empty prefix matches every text.
    return s.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

CharSet LettersAndDigits() {
    CharSet set;
    for (int c = 0; c < 256; ++c) {
        // Bytes from 128 up fall outside these ranges, so an accented letter separates tokens
        // unless extraChars names it.
        set[static_cast<std::size_t>(c)] =
            IsLetter(static_cast<char>(c)) || IsDigit(static_cast<char>(c));
    }
    return set;
}

// ReplaceAllText applies offsets found in this result to the original text, so it relies on LCase
// keeping every character at its position.
std::string LowerAscii(std::string_view s) {
    return vbrt::LCase(s);
}

} // namespace

std::string TakeToken(std::string& text, const CharSet& tokenChars) {
    // The rest of the text is "Emty" (blanks only) once the scan passes its last non-blank.
    const std::size_t last = text.find_last_not_of(' ');
    // Blanks after the last non-blank are not scanned: "ab  " gives the token "ab" and keeps its
    // two blanks. A text of blanks makes end 0, so nothing is removed and the token is empty.
    const std::size_t end = last == npos ? 0 : last + 1;
    std::string token;
    bool tokenHasNonBlank = false;
    std::size_t i = 0;
    while (i < end) {
        char c = text[i++];
        if (tokenChars[static_cast<unsigned char>(c)]) {
            token.push_back(c);
            // Where the blank is itself a token character, blanks alone do not make a token that a
            // separator can end: " ,a" gives " a".
            tokenHasNonBlank = tokenHasNonBlank || c != ' ';
        } else if (tokenHasNonBlank) {
            // The separator is already counted in i, so the erase below takes it along: with
            // letters as token characters, "  ab,cd" gives "ab" and leaves "cd".
            break;
        }
    }
    text.erase(0, i);
    return token;
}

std::string GetNextToken(std::string& text, std::string_view extraChars) {
    static const CharSet base = LettersAndDigits();
    CharSet set = base;
    for (char c : extraChars) {
        set[static_cast<unsigned char>(c)] = true;
    }
    return TakeToken(text, set);
}

std::string GetNextToken(vbrt::Variant& text, std::string_view extraChars) {
    if (text.IsEmpty() || text.IsNull()) {
        return {};
    }
    std::string s = vbrt::CStr(text);
    if (Emty(vbrt::Variant(s))) {
        return {};
    }
    std::string token = GetNextToken(s, extraChars);
    // The remainder goes back as a String, whatever kind of value the variant held before.
    text = vbrt::Variant(std::move(s));
    return token;
}

namespace {

// Splices repl over every occurrence of find located in haystack (text itself, or its lower-case
// copy with the same positions).
std::string ReplaceEvery(std::string_view text, std::string_view haystack, std::string_view find,
                         std::string_view repl) {
    // An empty find would match at pos again and again without moving it, and the loop below would
    // not end.
    if (find.empty()) {
        return std::string(text);
    }
    std::string out;
    std::size_t pos = 0;
    std::size_t p = haystack.find(find);
    if (p == npos) {
        return std::string(text);
    }
    out.reserve(text.size() + (repl.size() > find.size() ? text.size() / 8 : 0));
    for (; p != npos; p = haystack.find(find, pos)) {
        out.append(text, pos, p - pos);
        out.append(repl);
        // The search resumes behind the whole match, so matches do not overlap: "aaa" with "aa"
        // replaced by "b" gives "ba".
        pos = p + find.size();
    }
    out.append(text, pos);
    return out;
}

} // namespace

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view repl) {
    return ReplaceEvery(text, text, find, repl);
}

std::string ReplaceAllText(std::string_view text, std::string_view find, std::string_view repl) {
    if (find.empty()) {
        return std::string(text);
    }
    std::string lower = LowerAscii(text);
    std::string lowerFind = LowerAscii(find);
    return ReplaceEvery(text, lower, lowerFind, repl);
}

std::string& ReplaceFirst(std::string& text, std::string_view find, std::string_view repl) {
    if (find.empty()) {
        return text;
    }
    std::size_t p = vbrt::InStr(text, find, vbrt::Compare::Text);
    // InStr counts positions from 1 and gives 0 for no match, hence p - 1 for the string's own
    // offset.
    if (p != 0) {
        text.replace(p - 1, find.size(), repl);
    }
    return text;
}

std::size_t InStrLast(std::string_view find, std::string_view text) {
    if (find.empty()) {
        return 0;
    }
    const auto& yield = StringLib().yield;
    std::size_t start = 0; // 0-based: the next search begins here
    for (;;) {
        if (yield) {
            yield();
        }
        std::size_t p = text.find(find, start);
        if (p == npos) {
            return start; // 1-based position of the last hit, 0 when none
        }
        // One past the 0-based hit is both the next place to search and the hit's 1-based
        // position. For "aa" in "aaa" the hits at 0 and 1 make start 1, then 2; the third search
        // fails and 2 is returned.
        start = p + 1;
    }
}

namespace {

struct Piece {
    std::size_t end;  // the line's (or piece's) end
    std::size_t next; // where the next one starts; npos when no CR LF followed
};

Piece NextPiece(std::string_view text, std::size_t width, std::size_t start) {
    if (width == 0) {
        std::size_t crlf = text.find("\r\n", start);
        return crlf == npos ? Piece{text.size(), npos} : Piece{crlf, crlf + 2};
    }
    // The window is two characters wider than the piece, so a CR LF right behind a full piece
    // still belongs to it. With width 5, "abcde" followed by CR LF ends at 5 and goes on at 7; a
    // narrower window would cut at 5 and then yield an extra empty line.
    std::size_t p = text.substr(start, width + 2).find("\r\n");
    if (p != npos && p <= width) {
        return {start + p, start + p + 2};
    }
    if (text.size() - start <= width) {
        return {text.size(), npos};
    }
    // A cut consumes no line end, so the next piece starts where this one stops: "abcdef" with
    // width 3 is cut at 3, and the remaining "def" is the last piece.
    return {start + width, start + width};
}

} // namespace

std::size_t LineCount(std::string_view text, std::size_t width) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++count;
        Piece piece = NextPiece(text, width, start);
        if (piece.next == npos) {
            break;
        }
        start = piece.next;
    }
    return count;
}

std::string GetLine(std::string_view text, std::size_t width, std::size_t line) {
    LineCursor& c = StringLib().lineCursor;
    // The same address and length do not prove the same text, as a buffer can be refilled in
    // place. Comparing the bytes of the last line, its CR LF included, catches a change there; the
    // bounds are tested first because substr throws for a start past the end.
    auto lastLineStillThere = [&] {
        std::size_t lastEnd = c.next == npos ? text.size() : c.next;
        return c.lastStart <= lastEnd && lastEnd <= text.size() &&
               text.substr(c.lastStart, lastEnd - c.lastStart) == c.lastLine;
    };
    bool goOn = c.line != 0 && c.line == line && c.data == text.data() && c.size == text.size() &&
                c.width == width && lastLineStillThere();
    if (!goOn) {
        c.data = text.data();
        c.size = text.size();
        c.width = width;
        c.next = 0;
        c.line = 1;
        c.lastStart = 0;
        c.lastLine.clear();
    }
    if (line == 0) {
        return {};
    }
    std::size_t start = npos;
    std::size_t end = npos;
    while (c.line <= line) {
        start = c.next;
        if (start == npos) {
            // The number still advances and next stays npos, so asking for the following line goes
            // on from here and gives "" without a new walk.
            c.line = line + 1; // past the end: nothing more to walk
            break;
        }
        Piece piece = NextPiece(text, width, start);
        end = piece.end;
        c.lastStart = start;
        c.next = piece.next;
        ++c.line;
    }
    if (start == npos) {
        c.lastStart = text.size();
        c.lastLine.clear();
        return {};
    }
    // Up to next rather than end, so that the kept bytes include the CR LF and match what
    // lastLineStillThere cuts out.
    std::size_t lastEnd = c.next == npos ? text.size() : c.next;
    c.lastLine.assign(text.substr(start, lastEnd - start));
    return std::string(text.substr(start, end - start));
}

std::size_t CountLeadingBlanks(std::string_view text) {
    std::size_t p = text.find_first_not_of(' ');
    return p == npos ? text.size() : p;
}

bool IsDigitChar(std::string_view text) {
    return !text.empty() && IsDigit(text[0]);
}

bool IsLetterChar(std::string_view text) {
    return !text.empty() && IsLetter(text[0]);
}

bool Emty(const vbrt::Variant& v) {
    using vbrt::VarType;
    switch (v.Type()) {
    case VarType::Empty:
    case VarType::Null:
        return true;
    case VarType::String:
        // Just the blank counts as empty here; a text holding a tab or a line break does not.
        return v.Get<std::string>().find_first_not_of(' ') == npos;
    case VarType::Integer:
        return v.Get<vbrt::Integer>() == 0;
    case VarType::Long:
        return v.Get<vbrt::Long>() == 0;
    case VarType::Single:
        return v.Get<float>() == 0;
    case VarType::Double:
        return v.Get<double>() == 0;
    case VarType::Currency:
        return v.Get<vbrt::Currency>().scaled == 0;
    case VarType::Date:
        return v.Get<vbrt::Date>() == vbrt::DateSerial(1901, 1, 1);
    case VarType::Boolean:
        return !v.Get<bool>();
    default:
        return false;
    }
}

void Inc(vbrt::Variant& v) {
    v = vbrt::Add(v, vbrt::Variant(vbrt::Integer{1}));
}

void Dec(vbrt::Variant& v) {
    v = vbrt::Subtract(v, vbrt::Variant(vbrt::Integer{1}));
}

vbrt::Variant IncA(vbrt::Variant& v) {
    // The copy has to be taken before Inc, which overwrites v in place.
    vbrt::Variant before = v;
    Inc(v);
    return before;
}

vbrt::Variant IncB(vbrt::Variant& v) {
    Inc(v);
    return v;
}

vbrt::Variant DecA(vbrt::Variant& v) {
    vbrt::Variant before = v;
    Dec(v);
    return before;
}

vbrt::Integer DecB(vbrt::Integer& i) {
    i = vbrt::Sub16(i, 1);
    return i;
}

} // namespace core
