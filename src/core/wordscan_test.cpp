/*
 * Checks each scan by both its results, the word returned and the text left behind.
 */
#include "core/wordscan.h"

#include "core/stringlib.h"

#include <gtest/gtest.h>

TEST(WordScan, CodeAndVBWords) {
    struct Case {
        const char* text;
        const char* word;
        const char* rest;
    } cases[] = {
        {"rsData!Field = 1", "rsData!Field", "= 1"},
        {"  frm.txt_1 'x", "frm.txt_1", "'x"},
        {"x=\"a b\"", "x", "\"a b\""},
        {"(a+b)", "a", "b)"},
        {"   ", "", "   "},
    };
    // Each scan changes its argument, so each gets its own copy. In "(a+b)" the leading "(" is
    // skipped, "a" is taken and the "+" goes with it, leaving "b)".
    for (const auto& c : cases) {
        std::string a = c.text;
        std::string b = c.text;
        EXPECT_EQ(core::GetNextCodeWord(a), c.word) << c.text;
        EXPECT_EQ(a, c.rest) << c.text;
        EXPECT_EQ(core::GetNextVBWord(b), c.word) << c.text;
        EXPECT_EQ(b, c.rest) << c.text;
    }
}

TEST(WordScan, SpaceWords) {
    struct Case {
        const char* text;
        const char* word;
        const char* rest;
    } cases[] = {
        {"  Sub Main()", "Sub", "Main()"},
        {"a\tb c", "a\tb", "c"},
        {"x,y  z", "x,y", " z"},
        {"last  ", "last", "  "},
        {"", "", ""},
    };
    // In "x,y  z" one blank goes with the word and the second stays, while "last  " keeps both of
    // its trailing blanks.
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(core::GetNextSpaceWord(t), c.word) << c.text;
        EXPECT_EQ(t, c.rest) << c.text;
    }
}
