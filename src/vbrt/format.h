#pragma once

#include "vbrt/variant.h"

#include <string>
#include <string_view>

namespace vbrt {

// Format(value, pattern) for number patterns of "0" (a digit, zero-padded) and "#" (a digit,
// nothing when insignificant), with "." for decimals, and for date patterns of d, dd, m, mm, yy,
// yyyy (any letter case), h, hh, n, nn, s, ss and AM/PM; "/" stands for the date separator of
// the runtime's settings. Other characters are copied. An empty pattern gives CStr; a text that
// is not a number or date (as the pattern needs) is returned as it is.
std::string Format(const Variant& value, std::string_view pattern = {});

} // namespace vbrt
