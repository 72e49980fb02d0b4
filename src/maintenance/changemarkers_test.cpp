/*
 * Compares the output of the marker functions with complete expected texts, line ends included.
 * The writers are checked first, then the two removers, which get tables of small selections. Both
 * removers meet blocks built from the same marker constants as well as near misses: strings,
 * labels, trailing comments and lines without a proper end.
 */
#include "maintenance/changemarkers.h"

#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maintenance {
namespace {

// A day and a month of one digit each, so the expected lines also prove the padding to 03/07.
const vbrt::Date kDay = vbrt::DateSerial(1997, 3, 7);
// Each constant includes its CR LF, so the expected texts can be put together by plain addition.
const std::string kAddH = "'* Block Added by Ann on 03/07/1997\r\n";
const std::string kAddE = "'* End of Block Added by Ann on 03/07/1997\r\n";
const std::string kChgH = "'* Block Changed by Ann on 03/07/1997\r\n";
const std::string kChgE = "'* End of Block Changed by Ann on 03/07/1997\r\n";
const std::string kDelH = "'* Block Deleted by Ann on 03/07/1997\r\n";
const std::string kDelE = "'* End of Block Deleted by Ann on 03/07/1997\r\n";

TEST(ChangeMarkers, Writers) {
    EXPECT_EQ(AddedBlock("Ann   ", kDay), kAddH + "\r\n\r\n" + kAddE);
    // An empty name is not refused; it leaves two blanks between "by" and "on".
    EXPECT_EQ(AddedBlock("", vbrt::DateSerial(2001, 12, 25)),
              "'* Block Added by  on 12/25/2001\r\n\r\n\r\n"
              "'* End of Block Added by  on 12/25/2001\r\n");

    // One selection is run through both writers, with an expected text for each.
    struct Case {
        const char* what;
        std::string selection;
        std::string changed;
        std::string deleted;
    };
    // The second and third cases end without CR LF. Both writers must add one, or the end line
    // would trail the code. The blanks before "a = 1" stay behind the "'* " prefix, which gives
    // "'*   a = 1".
    for (const Case& c : std::vector<Case>{
             {"whole lines", "  a = 1\r\n  b = 2\r\n",
              "\r\n" + kChgH + "  a = 1\r\n  b = 2\r\n" + kChgE + "\r\n",
              kDelH + "'*   a = 1\r\n'*   b = 2\r\n" + kDelE},
             {"no final CR LF", "  a = 1\r\nb",
              "\r\n" + kChgH + "  a = 1\r\nb\r\n" + kChgE + "\r\n",
              kDelH + "'*   a = 1\r\n'* b\r\n" + kDelE},
             {"part of a line", "x + 1", "\r\n" + kChgH + "x + 1\r\n" + kChgE + "\r\n",
              kDelH + "'* x + 1\r\n" + kDelE},
         }) {
        EXPECT_EQ(ChangedBlock(c.selection, " Ann ", kDay), c.changed) << c.what;
        // The name is passed with blanks on both sides, while the expected lines hold it trimmed.
        EXPECT_EQ(DeletedBlock(c.selection, " Ann ", kDay), c.deleted) << c.what;
    }
}

TEST(ChangeMarkers, DateFollowsTheSystemSeparator) {
    vbrt::Runtime().dateSeparator = ".";
    // Only the separator changes; the order and the padding of the parts remain.
    EXPECT_EQ(MarkerDate(kDay), "03.07.1997");
}

TEST(ChangeMarkers, RemoveMarkers) {
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    // In the case "deleted block goes with its contents", the header starts the span, b and c fall
    // with it, the end line closes it, and d gains the CR LF it lacked. The case that starts
    // inside a block has no header, so "'* b" is taken for an ordinary comment and stays. "' Block
    // Added by hand" stays because it has no star, while "'*  END OF BLOCK changed" goes in spite
    // of its indentation, extra blank and capitals.
    for (const Case& c : std::vector<Case>{
             {"changed block keeps its code and the empty lines around it",
              "\r\n" + kChgH + "  a = 1\r\n" + kChgE + "\r\n", "\r\n  a = 1\r\n\r\n"},
             {"added block", kAddH + "x = 2\r\n" + kAddE, "x = 2\r\n"},
             {"deleted block goes with its contents",
              "a\r\n" + kDelH + "'* b\r\n'* c\r\n" + kDelE + "d", "a\r\nd\r\n"},
             {"deleted block ends at its end line; the comment after it stays",
              "a\r\n" + kDelH + "'* b\r\n" + kDelE + "' next note\r\nd\r\n",
              "a\r\n' next note\r\nd\r\n"},
             {"deleted block without its end stops at the first code line",
              "a\r\n" + kDelH + "'* b\r\nc\r\n", "a\r\nc\r\n"},
             {"selection starting inside a deleted block", "'* b\r\n" + kDelE + "c\r\n",
              "'* b\r\nc\r\n"},
             {"any letter case on comment lines; a string is code",
              "s = \"block added BY me\"\r\n  '*  END OF BLOCK changed\r\nkeep\r\n",
              "s = \"block added BY me\"\r\nkeep\r\n"},
             {"a code line naming a marker starts no deleted span",
              "   Audit \"Record \" & id & \" block deleted by purge\"\r\n   Purge id\r\nEnd "
              "Sub\r\n",
              "   Audit \"Record \" & id & \" block deleted by purge\"\r\n   Purge id\r\nEnd "
              "Sub\r\n"},
             {"comments that mention markers and a trailing marker comment stay",
              "' Block Added by hand\r\nx = 1 '* Block Added by Ann\r\n' the * Block Deleted "
              "by\r\n",
              "' Block Added by hand\r\nx = 1 '* Block Added by Ann\r\n' the * Block Deleted "
              "by\r\n"},
             {"lone LF line ends", "a\n'* Block Added by Ann on 03/07/1997\nb\n", "a\r\nb\r\n"},
             {"any letter case; code and strings that mention a phrase stay",
              "s = \"block added BY me\"\r\n'* END OF BLOCK changed\r\nx = 1 ' End of Block "
              "Changed by Ann\r\n"
              "MsgBox \"Block Deleted by Ann\"\r\nkeep\r\n",
              "s = \"block added BY me\"\r\nx = 1 ' End of Block Changed by Ann\r\n"
              "MsgBox \"Block Deleted by Ann\"\r\nkeep\r\n"},
         }) {
        EXPECT_EQ(RemoveChangeMarkers(c.in), c.out) << c.what;
    }
}

TEST(ChangeMarkers, DeleteComments) {
    // The outer lines start with "'**" and the middle one with "'*", so the narrow scope takes all
    // three by their prefix, whatever they say.
    const std::string commented = "  '** Commented on 3/7/97 by Ann **\r\n"
                                  "  '* a = 1\r\n"
                                  "  '** End of Block Commented **\r\n";
    // Each input has two results: one for the add-in's own lines and one for all comment lines.
    struct Case {
        const char* what;
        std::string in;
        std::string mendwright;
        std::string all;
    };
    // The two results differ where a plain comment occurs: from "a\n'* x\n' y\n" the narrow scope
    // leaves "a\n' y\n" and the wide one "a\n", both with their LF ends. Some comments survive
    // even the wide scope: those behind a tab, Rem lines, comments after code and comments on a
    // labelled line. Blank lines stay as well, and a last line without CR LF gets none.
    for (const Case& c : std::vector<Case>{
             {"comment block of the Comment command", "x\r\n" + commented + "y\r\n", "x\r\ny\r\n",
              "x\r\ny\r\n"},
             {"ordinary comments, a tab before the mark, Rem",
              "  ' note\r\n\t' tab\r\nRem old\r\nx = 1 ' tail\r\n",
              "  ' note\r\n\t' tab\r\nRem old\r\nx = 1 ' tail\r\n",
              "\t' tab\r\nRem old\r\nx = 1 ' tail\r\n"},
             {"markers go, the code between them stays",
              kAddH + "a = 1\r\n" + kAddE + kChgH + "b\r\n" + kChgE, "a = 1\r\nb\r\n",
              "a = 1\r\nb\r\n"},
             {"empty and blank lines stay", "\r\n'* x\r\n  \r\n\r\n", "\r\n  \r\n\r\n",
              "\r\n  \r\n\r\n"},
             {"\"* Commented on\" in code stays",
              "Notes.Text = \"Page * Commented on \" & d\r\nt\r\n",
              "Notes.Text = \"Page * Commented on \" & d\r\nt\r\n",
              "Notes.Text = \"Page * Commented on \" & d\r\nt\r\n"},
             {"a label with a comment stays", "ErrH_Calc: '* handler\r\n10 ' numbered\r\n",
              "ErrH_Calc: '* handler\r\n10 ' numbered\r\n",
              "ErrH_Calc: '* handler\r\n10 ' numbered\r\n"},
             {"lone LF line ends stay", "a\n'* x\n' y\n", "a\n' y\n", "a\n"},
             {"a comment holding \"* Commented on\" in any case; code holding it stays",
              "' * COMMENTED ON 3/7/97\r\ns = \"* Commented on\"\r\nt\r\n",
              "s = \"* Commented on\"\r\nt\r\n", "s = \"* Commented on\"\r\nt\r\n"},
             {"last line without CR LF keeps none", "'* x\r\ny", "y", "y"},
             {"one-character last line", "a\r\n'b", "a\r\n'b", "a\r\n"},
         }) {
        // Both scopes read the same unchanged input, so a difference between the results comes
        // from the scope alone.
        EXPECT_EQ(DeleteComments(c.in, CommentScope::Mendwright), c.mendwright) << c.what;
        EXPECT_EQ(DeleteComments(c.in, CommentScope::All), c.all) << c.what;
    }
}

} // namespace
} // namespace maintenance
