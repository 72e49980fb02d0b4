/*
 * Checks the path helpers and the form rewriting against small form texts written out in full. The
 * expected results are compared as whole strings, so an unwanted change to a neighbouring line,
 * its spacing or its line end fails the test as well. One form has a caption and companion of its
 * own; the other is an MDI form whose nested control and code hold look-alike lines that must
 * survive.
 */
#include "clonegen/textkernelsformclone.h"

#include "clonegen/formengine.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <string>

namespace clonegen {
namespace {

// Each path is checked for its base name and for its form with another extension.
TEST(CloneKernels, PathNames) {
    struct Case {
        const char* path;
        const char* base;
        const char* bak;
    };
    // The second path has a dot in its folder name, which must not be taken for the start of the
    // extension. The third has neither folder nor extension, so the new extension is appended.
    const Case cases[] = {
        {"C:\\proj\\FORM1.FRM", "FORM1", "C:\\proj\\FORM1.bk$"},
        {"C:\\my.proj\\Form1.frm", "Form1", "C:\\my.proj\\Form1.bk$"},
        {"Form1", "Form1", "Form1.bk$"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseName(c.path), c.base) << c.path;
        EXPECT_EQ(WithExtension(c.path, ".bk$"), c.bak) << c.path;
    }
}

// Form and label both have a Caption line, at depth 1 and depth 2, so a mix-up of levels would
// show in the results.
const char* const kForm1 = "VERSION 4.00\r\n"
                           "Begin VB.Form Form1\r\n"
                           "   Caption         =   \"Form One\"\r\n"
                           "   LinkTopic       =   \"Form1\"\r\n"
                           "   Icon            =   \"Form1.frx\":0000\r\n"
                           "   Begin VB.Label Label1\r\n"
                           "      Caption         =   \"Label1\"\r\n"
                           "   End\r\n"
                           "End\r\n"
                           "Attribute VB_Name = \"Form1\"\r\n";

TEST(CloneKernels, CloneFormText) {
    // The blanks in front of the text are part of the expected value: OldCaption returns the token
    // as it was cut, without trimming it.
    EXPECT_EQ(OldCaption(kForm1), "           Form One");
    EXPECT_EQ(CompanionReference(kForm1), "Form1.frx");
    const ClonedForm c = CloneFormText(kForm1, "New", "frmClone", "Clone.FRX");
    EXPECT_TRUE(c.hasCompanion);
    // The rewritten Caption and LinkTopic lines take the fixed spacing of CloneFormText, while the
    // Icon line keeps its own because only the file name within it is exchanged.
    EXPECT_EQ(c.text, "VERSION 4.00\r\n"
                      "Begin VB.Form frmClone\r\n"
                      "   Caption     =  \"New\"\r\n"
                      "   LinkTopic   =  \"frmClone\"\r\n"
                      "   Icon            =   \"Clone.FRX\":0000\r\n"
                      "   Begin VB.Label Label1\r\n"
                      "      Caption         =   \"Label1\"\r\n"
                      "   End\r\n"
                      "End\r\n"
                      "Attribute VB_Name = \"frmClone\"\r\n");
    // hasCompanion reports a replacement actually made. This form refers to no companion, so
    // offering a new name is not enough to set it.
    EXPECT_FALSE(CloneFormText("Begin VB.Form F\r\nEnd\r\n", "c", "n", "G.FRX").hasCompanion);
}

// Only the form's own lines change: never a control's caption or link topic, never code.
TEST(CloneKernels, CloneFormTouchesOnlyTheFormsLines) {
    // Lines end in LF only, the form has no Caption of its own, and its LinkTopic comes after a
    // nested block, so the depth must have returned to 1 by then. The procedure repeats Caption,
    // LinkTopic and a .frx name as bait.
    const char* const mdi = "VERSION 4.00\n"
                            "Begin VB.MDIForm mdiMain \n"
                            "   BackColor       =   &H8000000C&\n"
                            "   Begin VB.PictureBox picBar \n"
                            "      Caption         =   \"Bar\"\n"
                            "      LinkTopic       =   \"Bar\"\n"
                            "      Picture         =   \"OLDMAIN.FRX\":0000\n"
                            "   End\n"
                            "   LinkTopic       =   \"MDIForm1\"\n"
                            "   Icon            =   \"OLDMAIN.FRX\":0452\n"
                            "End\n"
                            "Attribute VB_Name = \"mdiMain\"\n"
                            "Private Sub MDIForm_Load()\n"
                            "    Caption = \"Main\"  ' LinkTopic = \"x\"\n"
                            "    s = \"Form1.frx\"\n"
                            "End Sub\n";
    // "Bar" belongs to the picture box, so the form counts as having no caption.
    EXPECT_EQ(OldCaption(mdi), "");
    // The first reference stands in the nested picture box, which shows that CompanionReference
    // looks at all depths.
    EXPECT_EQ(CompanionReference(mdi), "OLDMAIN.FRX");
    const ClonedForm c = CloneFormText(mdi, "Say \"Hi\"", "mdiCopy", "Copy.FRX");
    // The new Caption line appears right after the Begin line with its quotes doubled. Both .FRX
    // references change and keep their offsets 0000 and 0452, the code is untouched, and the LF
    // line ends have become CR LF.
    EXPECT_EQ(c.text, "VERSION 4.00\r\n"
                      "Begin VB.MDIForm mdiCopy\r\n"
                      "   Caption     =  \"Say \"\"Hi\"\"\"\r\n"
                      "   BackColor       =   &H8000000C&\r\n"
                      "   Begin VB.PictureBox picBar \r\n"
                      "      Caption         =   \"Bar\"\r\n"
                      "      LinkTopic       =   \"Bar\"\r\n"
                      "      Picture         =   \"Copy.FRX\":0000\r\n"
                      "   End\r\n"
                      "   LinkTopic   =  \"mdiCopy\"\r\n"
                      "   Icon            =   \"Copy.FRX\":0452\r\n"
                      "End\r\n"
                      "Attribute VB_Name = \"mdiCopy\"\r\n"
                      "Private Sub MDIForm_Load()\r\n"
                      "    Caption = \"Main\"  ' LinkTopic = \"x\"\r\n"
                      "    s = \"Form1.frx\"\r\n"
                      "End Sub\r\n");
    struct Case {
        const char* name;
        bool valid;
    };
    // The refused names begin with a digit, contain a blank, contain a quote, or are empty.
    for (const Case& n : {Case{"frmClone", true}, Case{"frm_2", true}, Case{"2frm", false},
                          Case{"frm Clone", false}, Case{"frm\"x", false}, Case{"", false}}) {
        EXPECT_EQ(IsValidFormName(n.name), n.valid) << n.name;
    }
    // A name holds at most 40 characters.
    EXPECT_TRUE(IsValidFormName("frm" + std::string(37, 'x')));
    // 3 + 38 makes 41 characters, one more than the limit; the name of 3 + 37 above just fits.
    EXPECT_FALSE(IsValidFormName("frm" + std::string(38, 'x')));
}

} // namespace
} // namespace clonegen
