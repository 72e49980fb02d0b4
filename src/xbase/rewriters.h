#pragma once

#include <cstddef>
#include <string>

namespace xbase {

// The text that GetNextWord reads, the position of its next character (from 1) and the last
// position it may read.
struct WorkTextState {
    std::string gWorkText;
    std::size_t gWorkTextPos = 1;
    std::size_t gWorkTextEnd = 0;
};

// The next token of the work text: a run of blanks, a CR with the LF after it, one of the
// characters 223, 181, 239 and 167 alone, or a run of any other characters; "" at the end.
std::string GetNextWord(WorkTextState& w);

// The next operand of text (a run of word characters, parentheses and brackets, with anything
// inside double quotes); it and what the scan passed over are removed from text.
std::string GetNextPSOWord(std::string& text);

// "a $ b" written as "InStr(1, b, a, 1) > 0"; the line unchanged when an operand is ambiguous.
std::string ConvertDollarOperator(const std::string& line);
// "x++" / "--x" statements to Inc / Dec, and the operators inside expressions to IncA, IncB,
// DecA and DecB. Rewrites line in place and returns it.
std::string ConvertIncDec(std::string& line);
// "name += expr" and "name -= expr" written out in full, or the line unchanged.
std::string ConvertPlusEquals(const std::string& line);
std::string ConvertMinusEquals(const std::string& line);
// The xBase names that clash with Visual Basic words replaced; rewrites line in place.
std::string RenameReserved(std::string& line);
// "" for a comment that is little more than a date, else the trimmed text.
std::string DropDateOnlyComment(const std::string& text);

// Whether text trims to "" (blanks only).
bool Blank(const std::string& text);

} // namespace xbase
