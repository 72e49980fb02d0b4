#pragma once

#include <cstdint>

namespace vbrt {

// The language's 16-bit and 32-bit integers.
using Integer = std::int16_t;
using Long = std::int32_t;

// Narrowing with the language's overflow error (6).
Integer ToInteger(std::int64_t value);
Long ToLong(std::int64_t value);

// Checked arithmetic: error 6 on overflow; Div ("\") and Mod raise 11 for a zero divisor.
Integer Add16(Integer a, Integer b);
Integer Sub16(Integer a, Integer b);
Integer Mul16(Integer a, Integer b);
Integer Div16(Integer a, Integer b);
Integer Mod16(Integer a, Integer b);
Integer Neg16(Integer a);
Long Add32(Long a, Long b);
Long Sub32(Long a, Long b);
Long Mul32(Long a, Long b);
Long Div32(Long a, Long b);
Long Mod32(Long a, Long b);
Long Neg32(Long a);

// Rounds half to even; error 6 outside the type's range (NaN included).
Integer CInt(double value);
Long CLng(double value);

} // namespace vbrt
