#pragma once

#include "vbrt/integer.h"
#include "vbrt/strings.h"
#include "vbrt/variant.h"

#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace core {

// Where GetLine stands: the text it walks (its bytes, length and width), the start of the next
// line and that line's number, and the line handed out last, which must still be there for a
// call to go on from the cursor.
struct LineCursor {
    const char* data = nullptr;
    std::size_t size = 0;
    std::size_t width = 0;
    std::size_t next = 0; // npos: no CR LF followed the last line
    std::size_t line = 0; // 0: no walk yet
    std::size_t lastStart = 0;
    std::string lastLine; // the bytes from the last line's start to next
};

// The string library's state: the line cursor and the hooks the program connects.
struct StringLibState {
    LineCursor lineCursor;
    // The program's one error report (number, description, procedure name).
    std::function<void(int, const std::string&, const std::string&)> systemError;
    // A message box with the critical icon (text, title).
    std::function<void(const std::string&, const std::string&)> criticalMessage;
    // Lets pending window messages be processed.
    std::function<void()> yield;
};

StringLibState& StringLib();

// Small tests on text, one copy for every tool.
// The text without the blanks at either end (tabs stay).
using vbrt::TrimBlanks;
bool StartsWith(std::string_view s, std::string_view prefix);
bool Contains(std::string_view s, std::string_view part);

// Walks a text line by line: each line is handed over without its CR LF, with whether it had
// one. A last line without CR LF is handed over too, also when it is one character; nothing
// follows a final CR LF.
template <typename Fn> void ForEachLine(std::string_view text, Fn&& fn) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            fn(text.substr(start), false);
            return;
        }
        fn(text.substr(start, end - start), true);
        start = end + 2;
    }
}

// Characters that make up a token.
using CharSet = std::bitset<256>;

// Removes the next token from the front of text: the separators before it, the token and the
// one separator after it. Blanks that are all that is left stay.
std::string TakeToken(std::string& text, const CharSet& tokenChars);

// A token of letters, digits and the characters of extraChars.
std::string GetNextToken(std::string& text, std::string_view extraChars);
// The same for a variant variable; Empty and Null give "" and stay as they are.
std::string GetNextToken(vbrt::Variant& text, std::string_view extraChars);

// Every occurrence of find replaced, left to right, inserted text never searched again. An empty
// find leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view repl);
std::string ReplaceAllText(std::string_view text, std::string_view find, std::string_view repl);
// The first occurrence of find (letter case ignored) replaced in text; returns text.
std::string& ReplaceFirst(std::string& text, std::string_view find, std::string_view repl);

// Position of the last occurrence of find in text (overlaps count), 0 when none or find is "".
std::size_t InStrLast(std::string_view find, std::string_view text);

// Lines end at CR LF; with a width above 0 longer lines are cut into pieces of that many
// characters. The text after the last CR LF is a line when it is not empty.
std::size_t LineCount(std::string_view text, std::size_t width = 0);
// Line number line (from 1) without its CR LF; "" past the end. Called for line n + 1 of the same
// text after line n, it goes on from the cursor; any other call walks from line 1.
std::string GetLine(std::string_view text, std::size_t width, std::size_t line);

std::size_t CountLeadingBlanks(std::string_view text);
bool IsDigitChar(std::string_view text);
bool IsLetterChar(std::string_view text);

// Whether the value is the blank value of its kind: Empty, Null, a blank text, zero, the date
// 1 January 1901 00:00, False. Other kinds are never empty.
bool Emty(const vbrt::Variant& v);

void Inc(vbrt::Variant& v);
void Dec(vbrt::Variant& v);
vbrt::Variant IncA(vbrt::Variant& v); // the value before
vbrt::Variant IncB(vbrt::Variant& v); // the value after
vbrt::Variant DecA(vbrt::Variant& v); // the value before
vbrt::Integer DecB(vbrt::Integer& i); // the value after; error 6 below -32768

} // namespace core
