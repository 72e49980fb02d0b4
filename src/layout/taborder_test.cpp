// The tab-order commands on the sample project's main form.
#include "layout/taborder.h"

#include "testsupport/layoutfixture.h"

namespace layout {
namespace {

// Shows frmMain before each test, so that selections and tab indexes refer to that form's
// controls.
class TabOrderTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        Show("frmMain");
    }
    // The tab indexes of cmdCount, cmdOptions, txtNotes, lblCount.
    std::array<int, 4> Indexes() {
        return {Get("cmdCount", "TabIndex"), Get("cmdOptions", "TabIndex"),
                Get("txtNotes", "TabIndex"), Get("lblCount", "TabIndex")};
    }
};

TEST(TabKeyTest, FormatsBothCoordinates) {
    EXPECT_EQ(TabKey(120, 2000), "0012002000");
    EXPECT_EQ(TabKey(-100, 5), "-0010000005");
    // A negative first coordinate must sort ahead of zero; as text, the minus sign comes before
    // the digits.
    EXPECT_LT(TabKey(-100, 5), TabKey(0, 0));
}

TEST_F(TabOrderTest, OrdersByRowsAndByColumns) {
    struct Case {
        bool byRows;
        std::array<int, 2> cmdCount, cmdOptions, txtNotes; // Left, Top
        std::array<int, 4> indexes;
    };
    // In the first row all three share Top 120, so Left decides: 100, 1000, 2000. In the third
    // Left 50 comes first, and Top 300 before 900 settles the two at Left 100. lblCount isn't
    // picked and ends behind the three.
    const Case cases[] = {
        {true, {2000, 120}, {100, 120}, {1000, 120}, {2, 0, 1, 3}},
        {true, {100, 125}, {2000, 120}, {1000, -100}, {2, 1, 0, 3}},
        {false, {100, 900}, {100, 300}, {50, 2000}, {2, 1, 0, 3}},
        {true, {500, 500}, {500, 500}, {0, 0}, {1, 2, 0, 3}}, // equal keys: selection order
    };
    for (const Case& c : cases) {
        Place("cmdCount", c.cmdCount[0], c.cmdCount[1], 100, 100);
        Place("cmdOptions", c.cmdOptions[0], c.cmdOptions[1], 100, 100);
        Place("txtNotes", c.txtNotes[0], c.txtNotes[1], 100, 100);
        Pick({"cmdCount", "cmdOptions", "txtNotes"});
        TabOrder().AutoOrder(c.byRows);
        EXPECT_EQ(Indexes(), c.indexes) << c.byRows << c.cmdCount[0];
        EXPECT_TRUE(TabOrder().marked.empty());
    }
}

// lblCount is marked first and third. SetOrder writes from the back, so its first marking is
// written last and gives it 0, cmdOptions gets 1, and the two unmarked controls follow.
TEST_F(TabOrderTest, MarkedOrderTakesTheFirstMarking) {
    TabOrderState& t = TabOrder();
    Pick({"lblCount"});
    t.Mark();
    Pick({"cmdOptions"});
    t.Mark();
    Pick({"lblCount"});
    t.Mark();
    t.SetOrder();
    EXPECT_EQ(Indexes(), (std::array<int, 4>{3, 1, 2, 0}));
    EXPECT_TRUE(t.marked.empty());
    // With an empty list nothing is written, so the indexes stay.
    t.SetOrder();
    EXPECT_EQ(Indexes(), (std::array<int, 4>{3, 1, 2, 0}));

    Pick({"txtNotes"});
    t.Mark();
    t.AutoOrder(true); // an automatic ordering drops the marks
    EXPECT_TRUE(t.marked.empty());
}

TEST_F(TabOrderTest, TabStopsSkipControlsWithoutThem) {
    // lblCount stands first, so a write it refuses would show here if it stopped the walk before
    // the other two.
    Pick({"lblCount", "cmdCount", "txtNotes"});
    TabOrder().SetTabStops(false);
    EXPECT_FALSE(vbrt::CBool(Ctl("cmdCount").Get("TabStop")));
    EXPECT_FALSE(vbrt::CBool(Ctl("txtNotes").Get("TabStop")));
    TabOrder().SetTabStops(true);
    EXPECT_TRUE(vbrt::CBool(Ctl("txtNotes").Get("TabStop")));
}

} // namespace
} // namespace layout
