/*
 * Runs Format over tables of number and date patterns. The date cases start from a fresh
 * RuntimeState and then change the separator, to show that "/" in a pattern follows the setting.
 */
#include "vbrt/format.h"

#include "vbrt/runtime.h"

#include <gtest/gtest.h>

using namespace vbrt;

// The cases include more digits than slots (1234567), a half rounded away from zero (2.5 to 3), a
// zero that "####" leaves blank, and text that passes through unchanged.
TEST(Format, NumberPatterns) {
    struct Case {
        Variant value;
        const char* pattern;
        const char* out;
    } cases[] = {
        {Variant(Integer{42}), "00000", "00042"},
        {Variant(Long{1234567}), "00000", "1234567"},
        {Variant(Integer{7}), "0000000", "0000007"},
        {Variant(Integer{-5}), "00000", "-00005"},
        {Variant(2.5), "00000", "00003"},
        {Variant(Integer{0}), "####", ""},
        {Variant(Integer{120}), "####", "120"},
        {Variant(123456), "####", "123456"},
        {Variant("17"), "00000", "00017"},
        {Variant("n/a"), "00000", "n/a"},
        {Variant(3.14159), "0.00", "3.14"},
        {Variant(3.1), "0.0#", "3.1"},
        {Variant(Integer{42}), "", "42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.out) << CStr(c.value) << " " << c.pattern;
    }
}

TEST(Format, DatePatternsUseTheSettingsSeparator) {
    Runtime() = RuntimeState{};
    Variant d(DateSerial(2026, 3, 7));
    struct Case {
        const char* pattern;
        const char* out;
    } cases[] = {
        {"m/d/yy", "3/7/26"},
        {"mm/dd/yyyy", "03/07/2026"},
        {"m/d/yyyy", "3/7/2026"},
        {"MM/DD/YYYY", "03/07/2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(d, c.pattern), c.out) << c.pattern;
    }
    Runtime().dateSeparator = "-";
    EXPECT_EQ(Format(d, "mm/dd/yyyy"), "03-07-2026");
    // The text is first read as a date, then written again in the shorter pattern.
    EXPECT_EQ(Format(Variant("3-7-2026"), "m/d/yy"), "3-7-26");
    // 0.5 is noon: hour 12 stays 12 and takes PM.
    EXPECT_EQ(Format(Variant(Date{DateSerial(2026, 3, 7).serial + 0.5}), "hh:nn AM/PM"),
              "12:00 PM");
}
