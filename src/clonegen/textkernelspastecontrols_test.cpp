/*
 * Checks the two steps of pasting controls, each from a table of cases: matching copied controls
 * to their copies on the target, and selecting the procedures that go with them. The matching
 * cases share one copied list and the form text kTarget. The code cases hand-write their name
 * pairs, so they do not depend on the matching.
 */
#include "clonegen/textkernelspastecontrols.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace clonegen {
namespace {

// The target after the paste: its own txtFind, the copies the environment renamed, and a
// frame whose nested controls kept or changed their names.
const char* const kTarget = "VERSION 4.00\r\n"
                            "Begin VB.Form frmSearch \r\n"
                            "   Begin VB.TextBox txtFind \r\n"
                            "   End\r\n"
                            "   Begin VB.TextBox txtFind1 \r\n"
                            "   End\r\n"
                            "   Begin VB.Frame fraCustomer \r\n"
                            "      Begin VB.TextBox txtName1 \r\n"
                            "      End\r\n"
                            "      Begin VB.Label lblName \r\n"
                            "      End\r\n"
                            "   End\r\n"
                            "   Begin VB.Frame fraBox \r\n"
                            "      Begin VB.Label lblOne \r\n"
                            "      End\r\n"
                            "   End\r\n"
                            "End\r\n"
                            "Attribute VB_Name = \"frmSearch\"\r\n"
                            "Private Sub txtName_GotFocus()\r\nEnd Sub\r\n";

TEST(CloneKernels, MatchPastedControls) {
    // The fields are name, left, top and nested names. fraBox has two nested labels here but one
    // in kTarget, and grdLog is missing from kTarget; both are needed by cases below.
    const std::vector<CopiedControl> copied = {
        {"txtFind", 1080, 240, {}},
        {"fraCustomer", 120, 120, {"txtName", "lblName"}},
        {"fraBox", 0, 0, {"lblOne", "lblTwo"}},
        {"grdLog", 120, 3000, {}},
    };
    struct Case {
        const char* what;
        std::vector<ControlObject> pasted;
        std::vector<Renamed> arrived;
    };
    // In the case with two pasted controls at one place, txtFind1 comes first and uses up the
    // copied txtFind, so the second finds no partner although the target holds it. The last case
    // is a single unit off, 1081 against 1080, which shows that the place has no tolerance.
    const Case cases[] = {
        {"renamed by place", {{"txtFind1", 1080, 240}}, {{"txtFind", "txtFind1"}}},
        {"nested names paired in order",
         {{"fraCustomer", 120, 120}},
         {{"fraCustomer", "fraCustomer"}, {"txtName", "txtName1"}, {"lblName", "lblName"}}},
        // Fewer nested controls than copied: they keep their names.
        {"nested count differs",
         {{"fraBox", 0, 0}},
         {{"fraBox", "fraBox"}, {"lblOne", "lblOne"}, {"lblTwo", "lblTwo"}}},
        {"refused: nothing selected", {}, {}},
        // A selected control the target's description does not hold did not arrive.
        {"not in the target", {{"grdLog", 120, 3000}}, {}},
        {"each copied control once",
         {{"txtFind1", 1080, 240}, {"txtFind", 1080, 240}},
         {{"txtFind", "txtFind1"}}},
        {"another place", {{"txtFind1", 1081, 240}}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchPastedControls(copied, c.pasted, kTarget), c.arrived) << c.what;
    }
}

TEST(CloneKernels, CodeForPaste) {
    // The first procedure's body names its own control, which shows that a rename touches the
    // header and not the body.
    const char* code = "Private Sub Text1_Change()\r\n    Text1.Tag = \"\"\r\nEnd Sub\r\n"
                       "Private Sub Command1_Click(Index As Integer)\r\nEnd Sub\r\n"
                       "Private Sub sck_Close()\r\nEnd Sub\r\n"
                       "\r\n";
    // Command1_Click is here with a different body, so the clash is found by name and not by text.
    const char* target = "Begin VB.Form T\r\nEnd\r\n"
                         "Private Sub Command1_Click(Index As Integer)\r\n  Beep\r\nEnd Sub\r\n";
    struct Case {
        const char* what;
        std::vector<Renamed> arrived;
        const char* added;
        std::vector<std::string> skipped;
    };
    // A procedure whose control did not arrive is dropped silently: in the second case
    // Command1_Click is neither added nor listed as skipped. TEXT1 differs from Text1 in case
    // alone, so that header keeps its spelling.
    const Case cases[] = {
        {"renamed, one there already, one not arrived",
         {{"Text1", "Text2"}, {"Command1", "Command1"}},
         "\r\nPrivate Sub Text2_Change()\r\n    Text1.Tag = \"\"\r\nEnd Sub\r\n",
         {"Command1_Click"}},
        {"one blank line before each",
         {{"Text1", "TEXT1"}, {"sck", "sck"}},
         "\r\nPrivate Sub Text1_Change()\r\n    Text1.Tag = \"\"\r\nEnd Sub\r\n"
         "\r\nPrivate Sub sck_Close()\r\nEnd Sub\r\n",
         {}},
        {"nothing arrived", {}, "", {}},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that names reported for one case cannot show up in the next.
        std::vector<std::string> skipped;
        EXPECT_EQ(CodeForPaste(code, c.arrived, target, &skipped), c.added) << c.what;
        EXPECT_EQ(skipped, c.skipped) << c.what;
    }
}

} // namespace
} // namespace clonegen
