/*
 * Tests the change filter and the block scan on lines held in memory, with no source file or
 * window involved. MakeChangeFilter turns the three texts a user would type into a filter,
 * HeaderPasses tries it on single header lines, and ChangeScan applies it to source fed line by
 * line, appending report lines to a vector. The scan carries the current procedure and the open
 * block from one line to the next, so the lines have to come in source order.
 */
#include "maintenance/changereport.h"

#include <gtest/gtest.h>

namespace maintenance {
namespace {

// A new ChangeScan is made per call, so no open block is carried over from an earlier check. found
// is assigned after the last line, not or-ed, which lets the Carol check reuse a variable that
// already holds true.
std::vector<std::string> Scan(const std::vector<std::string>& lines, const ChangeFilter& filter,
                              bool* found = nullptr) {
    ChangeScan scan(filter);
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        scan.Line(line, out);
    }
    if (found) {
        *found = scan.Found();
    }
    return out;
}

TEST(ChangeFilter, BoxesTurnFiltersOnAndOff) {
    struct Case {
        const char* programmer;
        const char* start;
        const char* end;
        bool byProgrammer;
        bool byDate;
    };
    // The programmer is trimmed first, so three blanks count as an empty box. The date filter
    // needs two readable dates: a start of 03/01/1997 with an end of "" or "soon" leaves it off
    // instead of failing.
    const Case cases[] = {
        {" Ann ", "03/07/1997", "03/07/1997", true, true},
        {"   ", "", "", false, false},
        {"", "03/01/1997", "", false, false},
        {"", "03/01/1997", "soon", false, false},
    };
    for (const Case& c : cases) {
        const ChangeFilter f = MakeChangeFilter(c.programmer, c.start, c.end);
        EXPECT_EQ(f.byProgrammer, c.byProgrammer) << c.programmer;
        EXPECT_EQ(f.byDate, c.byDate) << c.start << "|" << c.end;
    }
    EXPECT_EQ(MakeChangeFilter(" Ann ", "", "").programmer, "Ann");
}

TEST(ChangeFilter, HeaderPasses) {
    const std::string ann = "'* Block Changed by Ann on 03/07/1997";
    const std::string annabel = "    '* Block Added by Annabel on 03/08/1997";
    struct Case {
        const char* programmer;
        const char* start;
        const char* end;
        bool ann;
        bool annabel;
    };
    // The name matches as a case-sensitive substring of the whole header: "Block" passes both
    // lines, "ann" neither, and "Ann" also finds Annabel. Both end dates are included. In the last
    // row Ann's 03/07 falls before the range, while Annabel's 03/08 is its first day.
    const Case cases[] = {
        {"", "", "", true, true},
        {"ann", "", "", false, false},
        {"Ann", "", "", true, true},
        {"Block", "", "", true, true},
        {"", "03/07/1997", "03/07/1997", true, false},
        {"", "03/01/1997", "03/08/1997", true, true},
        {"Annabel", "03/01/1997", "03/07/1997", false, false},
        {"Ann", "03/08/1997", "03/31/1997", false, true},
    };
    for (const Case& c : cases) {
        const ChangeFilter f = MakeChangeFilter(c.programmer, c.start, c.end);
        EXPECT_EQ(HeaderPasses(ann, f), c.ann) << c.programmer << " " << c.start;
        EXPECT_EQ(HeaderPasses(annabel, f), c.annabel) << c.programmer << " " << c.start;
    }
    // A date that can't be read fails the date filter.
    const ChangeFilter dated = MakeChangeFilter("", "01/01/1990", "12/31/2030");
    EXPECT_FALSE(HeaderPasses("'* Block Added by Ann", dated));
    EXPECT_FALSE(HeaderPasses("'* Block Added by Ann on someday", dated));
}

TEST(ChangeScan, BlocksWithTheirSections) {
    const std::vector<std::string> source = {
        "'* Block Added by Ann on 03/07/1997",
        "Dim x As Integer",
        "'* End of Block Added by Ann on 03/07/1997",
        "Private Sub cmdOK_Click()",
        "    '* Block Changed by Bob on 03/07/1997",
        "    x = 1",
        "    '* Block Deleted by Ann on 03/07/1997",
        "    '* y = 2",
        "    '* End of Block Deleted by Ann on 03/07/1997",
        "    x = 3",
        "End Sub",
        "Public Function Total_Sum(a) As Long",
        "    Call MySub (a)",
        "    s = \"'* Block Added by Ann on 03/07/1997\" ' Sub Fake()",
        "    '* Block Changed by Ann on 03/07/1997",
        "    '* End of Block Changed by Ann on 03/07/1997",
        "End Function",
    };
    bool found = false;
    // Bob's block has no end line of its own. The end of Ann's deleted block closes the scan's
    // open block, so "x = 3" is not reported and a single blank line follows.
    EXPECT_EQ(Scan(source, MakeChangeFilter("", "", ""), &found),
              (std::vector<std::string>{
                  "*** [General Declarations] ***", source[0], source[1], source[2], " ",
                  "*** [Sub cmdOK_Click] ***", source[4], source[5],
                  // a passing header inside an open block starts a section of its own
                  "*** [Sub cmdOK_Click] ***", source[6], source[7], source[8], " ",
                  // a call of MySub is no header
                  "*** [Function Total_Sum] ***", source[14], source[15], " "}));
    EXPECT_TRUE(found);

    // A failing header inside an open block is a line of that block.
    EXPECT_EQ(Scan(source, MakeChangeFilter("Bob", "", "")),
              (std::vector<std::string>{"*** [Sub cmdOK_Click] ***", source[4], source[5],
                                        source[6], source[7], source[8], " "}));
    // A procedure header without Public or Private names its section too.
    EXPECT_EQ(Scan({"Function Total_Sum()", source[14], source[15]}, MakeChangeFilter("", "", ""))
                  .front(),
              "*** [Function Total_Sum] ***");
    Scan(source, MakeChangeFilter("Carol", "", ""), &found);
    EXPECT_FALSE(found);
}

TEST(ChangeScan, OnlyCommentLinesAreMarkersAndOnlyHeadersSections) {
    const std::vector<std::string> source = {
        "Public Property Get Caption() As String",
        "   Audit \"'* Block Changed by Ann on 03/07/1997\"",
        "   ' see '* Block Added by Ann on 03/07/1997 above",
        "   '* Block Changed by Ann on 03/07/1997",
        "   Caption = mCaption ' '* End of Block Changed by Ann",
        "   MsgBox \"x\", _",
        "      vbOK: Sub_Total = 1",
        "   '* End of Block Changed by Ann on 03/07/1997",
        "End Property",
    };
    // Only source[3] opens the block: source[1] has the marker inside a string and source[2] has
    // it after other comment text. The end marker behind code in source[4] doesn't close it, and
    // "Sub_Total" in source[6] starts no section, so the block runs on to source[7].
    EXPECT_EQ(Scan(source, MakeChangeFilter("", "", "")),
              (std::vector<std::string>{"*** [Property Get Caption] ***", source[3], source[4],
                                        source[5], source[6], source[7], " "}));
}

} // namespace
} // namespace maintenance
