/*
 * Checks FindInText through a table of searches and FindStart through its three outcomes: a
 * repeated search, a new one and a moved caret.
 */
#include "editor/findtext.h"

#include <gtest/gtest.h>

namespace {

struct FindCase {
    const char* text;
    const char* find;
    size_t start;
    bool matchCase;
    bool down;
    long hit; // -1: none
};

TEST(FindInText, DownUpAndCase) {
    // Upward searches skip the position just before start: in "ababx" from 5 the first try is 3,
    // and the hit is 2; from 3 the first try is 1, and the hit is 0.
    const FindCase cases[] = {
        {"xxabab", "ab", 0, false, true, 2},  {"xxabab", "ab", 3, false, true, 4},
        {"xxabab", "ab", 5, false, true, -1}, {"ababx", "ab", 5, false, false, 2},
        {"ababx", "ab", 3, false, false, 0},  {"ab", "b", 2, false, false, -1},
        {"ab", "a", 0, false, false, -1},     {"xab", "AB", 0, false, true, 1},
        {"xab", "AB", 0, true, true, -1},     {"ab", "", 0, false, true, -1},
    };
    for (const FindCase& c : cases) {
        const std::optional<size_t> hit =
            editor::FindInText(c.text, c.find, c.start, c.matchCase, c.down);
        EXPECT_EQ(hit ? static_cast<long>(*hit) : -1, c.hit) << c.text << " / " << c.find;
    }
}

TEST(FindInText, RepeatedSearchStartsAfterTheLastHit) {
    EXPECT_EQ(editor::FindStart(2, 2, false), 3u);
    EXPECT_EQ(editor::FindStart(2, 2, true), 2u);
    EXPECT_EQ(editor::FindStart(4, 2, false), 4u);
}

TEST(FindInText, FindsBeyondSixteenBitPositions) {
    // 40000 lies above 32767, the largest signed 16-bit number, so a position narrowed on the way
    // would not match.
    const std::string text = std::string(40000, 'x') + "needle";
    EXPECT_EQ(editor::FindInText(text, "needle", 0, true, true), 40000u);
}

} // namespace
