/*
 * Checks rounding and overflow at the edges of both integer types. ErrorOf runs a small function
 * and its result is compared with the expected error number: 6 for overflow, 11 for a zero
 * divisor.
 */
#include "vbrt/integer.h"

#include "testsupport/vberror.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vbrt;
using testsupport::ErrorOf;

TEST(Integer, CIntAndCLngRoundHalfToEven) {
    struct Case {
        double in;
        int out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},         {-0.5, 0},
                 {-1.5, -2}, {2.4999, 2}, {32767.4, 32767}, {-32768.5, -32768}};
    // All results fit in 16 bits, so one table serves both conversions.
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
}

TEST(Integer, OverflowRaisesSix) {
    EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), 6);
    // This rounds to -32769, while -32768.5 in the table above goes to the even -32768 and fits.
    EXPECT_EQ(ErrorOf([] { CInt(-32768.6); }), 6);
    EXPECT_EQ(ErrorOf([] { CInt(std::nan("")); }), 6);
    EXPECT_EQ(ErrorOf([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(ErrorOf([] { Add16(32767, 1); }), 6);
    EXPECT_EQ(ErrorOf([] { Sub16(-32768, 1); }), 6);
    // The product is 40000, above 32767.
    EXPECT_EQ(ErrorOf([] { Mul16(200, 200); }), 6);
    EXPECT_EQ(ErrorOf([] { Neg16(-32768); }), 6);
    EXPECT_EQ(ErrorOf([] { Div16(-32768, -1); }), 6);
    EXPECT_EQ(ErrorOf([] { Add32(2147483647, 1); }), 6);
    EXPECT_EQ(ErrorOf([] { ToInteger(40000); }), 6);
    EXPECT_EQ(ErrorOf([] { Div16(1, 0); }), 11);
    EXPECT_EQ(ErrorOf([] { Mod32(1, 0); }), 11);
    EXPECT_EQ(Add16(32766, 1), 32767);
    // -3.5 is cut toward zero, leaving -1 as the remainder.
    EXPECT_EQ(Div16(-7, 2), -3);
    EXPECT_EQ(Mod16(-7, 2), -1);
    EXPECT_EQ(Mul32(65536, 32767), 2147418112);
}
