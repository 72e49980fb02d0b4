// The geometry commands on the sample project's forms.
#include "layout/geometry.h"
#include "layout/selwalk.h"
#include "layout/spacing.h"
#include "testsupport/layoutfixture.h"

#include <gmock/gmock.h>

namespace layout {
namespace {

using Geo4 = std::array<int, 4>;

// Shows frmMain before each test, so that Pick, Place and Get find its controls.
class WalkTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        Show("frmMain");
    }
};

TEST_F(WalkTest, VisitsTheSelectionInItsOrderAndSkipsFailingSteps) {
    // The middle control is a common dialog; it still takes up a visit, which keeps the label at
    // position 2.
    Pick({"txtNotes", "dlgFile", "lblCount"});
    const auto visits = WalkSelection();
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(vbrt::CStr(*visits[0].Read("Name")), "txtNotes");
    // A label has no MaxLength and a text box no Caption: both steps report failure through their
    // result, and the steps after them still work.
    EXPECT_FALSE(visits[2].ReadInt("MaxLength"));
    EXPECT_FALSE(visits[0].Write("Caption", "x"));
    EXPECT_TRUE(visits[2].Write("Caption", "Done"));
    EXPECT_TRUE(visits[2].WriteFont("Bold", true));
    EXPECT_EQ(vbrt::CStr(Ctl("lblCount").Get("Caption")), "Done");
    EXPECT_TRUE(vbrt::CBool(Ctl("lblCount").GetFont("Bold")));
    // The form itself is reached by its own visit and is not counted in the selection.
    EXPECT_TRUE(FormVisit().Write("Caption", "Main"));
    EXPECT_EQ(vbrt::CStr(component->design->Root().Get("Caption")), "Main");
    EXPECT_EQ(SelectionCount(), 3);
}

TEST_F(WalkTest, UndoGivesEachMovedControlItsOwnPlace) {
    GeometryState& g = Geometry();
    // The common dialog has no Width or Height and the image stands beyond the 16-bit range: both
    // are moved by the alignment and neither may shift the records of the controls after them.
    Place("imgLogo", 40000, 240, 480, 480);
    Pick({"cmdOptions", "dlgFile", "imgLogo", "txtNotes"});
    // An empty second argument aligns the near edges. Without a reference the smallest Left wins,
    // here the 240 of txtNotes, although cmdOptions is first in the selection.
    g.DoAlignment("Left", ide::Value());
    EXPECT_EQ(Get("cmdOptions", "Left"), 240);
    EXPECT_EQ(Get("dlgFile", "Left"), 240);
    // One record per selected control, including the dialog that has no size.
    ASSERT_EQ(g.UndoCollection.size(), 4u);

    // Another selection at undo time changes nothing of what comes back, or of what is picked.
    Pick({"lblCount", "cmdCount"});
    // The second call must leave the restored places alone; it may not bring the alignment back.
    g.UndoProc();
    g.UndoProc();
    EXPECT_EQ(Geo("cmdOptions"), (Geo4{1680, 3240, 1215, 375}));
    EXPECT_EQ(Get("dlgFile", "Left"), 5400);
    EXPECT_EQ(Geo("imgLogo"), (Geo4{40000, 240, 480, 480}));
    EXPECT_EQ(Geo("txtNotes"), (Geo4{240, 720, 4695, 2295}));
    EXPECT_EQ(Geo("lblCount"), (Geo4{240, 240, 2655, 255}));
    EXPECT_EQ(Geo("cmdCount"), (Geo4{240, 3240, 1215, 375}));

    // The spacing commands record their undo the same way.
    Place("lblCount", 240, 100, 1215, 200);
    Place("txtNotes", 240, 700, 4695, 300);
    Place("cmdCount", 240, 1000, 1215, 375);
    Pick({"cmdCount", "dlgFile", "lblCount", "txtNotes"});
    RunSpacing(SpaceKind::Fill, true);
    // Makes sure the command did change something, as the undo checks below would otherwise prove
    // nothing.
    EXPECT_NE(Get("txtNotes", "Height"), 300);
    g.UndoProc();
    EXPECT_EQ(Geo("lblCount"), (Geo4{240, 100, 1215, 200}));
    EXPECT_EQ(Geo("txtNotes"), (Geo4{240, 700, 4695, 300}));
    EXPECT_EQ(Geo("cmdCount"), (Geo4{240, 1000, 1215, 375}));
}

TEST_F(WalkTest, FarEdgesWithAndWithoutReference) {
    GeometryState& g = Geometry();
    Place("cmdCount", 240, 100, 1215, 200);
    Place("cmdOptions", 1680, 150, 1215, 300);
    Pick({"cmdCount", "cmdOptions"});
    // Naming the size property aligns the far edges. The bottoms are 100 + 200 = 300 and 150 + 300
    // = 450; the larger wins, so cmdCount moves to 450 - 200 = 250 and cmdOptions stays.
    g.DoAlignment("Top", "Height");
    EXPECT_EQ(Get("cmdCount", "Top"), 250);
    EXPECT_EQ(Get("cmdOptions", "Top"), 150);

    Pick({"lblCount", "txtNotes"}); // the first one is the reference
    g.SetReference();
    // -1 is Basic's True.
    EXPECT_EQ(g.RefObjSet, -1);
    Pick({"cmdCount", "cmdOptions"});
    g.DoAlignment("Left", "Width"); // rights at 240 + 2655
    // Both controls are 1215 wide, so both land at 1680 to end at the reference's right edge.
    EXPECT_EQ(Get("cmdCount", "Left"), 2895 - 1215);
    EXPECT_EQ(Get("cmdOptions", "Left"), 2895 - 1215);
    g.DoAlignment("Top", ide::Value()); // the reference's top
    EXPECT_EQ(Get("cmdCount", "Top"), 240);
    EXPECT_EQ(Get("cmdOptions", "Top"), 240);
    // Takes back only the last alignment, which returns the tops to 250 and 150. With the
    // reference cleared, the next call picks the smaller of these instead of the reference's 240.
    g.UndoProc();
    g.ClearReference();
    g.DoAlignment("Top", ide::Value());
    EXPECT_EQ(Get("cmdOptions", "Top"), 150);
    EXPECT_TRUE(platform::dialogs::Script().asked().empty());
}

TEST_F(WalkTest, AlignNeedsTwoControlsAndAForm) {
    GeometryState& g = Geometry();
    Pick({"cmdOptions", "txtNotes"});
    g.DoAlignment("Left", ide::Value());
    Pick({"cmdCount"});
    g.DoAlignment("Top", ide::Value());
    // The first alignment left two records. The call with a single control moves nothing but still
    // empties the collection, so the undo that follows has nothing to restore.
    EXPECT_TRUE(g.UndoCollection.empty());
    g.UndoProc();
    EXPECT_EQ(Get("cmdCount", "Left"), 240);

    ide::Environment bare;
    // An environment without a form turns the command into an error message that names the
    // procedure.
    core::modMain().gVBInstance = bare.ApplicationObject();
    platform::dialogs::Script().answer(platform::dialogs::vbOK);
    g.DoAlignment("Left", ide::Value());
    const auto& asked = platform::dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0].text, testing::HasSubstr("\nSelect ActiveForm To Align"));
    EXPECT_THAT(asked[0].text, testing::HasSubstr("DoAlignment"));
}

TEST_F(WalkTest, SizesToTheFirstControlOrTheReference) {
    GeometryState& g = Geometry();
    Pick({"txtNotes", "dlgFile", "cmdCount", "lblCount"});
    // Mode 1 copies the width alone: 4695 from txtNotes, the first control, while the heights 375
    // and 255 stay.
    g.DoSize(1);
    EXPECT_EQ(Geo("txtNotes"), (Geo4{240, 720, 4695, 2295}));
    EXPECT_EQ(Geo("cmdCount"), (Geo4{240, 3240, 4695, 375}));
    EXPECT_EQ(Geo("lblCount"), (Geo4{240, 240, 4695, 255}));
    EXPECT_EQ(g.UndoCollection.size(), 4u);

    Pick({"imgLogo"});
    g.SetReference();
    Pick({"txtNotes", "cmdCount"});
    // Mode 3 copies width and height. With a reference set, the first control is no longer the
    // pattern, so txtNotes shrinks to 480 by 480 too.
    g.DoSize(3);
    EXPECT_EQ(Geo("txtNotes"), (Geo4{240, 720, 480, 480}));
    EXPECT_EQ(Geo("cmdCount"), (Geo4{240, 3240, 480, 480}));
}

TEST_F(WalkTest, ReferenceFromAnEmptySelectionIsAllZero) {
    GeometryState& g = Geometry();
    Pick({});
    // An empty selection still sets a reference, one with zeros. Otherwise the sizes would come
    // from lblCount, the first control picked below.
    g.SetReference();
    Pick({"lblCount", "imgLogo"});
    g.DoSize(3);
    EXPECT_EQ(Get("lblCount", "Width"), 0);
    EXPECT_EQ(Get("imgLogo", "Height"), 0);
}

TEST_F(WalkTest, SpacingCommandsWriteBackByOriginalCoordinate) {
    struct Case {
        SpaceKind kind;
        bool vertical;
        std::array<int, 3> coordinates; // lblCount, txtNotes, cmdCount
        std::array<int, 3> sizes;
    };
    // Each case starts at 100, 500, 1000 with sizes 200, 100, 300. Space repeats the first gap,
    // 500 - 300 = 200, so the third goes to 500 + 100 + 200 = 800. Distribute keeps both ends and
    // shares the free 1200 - 600 as two gaps of 300. Fill divides the span of 1200 into three
    // sizes of 400 without gaps.
    const Case cases[] = {
        {SpaceKind::Space, true, {100, 500, 800}, {200, 100, 300}},
        {SpaceKind::Distribute, true, {100, 600, 1000}, {200, 100, 300}},
        {SpaceKind::Fill, true, {100, 500, 900}, {400, 400, 400}},
        {SpaceKind::Fill, false, {100, 500, 900}, {400, 400, 400}},
    };
    for (const Case& c : cases) {
        const char* names[] = {"lblCount", "txtNotes", "cmdCount"};
        const int at[] = {100, 500, 1000};
        const int size[] = {200, 100, 300};
        for (int i = 0; i < 3; ++i) {
            if (c.vertical) {
                // The values 50 and 999 on the other axis must come back unchanged.
                Place(names[i], 50, at[i], 999, size[i]);
            } else {
                Place(names[i], at[i], 50, size[i], 999);
            }
        }
        // The selection order differs from the order on the form, so right results need sorting by
        // coordinate.
        Pick({"cmdCount", "lblCount", "txtNotes"});
        RunSpacing(c.kind, c.vertical);
        for (int i = 0; i < 3; ++i) {
            const Geo4 g = Geo(names[i]);
            const Geo4 want = c.vertical ? Geo4{50, c.coordinates[i], 999, c.sizes[i]}
                                         : Geo4{c.coordinates[i], 50, c.sizes[i], 999};
            EXPECT_EQ(g, want) << static_cast<int>(c.kind) << c.vertical << names[i];
        }
        EXPECT_EQ(Geometry().UndoCollection.size(), 3u);
        // Undo records follow the selection order, so the first one is cmdCount, whose top was
        // 1000 or, in the horizontal case, 50.
        EXPECT_EQ(Geometry().UndoCollection[0].OrigTop, c.vertical ? 1000 : 50);
    }
}

TEST_F(WalkTest, DistributePlacesOnlyReadableControlsInTheirNumericOrder) {
    struct Case {
        const char* what;
        std::array<int, 4> lefts; // lblCount, txtNotes, cmdCount, cmdOptions (widths 100 to 400)
        std::array<int, 4> after;
    };
    const Case cases[] = {
        // cmdOptions lies beyond 16 bits (a hidden tab page): neither placed nor counted.
        {"unreadable", {100, 700, 1000, -74400}, {100, 500, 1000, -74400}},
        // Span 2200, sizes 1000: gaps of 400 from -300, which comes before -100.
        {"negative", {-100, -300, 200, 1500}, {300, -300, 800, 1500}},
    };
    const char* names[] = {"lblCount", "txtNotes", "cmdCount", "cmdOptions"};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            Place(names[i], c.lefts[i], 50, 100 * (i + 1), 300);
        }
        Pick({"cmdCount", "cmdOptions", "lblCount", "txtNotes"});
        RunSpacing(SpaceKind::Distribute, false);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Get(names[i], "Left"), c.after[i]) << c.what << " " << names[i];
        }
    }
}

TEST_F(WalkTest, ControlsSharingACoordinateTakeTheFirstRecord) {
    Place("lblCount", 0, 100, 100, 200);
    Place("txtNotes", 500, 100, 100, 300);
    Place("cmdCount", 0, 1000, 100, 300);
    Pick({"lblCount", "txtNotes", "cmdCount"});
    // The new places are 100, 500 and 900. lblCount and txtNotes both stood at 100, so both find
    // the record for 100, and nothing takes the place at 500.
    RunSpacing(SpaceKind::Fill, true); // span 1200: 400 each
    EXPECT_EQ(Get("txtNotes", "Top"), 100);
    EXPECT_EQ(Get("txtNotes", "Height"), 400);
    EXPECT_EQ(Get("cmdCount", "Top"), 900);
}

} // namespace
} // namespace layout
