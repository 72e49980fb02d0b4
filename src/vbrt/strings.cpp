/*
 * Implements the language's string functions on single-byte text. Case conversion and text
 * comparison all go through one pair of tables built at compile time, so they agree on what a
 * letter is. Positions are 1-based at the interface and turned into 0-based offsets inside, with 0
 * free to mean "not found". Val reads numbers and Str and NumberText write them; bad arguments and
 * overflow leave through Raise.
 */
#include "vbrt/strings.h"

#include "vbrt/error.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vbrt {

std::string LTrim(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s) {
    return std::string(TrimBlanks(s));
}

namespace {

// Letter case of the system code page (Windows-1252): A-Z, the accented letters of the upper half,
// and the four letters whose pairs sit in 0x80-0x9F.
struct CaseTables {
    unsigned char upper[256];
    unsigned char lower[256];
    // Every byte first maps to itself, so whatever no pair overrides is unchanged by either table.
    constexpr CaseTables() : upper(), lower() {
        for (int i = 0; i < 256; ++i) {
            upper[i] = lower[i] = static_cast<unsigned char>(i);
        }
        // Enters both directions at once, which keeps the tables inverse for each pair of letters.
        auto pair = [this](int up, int low) {
            upper[low] = static_cast<unsigned char>(up);
            lower[up] = static_cast<unsigned char>(low);
        };
        for (int c = 'A'; c <= 'Z'; ++c) {
            pair(c, c + 32);
        }
        for (int c = 0xC0; c <= 0xDE; ++c) {
            // 0xD7 and 0xF7 are the multiplication and division signs: 32 apart like a letter
            // pair, but not letters.
            if (c != 0xD7) {
                pair(c, c + 32);
            }
        }
        pair(0x8A, 0x9A); // S caron
        pair(0x8C, 0x9C); // OE
        pair(0x8E, 0x9E); // Z caron
        pair(0x9F, 0xFF); // Y diaeresis
    }
};

constexpr CaseTables kCase;

} // namespace

char UCaseChar(char c) {
    // Where char is signed, a byte such as 0xE9 is negative; the cast makes it an index from 0 to
    // 255.
    return static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = UCaseChar(c);
    }
    return out;
}

char LCaseChar(char c) {
    return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = LCaseChar(c);
    }
    return out;
}

bool EqualText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    // The sizes are equal here, so one index serves both texts. It stops at the first difference.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LCaseChar(a[i]) != LCaseChar(b[i])) {
            return false;
        }
    }
    return true;
}

std::size_t InStr(std::size_t start, std::string_view text, std::string_view find,
                  Compare compare) {
    if (start == 0) {
        Raise(5);
    }
    // Tested before the empty find, so an empty find past the end gives 0 and not start.
    if (text.empty() || start > text.size()) {
        return 0;
    }
    if (find.empty()) {
        return start;
    }
    if (compare == Compare::Binary) {
        // For start 3 in "abcabc", the search for "bc" begins at offset 2, finds offset 4 and
        // returns 5.
        std::size_t p = text.find(find, start - 1);
        return p == std::string_view::npos ? 0 : p + 1;
    }
    // Folds both sides as it compares, so neither text is copied. The result is still a position
    // in the original text.
    auto eq = [](char a, char b) { return UCaseChar(a) == UCaseChar(b); };
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(start - 1), text.end(),
                          find.begin(), find.end(), eq);
    return it == text.end() ? 0 : static_cast<std::size_t>(it - text.begin()) + 1;
}

std::string Left(std::string_view s, std::size_t length) {
    return std::string(s.substr(0, length));
}

std::string Right(std::string_view s, std::size_t length) {
    // The comparison comes first because size() - length would wrap around for a longer length.
    return length >= s.size() ? std::string(s) : std::string(s.substr(s.size() - length));
}

std::string Mid(std::string_view s, std::size_t start) {
    return Mid(s, start, std::string_view::npos);
}

std::string Mid(std::string_view s, std::size_t start, std::size_t length) {
    if (start == 0) {
        Raise(5);
    }
    // substr throws std::out_of_range for an offset beyond the end, so such a start gives an empty
    // text here instead.
    if (start > s.size()) {
        return {};
    }
    return std::string(s.substr(start - 1, length));
}

// Works in two steps: copies the text without its blanks, then reads the longest number at the
// front and ignores the rest. "1 2 3" therefore reads as 123.
double Val(std::string_view s) {
    // The language skips blanks, tabs and line feeds anywhere in the number.
    std::string t;
    t.reserve(s.size());
    for (char c : s) {
        if (c != ' ' && c != '\t' && c != '\n') {
            t.push_back(c);
        }
    }
    std::size_t i = 0;
    if (t.size() >= 2 && t[0] == '&') {
        char kind = UCaseChar(t[1]);
        int base = kind == 'H' ? 16 : (kind == 'O' ? 8 : 0);
        // Skips "&H" or "&O", but only the "&" when no letter follows, so that in "&17" the 1 is
        // read as a digit.
        i = base != 0 ? 2 : 1;
        if (base == 0 && std::isdigit(static_cast<unsigned char>(t[1]))) {
            base = 8; // "&17" is octal too
        }
        if (base == 0) {
            return 0;
        }
        std::uint64_t v = 0;
        bool any = false;
        for (; i < t.size(); ++i) {
            char c = UCaseChar(t[i]);
            // 99 is above either base, so a character that is no digit ends the number, just as an
            // 8 does in octal.
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
            if (d >= base) {
                break;
            }
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
            any = true;
            // Checked after each digit, so v stays far below the 64-bit limit when it is
            // multiplied again.
            if (v > 0xFFFFFFFFull) {
                Raise(6);
            }
        }
        if (!any) {
            return 0;
        }
        // 16-bit and 32-bit literals wrap to negative like the language's constants.
        if (v <= 0xFFFF) {
            // "&HFFFF" is 65535 and becomes -1, while "&H10000" is above this range and stays
            // 65536.
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    std::string num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        num.push_back(t[i++]);
    }
    bool digits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        num.push_back(t[i++]);
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        num.push_back(t[i++]);
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            num.push_back(t[i++]);
            digits = true;
        }
    }
    // A sign or a point alone is not a number.
    if (!digits) {
        return 0;
    }
    if (i < t.size() && (UCaseChar(t[i]) == 'E' || UCaseChar(t[i]) == 'D')) {
        // The exponent is read with an index and text of its own and joined only when it has
        // digits, so "1e" still gives 1. It is written with "e" for a "D" too, since strtod does
        // not know "D".
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            exp.push_back(t[j++]);
        }
        bool expDigits = false;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) {
            exp.push_back(t[j++]);
            expDigits = true;
        }
        if (expDigits) {
            num += exp;
        }
    }
    double v = std::strtod(num.c_str(), nullptr);
    if (std::isinf(v)) {
        Raise(6);
    }
    return v;
}

std::string NumberText(double value, int significantDigits) {
    // Negative zero also equals 0 and gives "0", where %G would print "-0".
    if (value == 0) {
        return "0";
    }
    char buf[64];
    // %G drops trailing zeros and turns to an exponent below 1E-04 or when the digits do not
    // suffice: with 15 digits, 123456789012345 is printed in full and 1e20 as "1E+20".
    std::snprintf(buf, sizeof buf, "%.*G", significantDigits, value);
    return buf;
}

std::string Str(double value) {
    std::string t = NumberText(value);
    // rfind at position 0 tests the prefix only. "0.5" becomes ".5" and "-0.25" becomes "-.25",
    // while "10.5" is left alone.
    if (t.rfind("0.", 0) == 0) {
        t.erase(0, 1);
    } else if (t.rfind("-0.", 0) == 0) {
        t.erase(1, 1);
    }
    return value >= 0 ? " " + t : t;
}

std::string Str(std::int64_t value) {
    std::string t = std::to_string(value);
    return value >= 0 ? " " + t : t;
}

} // namespace vbrt
