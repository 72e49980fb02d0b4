#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vbrt {

enum class Compare { Binary = 0, Text = 1 };

// Trimming removes the space character only (not tabs).
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// The same trim as Trim, without a copy: the blanks (spaces) at both ends gone, tabs kept.
// White space, blanks and tabs, at both ends or at one end gone. Each trim gives a part of the
// text it is given (an empty one at its end where nothing is left), so its place there can be
// taken. Inline and by plain loops: the readers of code call them for every line.
inline std::string_view TrimBlanks(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') {
        ++b;
    }
    while (e > b && s[e - 1] == ' ') {
        --e;
    }
    return s.substr(b, e - b);
}
inline bool IsWhiteChar(char c) {
    return c == ' ' || c == '\t';
}
inline std::string_view TrimWhiteStart(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && IsWhiteChar(s[b])) {
        ++b;
    }
    return s.substr(b);
}
inline std::string_view TrimWhiteEnd(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && IsWhiteChar(s[e - 1])) {
        --e;
    }
    return s.substr(0, e);
}
inline std::string_view TrimWhite(std::string_view s) {
    return TrimWhiteEnd(TrimWhiteStart(s));
}

// Letter case of the Windows-1252 letters; other bytes stay.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
char UCaseChar(char c);
char LCaseChar(char c);

// Equality under text compare: letter case ignored.
bool EqualText(std::string_view a, std::string_view b);

// 1-based position of find in text at or after start, 0 when absent. An empty text gives 0, an
// empty find gives start (0 past the end). start 0 raises error 5. Text compare ignores letter
// case.
std::size_t InStr(std::size_t start, std::string_view text, std::string_view find,
                  Compare compare = Compare::Binary);
inline std::size_t InStr(std::string_view text, std::string_view find,
                         Compare compare = Compare::Binary) {
    return InStr(1, text, find, compare);
}

// Left$, Right$ and Mid$ with 1-based start; lengths past the end are cut. Mid start 0 raises 5.
std::string Left(std::string_view s, std::size_t length);
std::string Right(std::string_view s, std::size_t length);
std::string Mid(std::string_view s, std::size_t start);
std::string Mid(std::string_view s, std::size_t start, std::size_t length);

// The leading number of a text (blanks, tabs and line feeds skipped, &H and &O prefixes); 0 when
// there is none.
double Val(std::string_view s);

// The number as the language prints it, with a leading blank when not negative (" 5", "-2.5",
// " .5", " 1E+20").
std::string Str(double value);
std::string Str(std::int64_t value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string Str(T value) {
    return Str(static_cast<std::int64_t>(value));
}

// The number as CStr gives it ("5", "0.5", "1E+20"): 15 significant digits, 7 for singles.
std::string NumberText(double value, int significantDigits = 15);

} // namespace vbrt
