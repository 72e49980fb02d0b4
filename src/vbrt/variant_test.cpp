/*
 * Pins down which kind a value gets, how it converts and what kind arithmetic returns. Equality of
 * two variants compares the kind before the value, so an expected Long 32768 doesn't match a
 * Double 32768. Failures are checked by error number: 6 for range, 13 for a wrong type and 94 for
 * Null.
 */
#include "vbrt/variant.h"

#include "testsupport/vberror.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

using namespace vbrt;
using testsupport::ErrorOf;

TEST(Variant, KindsAndNumericTexts) {
    EXPECT_EQ(Variant().Type(), VarType::Empty);
    EXPECT_EQ(Variant::Null().Type(), VarType::Null);
    EXPECT_EQ(Variant(Integer{1}).Type(), VarType::Integer);
    // A bare int literal becomes a Long, which is why the Integer cases spell out Integer{1}.
    EXPECT_EQ(Variant(1).Type(), VarType::Long);
    EXPECT_EQ(Variant(1.0f).Type(), VarType::Single);
    EXPECT_EQ(Variant(Currency{1}).Type(), VarType::Currency);
    EXPECT_EQ(Variant(DateSerial(2000, 1, 1)).Type(), VarType::Date);
    // Relies on the const char* constructor; without it the pointer would convert to bool rather
    // than to std::string.
    EXPECT_EQ(Variant("x").Type(), VarType::String);
    EXPECT_EQ(Variant(true).Type(), VarType::Boolean);
    EXPECT_EQ(Variant(std::uint8_t{1}).Type(), VarType::Byte);
    EXPECT_EQ(Variant(ObjectRef{}).Type(), VarType::Object);
    EXPECT_TRUE(Variant(" 12.5 ").IsNumeric());
    EXPECT_TRUE(Variant("&H1F").IsNumeric());
    EXPECT_FALSE(Variant("12a").IsNumeric());
    EXPECT_FALSE(Variant("").IsNumeric());
}

TEST(Variant, Conversions) {
    EXPECT_EQ(CInt(Variant("2.5")), 2);
    EXPECT_EQ(CInt(Variant(true)), -1);
    EXPECT_EQ(CInt(Variant()), 0);
    // Together with 2.5 giving 2 above, 3.5 giving 4 shows that halves go to the even neighbour.
    EXPECT_EQ(CLng(Variant(3.5)), 4);
    EXPECT_EQ(CStr(Variant(Integer{-7})), "-7");
    EXPECT_EQ(CStr(Variant(0.5)), "0.5");
    EXPECT_EQ(CStr(Variant(2.5f)), "2.5");
    EXPECT_EQ(CStr(Variant(Currency::FromDouble(-12.5))), "-12.5");
    EXPECT_EQ(CStr(Variant(true)), "True");
    EXPECT_EQ(CStr(Variant()), "");
    EXPECT_EQ(CStr(Variant(DateSerial(2026, 7, 4))), "7/4/2026");
    EXPECT_EQ(Str(Variant(Integer{3})), " 3");
    EXPECT_TRUE(CBool(Variant("true")));
    EXPECT_TRUE(CBool(Variant(2)));
    EXPECT_FALSE(CBool(Variant("0")));
    EXPECT_EQ(CDate(Variant("7/4/2026")), DateSerial(2026, 7, 4));
    // Serial 2 is 1 January 1900, and the 365 days of that year lead to 367.
    EXPECT_EQ(CDate(Variant(367)), DateSerial(1901, 1, 1));

    EXPECT_EQ(ErrorOf([] { CInt(Variant("abc")); }), 13);
    EXPECT_EQ(ErrorOf([] { CInt(Variant(40000)); }), 6);
    EXPECT_EQ(ErrorOf([] { CStr(Variant::Null()); }), 94);
    EXPECT_EQ(ErrorOf([] { CDbl(Variant(ObjectRef{})); }), 13);
    // Neither True nor False, so the text is tried as a number and fails there.
    EXPECT_EQ(ErrorOf([] { CBool(Variant("maybe")); }), 13);
    EXPECT_EQ(ErrorOf([] { CDate(Variant(1e9)); }), 6);
}

TEST(Variant, ArithmeticWidensLikeTheLanguage) {
    struct Case {
        Variant a;
        Variant b;
        Variant sum;
    } cases[] = {
        {Variant(), Variant(Integer{1}), Variant(Integer{1})},
        {Variant(Integer{32767}), Variant(Integer{1}), Variant(Long{32768})},
        {Variant(Long{2147483647}), Variant(Integer{1}), Variant(2147483648.0)},
        {Variant(std::uint8_t{255}), Variant(std::uint8_t{1}), Variant(Integer{256})},
        {Variant(true), Variant(Integer{1}), Variant(Integer{0})},
        {Variant("5"), Variant(Integer{1}), Variant(6.0)},
        {Variant("5"), Variant("1"), Variant("51")},
        {Variant(1.5f), Variant(Integer{1}), Variant(2.5f)},
        {Variant(1.5f), Variant(Long{1}), Variant(2.5)},
        {Variant(Currency{15000}), Variant(Integer{1}), Variant(Currency{25000})},
        {Variant(DateSerial(2026, 1, 31)), Variant(Integer{1}), Variant(DateSerial(2026, 2, 1))},
        {Variant::Null(), Variant(Integer{1}), Variant::Null()},
    };
    for (const Case& c : cases) {
        // Null equals Null in this C++ comparison, so the last row can be checked like the others.
        // The message is built only on failure; CStr would raise 94 for that row.
        EXPECT_EQ(Add(c.a, c.b), c.sum) << CStr(c.a);
    }
    // One below the smallest Integer, so the result widens downwards as well.
    EXPECT_EQ(Subtract(Variant(Integer{-32768}), Variant(Integer{1})), Variant(Long{-32769}));
    EXPECT_EQ(Subtract(Variant(DateSerial(2026, 1, 3)), Variant(DateSerial(2026, 1, 1))),
              Variant(2.0));
    EXPECT_EQ(ErrorOf([] { Add(Variant("x"), Variant(Integer{1})); }), 13);
    EXPECT_EQ(ErrorOf([] { Add(Variant(ObjectRef{}), Variant(Integer{1})); }), 13);
}
