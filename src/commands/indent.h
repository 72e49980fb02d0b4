#pragma once

#include <string>
#include <string_view>

namespace commands {

// Where a selection's first and last lines stand in their code.
struct IndentSpan {
    // The first line begins where its line begins (or after white space only).
    bool firstLineWhole = true;
    // A last line without a line end runs to its line's end (a module's last line).
    bool lastLineWhole = false;
};

// The span of a selection from what its first line holds before it and its last line after it:
// a line is whole when only white space of it lies outside the selection.
IndentSpan SpanAround(std::string_view before, std::string_view after);

// Re-indents code by its block structure, tabSize blanks a level. A selection that begins
// with a procedure header (after directives) starts at column 0, any other at one level. A
// whole line changes only in its leading white space and loses its trailing white space; a
// partly selected first or last line stays as written. Attribute lines stay as they stand,
// and so do directives between procedures and between a header and its body. Every line
// gets a CR LF but a last line that had none.
std::string IndentCode(std::string_view text, int tabSize, IndentSpan span = {});

} // namespace commands
