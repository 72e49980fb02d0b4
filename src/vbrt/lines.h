#pragma once

#include <string_view>
#include <vector>

namespace vbrt {

// A line of a text as the file holds it: its text without the line end, and the line end,
// "\r\n", "\n", or "" for a last line without one. A CR that no LF follows stays in the text.
struct PhysicalLine {
    std::string_view text;
    std::string_view end;
};

// The lines of a text, split after each LF; a text that ends with a line end has no empty
// line after it, and "" has no line.
std::vector<PhysicalLine> SplitPhysicalLines(std::string_view text);

} // namespace vbrt
