/*
 * Gives the 16-bit and 32-bit integers arithmetic that raises an error where C++ would wrap or be
 * undefined. Each operation is done in 64 bits, wide enough for any result of two 32-bit operands,
 * and then narrowed by ToInteger or ToLong, which raise 6 when it does not fit.
 */
#include "vbrt/integer.h"

#include "vbrt/error.h"

#include <cmath>
#include <limits>

namespace vbrt {

Integer ToInteger(std::int64_t value) {
    if (value < std::numeric_limits<Integer>::min() ||
        value > std::numeric_limits<Integer>::max()) {
        Raise(6);
    }
    return static_cast<Integer>(value);
}

Long ToLong(std::int64_t value) {
    if (value < std::numeric_limits<Long>::min() || value > std::numeric_limits<Long>::max()) {
        Raise(6);
    }
    return static_cast<Long>(value);
}

namespace {

std::int64_t CheckedDiv(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        Raise(11);
    }
    return a / b;
}

std::int64_t CheckedMod(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        Raise(11);
    }
    return a % b;
}

} // namespace

Integer Add16(Integer a, Integer b) {
    return ToInteger(std::int64_t{a} + b);
}
Integer Sub16(Integer a, Integer b) {
    return ToInteger(std::int64_t{a} - b);
}
Integer Mul16(Integer a, Integer b) {
    return ToInteger(std::int64_t{a} * b);
}
Integer Div16(Integer a, Integer b) {
    return ToInteger(CheckedDiv(a, b));
}
Integer Mod16(Integer a, Integer b) {
    return ToInteger(CheckedMod(a, b));
}
Integer Neg16(Integer a) {
    return ToInteger(-std::int64_t{a});
}
Long Add32(Long a, Long b) {
    return ToLong(std::int64_t{a} + b);
}
Long Sub32(Long a, Long b) {
    return ToLong(std::int64_t{a} - b);
}
Long Mul32(Long a, Long b) {
    return ToLong(std::int64_t{a} * b);
}
Long Div32(Long a, Long b) {
    return ToLong(CheckedDiv(a, b));
}
Long Mod32(Long a, Long b) {
    return ToLong(CheckedMod(a, b));
}
Long Neg32(Long a) {
    return ToLong(-std::int64_t{a});
}

namespace {

template <class T> T RoundEven(double value) {
    double r = std::nearbyint(value); // the default rounding mode is half to even
    // Written as a negated range test so that NaN, which fails both comparisons, raises as well.
    // The test comes after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and
    // raises.
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max()))) {
        Raise(6);
    }
    return static_cast<T>(r);
}

} // namespace

Integer CInt(double value) {
    return RoundEven<Integer>(value);
}
Long CLng(double value) {
    return RoundEven<Long>(value);
}

} // namespace vbrt
