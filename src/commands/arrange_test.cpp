/*
 * Checks the place functions alone, with the screen size passed in, so no window is moved and the
 * real screen does not matter. Most expectations use a 1024 by 768 screen, where halves and
 * quarters are whole and the thirds of the width are not. Other sizes are used where the rounding
 * of halves is the point.
 */
#include "commands/arrange.h"

#include "platform/windows.h"

#include <gtest/gtest.h>

namespace commands {
namespace {

constexpr unsigned kNoActivate = platform::windows::SWP_NOACTIVATE;
constexpr unsigned kBehind = platform::windows::SWP_NOACTIVATE | platform::windows::SWP_NOZORDER;

TEST(Arrange, CascadeStepsRightAndDownFromATenthOfTheScreen) {
    const std::vector<WindowPlace> one = CascadePlaces(1, 1024, 768);
    ASSERT_EQ(one.size(), 1u);
    // The left edge is 34 + 34 and the top 77 + 31; the height 460.8 rounds to 461.
    EXPECT_EQ(one[0], (WindowPlace{68, 108, 768, 461, kNoActivate}));

    const std::vector<WindowPlace> fifteen = CascadePlaces(15, 1024, 768);
    ASSERT_EQ(fifteen.size(), 15u);
    EXPECT_EQ(fifteen[1], (WindowPlace{102, 139, 768, 461, kNoActivate}));
    // Window 15 is 15 steps from the origin: 34 + 15 * 34 = 544 and 77 + 15 * 31 = 542.
    EXPECT_EQ(fifteen[14], (WindowPlace{544, 542, 768, 461, kNoActivate}));
}

TEST(Arrange, TilesOnA1024By768Screen) {
    using Places = std::vector<WindowPlace>;
    // A case's places are computed while the table is built; the loop below only compares them.
    struct Case {
        const char* what;
        Places places;
        Places expected;
    };
    const Case cases[] = {
        {"side by side 2",
         SideBySidePlaces(2, 1024, 768),
         {{0, 0, 512, 768, kBehind}, {512, 0, 512, 768, 0}}},
        {"side by side 3",
         SideBySidePlaces(3, 1024, 768),
         {{0, 0, 341, 768, 0}, {341, 0, 341, 768, 0}, {682, 0, 341, 768, 0}}},
        {"stacked 2",
         StackedPlaces(2, 1024, 768),
         {{0, 0, 1024, 384, kBehind}, {0, 384, 1024, 384, 0}}},
        {"stacked 3",
         StackedPlaces(3, 1024, 768),
         {{0, 0, 1024, 256, 0}, {0, 256, 1024, 256, 0}, {0, 512, 1024, 256, 0}}},
        {"grid 4",
         GridPlaces(4, 1024, 768),
         {{0, 0, 512, 384, 0},
          {0, 384, 512, 384, 0},
          {512, 0, 512, 384, 0},
          {512, 384, 512, 384, 0}}},
        {"grid 5",
         GridPlaces(5, 1024, 768),
         {{0, 0, 512, 256, 0},
          {0, 256, 512, 256, 0},
          {0, 512, 512, 256, 0},
          {512, 0, 512, 384, 0},
          {512, 384, 512, 384, 0}}},
        {"grid 6",
         GridPlaces(6, 1024, 768),
         {{0, 0, 512, 256, 0},
          {0, 256, 512, 256, 0},
          {0, 512, 512, 256, 0},
          {512, 0, 512, 256, 0},
          {512, 256, 512, 256, 0},
          {512, 512, 512, 256, 0}}},
        {"grid 3", GridPlaces(3, 1024, 768), {}},
        {"grid 7", GridPlaces(7, 1024, 768), {}},
        {"side by side 1", SideBySidePlaces(1, 1024, 768), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.places, c.expected) << c.what;
    }
    // From four windows on, both tilings must hand over to the grid and give the same places.
    for (int n = 4; n <= 6; ++n) {
        EXPECT_EQ(SideBySidePlaces(n, 1024, 768), GridPlaces(n, 1024, 768)) << n;
        EXPECT_EQ(StackedPlaces(n, 1024, 768), GridPlaces(n, 1024, 768)) << n;
    }
}

TEST(Arrange, HalvesRoundToTheEvenNeighbour) {
    // 1025 / 2 = 512.5 and 1027 / 2 = 513.5; 750 / 4 = 187.5.
    EXPECT_EQ(SideBySidePlaces(2, 1025, 750)[1], (WindowPlace{512, 0, 512, 750, 0}));
    // Both the width and the second window's left edge come from the same rounded 514, so the two
    // windows meet without a gap.
    EXPECT_EQ(SideBySidePlaces(2, 1027, 750)[1], (WindowPlace{514, 0, 514, 750, 0}));
    // The second row starts at the rounded row height, 188.
    EXPECT_EQ(GridPlaces(4, 1024, 375)[1], (WindowPlace{0, 188, 512, 188, 0}));
}

} // namespace
} // namespace commands
