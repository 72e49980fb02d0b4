#pragma once

#include <string>

namespace xbase {

// Converts xBase source text line by line into Visual Basic text appended to result (each
// line ends in CR LF). A failure is reported with ShowSystemError; the lines converted so far
// stay in result and false is returned.
bool ConvertXBaseBlock(const std::string& text, std::string& result);

} // namespace xbase
