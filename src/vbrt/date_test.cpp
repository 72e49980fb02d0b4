/*
 * Checks the date functions from day serials up to text, using known days, a table of parse cases
 * and the settings held in Runtime(). The tests share that state: a clock, order or separator set
 * in one stays in force until something assigns it again. Dates are compared through their serial,
 * with the time of day as its fraction.
 */
#include "vbrt/date.h"

#include "vbrt/error.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

using namespace vbrt;

TEST(Date, SerialsAndParts) {
    EXPECT_EQ(DateSerial(1899, 12, 30).serial, 0);
    // 1 January 1900 is serial 2, and 1900 has 365 days because it is not a leap year, which gives
    // 367.
    EXPECT_EQ(DateSerial(1901, 1, 1).serial, 367);
    // 1 January 2000 is 36526; 31 days of January and 28 of February bring it to 36585.
    EXPECT_EQ(DateSerial(2000, 2, 29).serial, 36585);
    EXPECT_EQ(DateSerial(2026, 13, 1), DateSerial(2027, 1, 1));
    EXPECT_EQ(DateSerial(2026, 3, 0), DateSerial(2026, 2, 28));
    EXPECT_EQ(DateSerial(26, 1, 1), DateSerial(2026, 1, 1));
    EXPECT_EQ(DateSerial(95, 1, 1), DateSerial(1995, 1, 1));
    EXPECT_THROW(DateSerial(10000, 1, 1), VbError);

    // 13:05:09 is second 47109 of 86400, so the fraction is about 0.545.
    Date d{DateSerial(2026, 12, 27).serial + TimeSerial(13, 5, 9).serial};
    EXPECT_EQ(Year(d), 2026);
    EXPECT_EQ(Month(d), 12);
    EXPECT_EQ(Day(d), 27);
    EXPECT_EQ(Hour(d), 13);
    EXPECT_EQ(Minute(d), 5);
    EXPECT_EQ(Second(d), 9);
    EXPECT_EQ(Weekday(d), 1); // a Sunday
    // Before day 0 the fraction still counts from midnight: -1.25 is 29 Dec 1899, 6:00.
    Date before{-1.25};
    // The whole part -1 gives the day and 0.25 the time after its midnight. Rounding down to -2
    // would give the 28th.
    EXPECT_EQ(Day(before), 29);
    EXPECT_EQ(Hour(before), 6);
}

TEST(Date, TodayComesFromTheClock) {
    // 0.75 is 18:00, so Today has a time of day to drop.
    Runtime().clock = [] { return Date{DateSerial(2026, 5, 4).serial + 0.75}; };
    EXPECT_EQ(Now().serial, DateSerial(2026, 5, 4).serial + 0.75);
    EXPECT_EQ(Today(), DateSerial(2026, 5, 4));
}

TEST(Date, ParsesByTheSystemRules) {
    // The fixed clock supplies the year for "3/4", which has none in its text.
    Runtime().clock = [] { return DateSerial(2026, 6, 15); };
    struct Case {
        const char* text;
        DateOrder order;
        Date expected;
    } cases[] = {
        {"12/25/2026", DateOrder::MDY, DateSerial(2026, 12, 25)},
        {"1-2-99", DateOrder::MDY, DateSerial(1999, 1, 2)},
        {"1/2/29", DateOrder::MDY, DateSerial(2029, 1, 2)},
        {"25/12/2026", DateOrder::MDY, DateSerial(2026, 12, 25)}, // the other order when needed
        {"1/2/2026", DateOrder::DMY, DateSerial(2026, 2, 1)},
        {"2026-12-25", DateOrder::DMY, DateSerial(2026, 12, 25)},
        {"3/4", DateOrder::MDY, DateSerial(2026, 3, 4)},
        {"Dec 25, 2026", DateOrder::MDY, DateSerial(2026, 12, 25)},
        {"25 december 2026", DateOrder::MDY, DateSerial(2026, 12, 25)},
        {"  12/25/2026  ", DateOrder::MDY, DateSerial(2026, 12, 25)},
        {"12/25/2026 1:30 PM", DateOrder::MDY,
         Date{DateSerial(2026, 12, 25).serial + TimeSerial(13, 30, 0).serial}},
        {"10:15:30", DateOrder::MDY, TimeSerial(10, 15, 30)},
    };
    for (const Case& c : cases) {
        // Each case needs its own order: "1/2/2026" is 1 February only under DMY.
        Runtime().dateOrder = c.order;
        Date d;
        ASSERT_TRUE(ParseDate(c.text, d)) << c.text;
        EXPECT_DOUBLE_EQ(d.serial, c.expected.serial) << c.text;
    }
    Runtime().dateOrder = DateOrder::MDY;
    // Among these are a month 13 in either order, a day February lacks, hour 25, a fourth number,
    // minute 61 and a lone number.
    for (const char* bad :
         {"", "abc", "13/13/2026", "2/30/2026", "12/25/2026 25:00", "1/2/3/4", "12:61", "5"}) {
        EXPECT_FALSE(IsDate(bad)) << bad;
    }
    EXPECT_THROW(DateValue("x"), VbError);
}

TEST(Date, ParsesWithTheSettingsSeparator) {
    Runtime().dateSeparator = "|";
    EXPECT_EQ(DateValue("12|25|2026"), DateSerial(2026, 12, 25));
    EXPECT_EQ(DateText(DateSerial(2026, 12, 25)), "12|25|2026");
}

TEST(Date, TextFollowsTheSettings) {
    // A new state drops the "|" separator and any clock set by another test.
    Runtime() = RuntimeState{};
    EXPECT_EQ(DateText(DateSerial(2026, 1, 5)), "1/5/2026");
    // Hour 0 is written as 12 AM; the next check has day 0, so the date is left out.
    EXPECT_EQ(DateText(Date{DateSerial(2026, 1, 5).serial + TimeSerial(0, 5, 0).serial}),
              "1/5/2026 12:05:00 AM");
    EXPECT_EQ(DateText(TimeSerial(15, 0, 1)), "3:00:01 PM");
    Runtime().dateOrder = DateOrder::DMY;
    Runtime().dateSeparator = ".";
    EXPECT_EQ(DateText(DateSerial(2026, 1, 5)), "5.1.2026");
}
