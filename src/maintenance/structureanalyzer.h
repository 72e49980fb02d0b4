#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace maintenance {

// The text without leading and trailing blanks, padded with blanks to count characters
// (a longer text stays whole).
std::string PadR(std::string_view text, int16_t count);

// The nesting of the code: every line again (lines end in CR LF) behind a depth column and
// an indentation by depth, with a note after each closing statement that does not close the
// innermost open structure.
std::string AnalyzeStructure(std::string_view code);

} // namespace maintenance
