/*
 * Checks the tool bar's rules with tables of inputs and expected results, no window being needed.
 * The placement rows sit on both sides of each limit, the offset checks cover both signs, and the
 * action rows pair button names with click, left, right and middle. The loops use EXPECT, so one
 * failing row does not hide the rows after it.
 */
#include "core/toolbarrules.h"

#include "core/toolregistry.h"

#include <gtest/gtest.h>

namespace {

using core::HotAction;
using core::HotButtonAct;
using core::TwipsPoint;

TEST(ToolbarPlace, KeepsOnlyPositionsInsideTheScreen) {
    struct Case {
        int left, top, screenWidth, screenHeight;
        TwipsPoint expected;
    };
    // With a screen of 15360 by 11520 the limits are 15360 - 1980 = 13380 for left and 11520 - 330
    // = 11190 for top. A value equal to its limit is already refused, hence the pairs one twip
    // apart.
    const Case cases[] = {
        {2000, 0, 15360, 11520, {0, 0}},          // a new settings file: Top is not above 0
        {2000, 500, 15360, 11520, {2000, 500}},   //
        {0, 500, 15360, 11520, {0, 0}},           // Left not above 0 either
        {-15, 500, 15360, 11520, {0, 0}},         //
        {13379, 500, 15360, 11520, {13379, 500}}, // just clear of the right edge
        {13380, 500, 15360, 11520, {0, 0}},       // within 1980 twips of it
        {2000, 11189, 15360, 11520, {2000, 11189}},
        {2000, 11190, 15360, 11520, {0, 0}},          // within 330 twips of the bottom
        {30000, 20000, 38400, 21600, {30000, 20000}}, // a screen wider than 32767 twips
        {2000, 500, 1000, 1000, {0, 0}},              // a screen smaller than the bar
    };
    for (const Case& c : cases) {
        // The inputs are added to the message because TwipsPoint has no stream output here, so a
        // bare failure would not tell which row it was.
        EXPECT_EQ(core::ToolbarPlace(c.left, c.top, c.screenWidth, c.screenHeight), c.expected)
            << c.left << "," << c.top << " on " << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST(HandleMoveOffset, IsThePointersOffsetFromTheHandlesCentre) {
    // Half of the 330 twip handle is 165, so 175 - 165 moves the bar 10 to the right and 165 - 165
    // leaves its top alone.
    EXPECT_EQ(core::HandleMoveOffset(175, 165), (TwipsPoint{10, 0}));
    EXPECT_EQ(core::HandleMoveOffset(165, 165), (TwipsPoint{0, 0}));
    // Left of the centre and below it: 100 - 165 = -65 and 200 - 165 = 35.
    EXPECT_EQ(core::HandleMoveOffset(100, 200), (TwipsPoint{-65, 35}));
    // The handle's lower left corner, the pointer half a handle from the centre on each axis.
    EXPECT_EQ(core::HandleMoveOffset(0, 330), (TwipsPoint{-165, 165}));
}

TEST(HotButtonAction, ByButtonAndMouseButton) {
    // 0 is no mouse button: it stands for the click itself, while the other three stand for a
    // release.
    constexpr int click = 0, left = core::kLeftButton, right = core::kRightButton,
                  middle = core::kMiddleButton;
    struct Case {
        const char* name;
        int button;
        // Compared as a whole, so a row also fixes the button handed on. An empty {} means None,
        // no target and button 0.
        HotButtonAct expected;
    };
    // The last two rows get the same empty act by different ways: tbPrintOrient is in the table
    // but has no act, while tbNoSuchButton is not found at all.
    const Case cases[] = {
        // Buttons that act on their click, whatever the mouse button.
        {"tbComment", click, {HotAction::Command, "tbComment", left}},
        {"tbComment", right, {}},
        {"tbprint", click, {HotAction::Command, "tbprint", left}},
        {"tbToolbox", click, {HotAction::Command, "tbToolbox", left}},
        {"tbDebugWindow", click, {HotAction::Command, "tbDebugWindow", left}},
        {"SSCommand6", click, {HotAction::Window, "frmCloneGen", left}},
        {"SSCommand7", click, {HotAction::Window, "frmErrorCleanup", left}},
        {"SSCommand4", click, {HotAction::Window, "frmMultiClips", left}},
        {"SSCommand3", click, {HotAction::Window, "frmApperTab", left}},
        {"SSCommand2", click, {HotAction::Window, "frmTabOrder", left}},
        // Buttons that act on release, by the mouse button.
        {"tbIndent", click, {}},
        {"tbIndent", left, {HotAction::Command, "tbIndent", left}},
        {"tbIndent", right, {HotAction::Window, "frmBookMark", left}},
        {"tbCloseWindows", left, {HotAction::Command, "tbCloseWindows", left}},
        {"tbCloseWindows", right, {HotAction::Command, "tbCloseWindows", right}},
        {"tbCloseWindows", middle, {HotAction::Command, "tbCloseWindows", middle}},
        {"tbTileVertical", left, {HotAction::Command, "tbTileVertical", left}},
        {"tbTileVertical", middle, {HotAction::Command, "tbTileVertical", right}},
        {"tbLastPosition", right, {HotAction::Command, "tbLastPosition", right}},
        {"tbConcatenate", left, {HotAction::Command, "tbConcatenate", left}},
        {"tbConcatenate", middle, {HotAction::Command, "tbConcatenate", right}},
        {"SSCommand5", left, {HotAction::Editor, "frmEdit32", left}},
        {"SSCommand5", right, {HotAction::CodeFinder, "frmCodeFinder", left}},
        {"tbMinimize", left, {HotAction::Minimize, "", left}},
        {"tbMinimize", right, {HotAction::Unload, "", right}},
        {"tbPrintOrient", left, {}},
        {"tbNoSuchButton", click, {}},
    };
    for (const Case& c : cases) {
        // Several rows share a name, so the message needs the button as well to point to one row.
        EXPECT_EQ(core::HotButtonAction(c.name, c.button), c.expected)
            << c.name << " button " << c.button;
    }
}

} // namespace
