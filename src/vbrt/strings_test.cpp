/*
 * Checks the string functions by example, with weight on the edges: empty texts, starts past the
 * end, bytes of the upper half and numbers that break off. Functions with many input forms are
 * tested from tables of cases, the others by single expectations. Errors are expected as VbError,
 * without a look at their number.
 */
#include "vbrt/strings.h"

#include "vbrt/error.h"

#include <gtest/gtest.h>

using namespace vbrt;

TEST(Strings, TrimTakesBlanksAndTrimWhiteTabsToo) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(RTrim(""), "");
    // Blanks alone, or white space: blanks and tabs.
    EXPECT_EQ(TrimBlanks(" \ta b\t "), "\ta b\t");
    EXPECT_EQ(TrimWhite(" \ta b\t "), "a b");
    EXPECT_EQ(TrimWhiteStart("\t a "), "a ");
    EXPECT_EQ(TrimWhiteEnd(" a \t"), " a");
    EXPECT_EQ(TrimWhite(" \t "), "");
    // What is left is a part of the text, also when nothing is: its place can be taken.
    const std::string_view white = "x \t ";
    // The view begins at offset 1 and is all white, so the empty result must point at its end,
    // offset 4.
    EXPECT_EQ(TrimWhite(white.substr(1)).data(), white.data() + white.size());
    // Here the view is the single blank at offset 1, so its end is offset 2, where the tab stands.
    EXPECT_EQ(TrimBlanks(white.substr(1, 1)).data(), white.data() + 2);
}

TEST(Strings, CaseFollowsTheLettersOfTheCodePage) {
    EXPECT_EQ(UCase("abz\xe9!"), "ABZ\xc9!");
    EXPECT_EQ(LCase("ABZ\xc9!"), "abz\xe9!");
    // The literal is split because a hex escape takes every hex digit that follows: "\xe9c" would
    // be read as one escape.
    EXPECT_EQ(UCase("%\xe9"
                    "c"),
              "%\xc9"
              "C"); // a keystroke box's text
    EXPECT_EQ(UCase("c\xf3"
                    "digo \x9a\x9c\x9e\xff"),
              "C\xd3"
              "DIGO \x8a\x8c\x8e\x9f");
    // Not letters, or no capital in the code page: division and multiplication signs, sharp s,
    // micro.
    EXPECT_EQ(UCase("\xf7\xdf\xb5\x83"), "\xf7\xdf\xb5\x83");
    EXPECT_EQ(LCase("\xd7"), "\xd7");
    EXPECT_TRUE(EqualText("Sample.VBP", "sample.vbp"));
    EXPECT_TRUE(EqualText("M\xf3"
                          "dulo1.bas",
                          "M\xd3"
                          "DULO1.BAS"));
    EXPECT_TRUE(EqualText("", ""));
    // The two signs are 32 apart, so folding by a plain offset would wrongly make them equal.
    EXPECT_FALSE(EqualText("\xf7", "\xd7"));
    EXPECT_FALSE(EqualText("abc", "abcd"));
    EXPECT_EQ(InStr(1,
                    "x = C\xd3"
                    "DIGO",
                    "c\xf3"
                    "digo",
                    Compare::Text),
              5u);
}

TEST(Strings, InStr) {
    // The cases with an empty find differ only in start: 2 lies inside "abc" and is returned, 4 is
    // past its end and gives 0.
    struct Case {
        std::size_t start;
        const char* text;
        const char* find;
        Compare compare;
        std::size_t out;
    } cases[] = {
        {1, "abcabc", "bc", Compare::Binary, 2}, {3, "abcabc", "bc", Compare::Binary, 5},
        {1, "abcabc", "BC", Compare::Binary, 0}, {1, "abcabc", "BC", Compare::Text, 2},
        {3, "abcABC", "bc", Compare::Text, 5},   {1, "", "a", Compare::Binary, 0},
        {2, "abc", "", Compare::Binary, 2},      {4, "abc", "", Compare::Binary, 0},
        {9, "abc", "a", Compare::Binary, 0},
    };
    for (const Case& c : cases) {
        // Prints the text and the searched part on failure, since the line number is the same for
        // all cases.
        EXPECT_EQ(InStr(c.start, c.text, c.find, c.compare), c.out) << c.text << "/" << c.find;
    }
    EXPECT_THROW(InStr(0, "abc", "a"), VbError);
}

TEST(Strings, LeftRightMid) {
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 9), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 9), "abc");
    EXPECT_EQ(Mid("abcde", 2, 3), "bcd");
    EXPECT_EQ(Mid("abcde", 4), "de");
    // A start past the end is no error, unlike start 0 below.
    EXPECT_EQ(Mid("abc", 7), "");
    EXPECT_THROW(Mid("abc", 0), VbError);
}

// The cases cover where reading stops: at a letter, at an exponent without digits ("1e" is 1), at
// a second point ("1.2.3" is 1.2) and at a prefix without digits ("&H" is 0). "&HFFFF" shows the
// wrap of 16-bit values to negative.
TEST(Strings, ValReadsTheLeadingNumber) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {{"", 0},      {"abc", 0},  {"  12abc", 12},     {"1 2 3", 123}, {"-3.5e2x", -350},
                 {"\t7", 7},   {".5", 0.5}, {"1e", 1},           {"&HFF", 255},  {"&HFFFF", -1},
                 {"&O17", 15}, {"&H", 0},   {"2000 Left", 2000}, {"+4", 4},      {"1.2.3", 1.2}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.in), c.out) << c.in;
    }
}

TEST(Strings, StrGivesALeadingBlankForNonNegatives) {
    EXPECT_EQ(Str(std::int64_t{5}), " 5");
    EXPECT_EQ(Str(std::int64_t{-5}), "-5");
    // An int reaches the 64-bit overload through the template; with the two plain overloads alone
    // the call would be ambiguous.
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(std::size_t{12}), " 12");
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.25), "-.25");
    EXPECT_EQ(Str(2.5), " 2.5");
    EXPECT_EQ(Str(1e20), " 1E+20");
    // Fifteen significant digits are kept; the zero before the point is not one of them.
    EXPECT_EQ(NumberText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(NumberText(0.00001), "1E-05");
    // Fifteen digits are the most that still print without an exponent.
    EXPECT_EQ(NumberText(123456789012345.0), "123456789012345");
}
