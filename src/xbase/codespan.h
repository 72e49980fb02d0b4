#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace xbase {

// Where a converted line holds code: outside its double-quoted literals and before a comment
// mark ("'" outside a literal). With singleQuotes, "'" opens a literal too (xBase source that
// still has its single-quoted strings) and there is no comment mark.
//
// A find whose first (or last) character is a letter, digit or "_" matches only where the
// character before (or after) it is not one: "go" is not found in "cargo".

bool IsNameChar(char c);

std::size_t FindCode(std::string_view line, std::string_view find, bool anyCase,
                     std::size_t from = 0, bool singleQuotes = false);
// Every such match, left to right, none overlapping the one before.
std::vector<std::size_t> FindAllCode(std::string_view line, std::string_view find, bool anyCase);
// The same match rule at name boundaries, over the whole line (literals and comments too).
std::size_t FindWhole(std::string_view line, std::string_view find, bool anyCase);
bool HoldsCode(std::string_view line, std::string_view find, bool anyCase);
// Replaces the first such match; false when there is none.
bool ReplaceFirstCode(std::string& line, std::string_view find, std::string_view repl,
                      bool anyCase);
std::string ReplaceAllCode(const std::string& line, std::string_view find, std::string_view repl,
                           bool anyCase);
// Position of the comment mark that ends the line's code; npos when there is none.
std::size_t CommentMark(std::string_view line);
// xBase strings in single quotes written in double quotes (inner double quotes doubled); double-
// quoted strings and everything else stay as they are.
std::string DoubleQuoteStrings(std::string_view line);

// The text without the blanks and tabs at either end (or at its end).
std::string Trim(std::string_view text);
std::string RTrim(std::string_view text);
// Tabs outside double-quoted literals written as blanks.
std::string TabsAsBlanks(std::string_view line);
// The pieces of a converted line's code between the separators that stand outside double-quoted
// literals, parentheses, brackets and braces.
std::vector<std::string> SplitCode(std::string_view line, char separator);

} // namespace xbase
