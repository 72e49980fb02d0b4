/*
 * Checks the alignment arithmetic on plain boxes, with no window or controls: first each edge with
 * and without a reference, then boxes with a missing value.
 */
#include "layout/geometry.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

// Shows "left alone" as -1, which can't be confused with a result because no case expects a
// negative coordinate.
std::vector<long> Values(const std::vector<std::optional<long>>& in) {
    std::vector<long> out;
    for (const auto& v : in) {
        out.push_back(v ? *v : -1);
    }
    return out;
}

// The casts are needed because brace initialisation refuses to narrow an int.
Box B(int left, int top, int width, int height) {
    return Box{static_cast<vbrt::Integer>(left), static_cast<vbrt::Integer>(top),
               static_cast<vbrt::Integer>(width), static_cast<vbrt::Integer>(height)};
}

TEST(AlignTest, TargetsWithoutAndWithReference) {
    ReferenceObj ref;
    ref.Left = 600;
    ref.Top = 1000;
    ref.Width = 1200;
    ref.Height = 285;
    const std::vector<Box> three = {B(120, 100, 500, 200), B(480, 150, 300, 300),
                                    B(300, 50, 100, 100)};
    struct Case {
        AlignRule entry;
        const ReferenceObj* ref;
        std::vector<long> out;
    };
    const Case cases[] = {
        {{false, false}, nullptr, {120, 120, 120}}, {{true, false}, nullptr, {50, 50, 50}},
        {{true, true}, nullptr, {250, 150, 350}},  // bottoms at 450
        {{false, true}, nullptr, {280, 480, 680}}, // rights at 780
        {{true, true}, &ref, {1085, 985, 1185}},   // bottoms at 1285
        {{false, true}, &ref, {1300, 1500, 1700}}, // rights at 1800
        {{false, false}, &ref, {600, 600, 600}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Values(AlignedCoordinates(three, c.entry, c.ref)), c.out)
            << c.entry.vertical << c.entry.farEdge << (c.ref != nullptr);
    }
}

// The first box ends at 100 + 200 = 300 and sets the target, so it stays at 100. Had the second
// counted with height 0, its bottom at 400 would have won and moved the first to 200. Near edges
// need no height, so there both boxes go to 100.
TEST(AlignTest, UnreadableValuesLeaveTheTargetAlone) {
    Box noHeight = B(10, 400, 10, 0);
    noHeight.Height.reset();
    const std::vector<Box> boxes = {B(0, 100, 10, 200), noHeight};
    EXPECT_EQ(Values(AlignedCoordinates(boxes, {true, true}, nullptr)),
              (std::vector<long>{100, -1}));
    EXPECT_EQ(Values(AlignedCoordinates(boxes, {true, false}, nullptr)),
              (std::vector<long>{100, 100}));
}

} // namespace
} // namespace layout
