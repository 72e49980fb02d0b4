/*
 * Checks the sorting and the spacing arithmetic on plain records, with no window, form or
 * selection. Sorted builds the input through InsertSorted, as the command does, and Result turns
 * the records back into pairs for comparison.
 */
#include "layout/spacing.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

// (coordinate, size) pairs along one direction.
using Pairs = std::vector<std::pair<int, int>>;

// Uses the vertical fields, so the tests built on it must pass true for vertical.
std::vector<SpacerData> Sorted(const Pairs& pairs) {
    std::vector<SpacerData> list;
    for (auto [at, size] : pairs) {
        SpacerData r;
        r.Top = static_cast<vbrt::Integer>(at);
        r.OrigTop = r.Top;
        r.Height = static_cast<vbrt::Integer>(size);
        InsertSorted(list, r, true);
    }
    return list;
}

Pairs Result(const std::vector<SpacerData>& list) {
    Pairs out;
    for (const SpacerData& r : list) {
        out.emplace_back(r.Top, r.Height);
    }
    return out;
}

TEST(SpacingTest, ComputesEachKind) {
    struct Case {
        SpaceKind kind;
        Pairs in;
        Pairs out;
    };
    // Out of order on purpose. Sorted, it runs from 100 to 1000 + 300, a span of 1200.
    const Pairs three = {{500, 100}, {100, 200}, {1000, 300}};
    // The fill of 100/200 and 500/101 has an odd span of 501, so each size is 250 and one unit is
    // lost.
    const Case cases[] = {
        {SpaceKind::Space, three, {{100, 200}, {500, 100}, {800, 300}}},
        {SpaceKind::Distribute, three, {{100, 200}, {600, 100}, {1000, 300}}},
        {SpaceKind::Fill, three, {{100, 400}, {500, 400}, {900, 400}}},
        {SpaceKind::Space, {{100, 200}, {500, 100}}, {{100, 200}, {500, 100}}},
        {SpaceKind::Distribute, {{100, 200}, {500, 100}}, {{100, 200}, {500, 100}}},
        {SpaceKind::Fill, {{100, 200}, {500, 101}}, {{100, 250}, {350, 250}}},
        {SpaceKind::Fill, {{100, 200}}, {{100, 200}}},
        // (span - total) = 601 over two gaps: 300; -7 over two gaps: -4.
        {SpaceKind::Distribute,
         {{0, 100}, {200, 100}, {801, 100}},
         {{0, 100}, {400, 100}, {800, 100}}},
        {SpaceKind::Distribute,
         {{0, 100}, {50, 100}, {193, 100}},
         {{0, 100}, {96, 100}, {192, 100}}},
    };
    for (const Case& c : cases) {
        auto list = Sorted(c.in);
        long total = 0;
        for (auto [at, size] : c.in) {
            // Summed for each kind, though only Distribute uses it.
            total += size;
        }
        ComputeSpacing(list, c.kind, true, total);
        EXPECT_EQ(Result(list), c.out) << static_cast<int>(c.kind) << " " << c.in.size();
    }
}

TEST(SpacingTest, SortsByNumberKeepingEqualOnesInOrder) {
    std::vector<SpacerData> list;
    for (int at : {300, -100, 0, -5, 300}) {
        SpacerData r;
        r.Left = static_cast<vbrt::Integer>(at);
        // The list's length before the insertion numbers the records, so the two at 300 can be
        // told apart: 0 must come before 4.
        r.Width = static_cast<vbrt::Integer>(list.size()); // visit number
        InsertSorted(list, r, false);
    }
    std::vector<std::pair<int, int>> got;
    for (const SpacerData& r : list) {
        got.emplace_back(r.Left, r.Width);
    }
    EXPECT_EQ(got,
              (std::vector<std::pair<int, int>>{{-100, 1}, {-5, 3}, {0, 2}, {300, 0}, {300, 4}}));
}

TEST(SpacingTest, ValuesOutOfRangeStayAsTheyWere) {
    auto list = Sorted({{0, 100}, {32000, 100}, {32500, 500}});
    // The gap is 32000 - 0 - 100 = 31900. The third record would go to 32000 + 100 + 31900 =
    // 64000, beyond 32767, so it keeps 32500.
    ComputeSpacing(list, SpaceKind::Space, true, 0);
    EXPECT_EQ(Result(list), (Pairs{{0, 100}, {32000, 100}, {32500, 500}}));
}

} // namespace
} // namespace layout
