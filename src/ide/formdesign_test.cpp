/*
 * Exercises the designer's edits, from property sets and clipboard commands through to the bytes
 * written to disk. The DesignTest cases work on two forms, a and b: controls are picked on a, cut
 * or copied, and pasted on a or b, after which names, tab order, selection and the companion's
 * bytes are checked. The last test stands apart: it reads its form from text and checks how option
 * buttons clear one another.
 */
#include "testsupport/designfixture.h"

#include "ide/files/formfile.h"
#include "vbrt/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ide {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(DesignTest, TabIndexZeroPutsAControlFirstAndMovesTheOthersOn) {
    // Numbered 0 to 6 in this order, which later steps count from. The nested controls of fraBox
    // take part in the same single order.
    EXPECT_THAT(TabNames(a), ElementsAre("lblName", "txtName", "chkBold", "fraBox", "cmdGo",
                                         "optPick(0)", "optPick(1)"));
    // cmdGo moves from 4 to 0, so the four before it go up by one and the two optPick elements
    // keep 5 and 6.
    Ctl("cmdGo").Set("TabIndex", Value(vbrt::Integer(0)));
    EXPECT_THAT(TabNames(a), ElementsAre("cmdGo", "lblName", "txtName", "chkBold", "fraBox",
                                         "optPick(0)", "optPick(1)"));
    // fraBox was 3 and has made room for cmdGo.
    EXPECT_EQ(vbrt::CInt(Ctl("fraBox").Get("TabIndex")), 4);
    // Setting 0 from the last marked to the first leaves them first, in marking order.
    for (const char* name : {"optPick", "chkBold", "txtName"})
        Ctl(name, name[0] == 'o' ? 1 : -1).Set("TabIndex", Value(vbrt::Integer(0)));
    // Each set to 0 pushes the earlier ones back: optPick(1) goes first, then chkBold before it,
    // then txtName before both.
    EXPECT_THAT(TabNames(a), ElementsAre("txtName", "chkBold", "optPick(1)", "cmdGo", "lblName",
                                         "fraBox", "optPick(0)"));
    Ctl("txtName").Set("TabIndex", Value(vbrt::Integer(99))); // past the end: last
    EXPECT_EQ(TabNames(a).back(), "txtName");
}

TEST_F(DesignTest, SelectionKeepsItsOrderWithoutDoubles) {
    a->design->AddToSelection(&Ctl("txtName"));
    a->design->AddToSelection(&Ctl("lblName"));
    // The second add is ignored and does not move txtName behind lblName.
    a->design->AddToSelection(&Ctl("txtName"));
    a->design->AddToSelection(&a->design->Root()); // the form itself is never selected
    EXPECT_THAT(a->design->Selection(), ElementsAre(&Ctl("txtName"), &Ctl("lblName")));
}

TEST_F(DesignTest, CutTakesNestedControlsAndLeavesTheirCode) {
    // Only the frame is picked; cmdGo and the optPick array go with it because they are nested in
    // it.
    Pick({&Ctl("fraBox")});
    env.CutControls();
    EXPECT_FALSE(a->design->Find("cmdGo"));
    EXPECT_FALSE(a->design->Find("optPick"));
    EXPECT_THAT(TabNames(a), ElementsAre("lblName", "txtName", "chkBold"));
    // The three left were already 0 to 2, so closing the gap changes none of them.
    EXPECT_EQ(vbrt::CInt(Ctl("chkBold").Get("TabIndex")), 2);
    // The event procedures stay, now general procedures of the form.
    EXPECT_THAT(a->code.ProcedureNames(), ElementsAre("cmdGo_Click", "optPick_Click"));
    // With cmdGo gone no control matches the part before the underscore, and the procedure falls
    // back to the general section.
    EXPECT_EQ(a->OwnerOf("cmdGo_Click").object, "(General)");

    env.ShowDesigner(b);
    env.PasteControls();
    // Asserted first, since the next line dereferences the result.
    ASSERT_TRUE(b->design->Find("cmdGo"));
    EXPECT_EQ(b->design->Find("cmdGo")->Parent(), b->design->Find("fraBox"));
    EXPECT_EQ(b->design->Find("optPick", 1)->Parent(), b->design->Find("fraBox"));
    // Pasting selects the frame alone, not the controls that came inside it.
    EXPECT_THAT(b->design->Selection(), ElementsAre(b->design->Find("fraBox")));
    // The frame and its children keep their relative order, now counted from 0 on the new form.
    EXPECT_THAT(TabNames(b), ElementsAre("fraBox", "cmdGo", "optPick(0)", "optPick(1)"));
    EXPECT_TRUE(b->code.ProcedureNames().empty()); // the code stays where it was
    EXPECT_TRUE(b->modified);
}

TEST_F(DesignTest, PastedBinaryValuesMoveToTheTargetsCompanion) {
    Pick({&Ctl("optPick", 0)});
    env.CopyControls();
    env.ShowDesigner(b);
    env.PasteControls();
    EXPECT_EQ(b->design->frxFileName, "frmB.frx");
    // The four bytes of the picture start at offset 0 of b's companion, and the reference in the
    // Picture property gives that name and offset.
    EXPECT_EQ(b->design->frx, "PICT");
    EXPECT_EQ(vbrt::CStr(b->design->Find("optPick")->Get("Picture")), "\"frmB.frx\":0000");
    ASSERT_TRUE(env.SaveComponent(b).ok);
    EXPECT_EQ(disk.read("C:\\T\\frmB.frx"), "PICT");
    // The form's text must name the same companion and offset as the property does.
    EXPECT_THAT(disk.read("C:\\T\\frmB.frm"), HasSubstr("\"frmB.frx\":0000\r\n"));
}

// A form saved under a new name takes its pictures along to the companion of that name.
TEST_F(DesignTest, SaveAsWritesThePicturesToTheCompanionOfTheNewName) {
    Pick({&Ctl("optPick", 0)});
    env.CopyControls();
    env.ShowDesigner(b);
    env.PasteControls();
    ASSERT_TRUE(env.SaveComponentAs(b, "C:\\T\\frmOrder.frm").ok);
    EXPECT_EQ(disk.read("C:\\T\\frmOrder.frx"), "PICT");
    EXPECT_THAT(disk.read("C:\\T\\frmOrder.frm"),
                HasSubstr("      Picture         =   \"frmOrder.frx\":0000\r\n"));
    // b was not saved under its old name, so no companion of that name may appear.
    EXPECT_FALSE(disk.exists("C:\\T\\frmB.frx"));
    // The new name reads again with its pictures.
    std::vector<std::string> messages;
    // Reading back what was written shows that text and companion still fit together.
    auto again = ReadFormFile(disk.read("C:\\T\\frmOrder.frm"), "C:\\T\\frmOrder.frm", messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(again->design->frxFileName, "frmOrder.frx");
}

TEST_F(DesignTest, PasteOnTheSameFormRenamesOrJoinsTheArray) {
    Pick({&Ctl("txtName"), &Ctl("optPick", 1)});
    env.CopyControls();
    env.PasteControls();
    // txtName is taken, so the copy gets the first free number after the base name.
    EXPECT_TRUE(a->design->Find("txtName1"));
    // optPick already has 0 and 1, so the copy of element 1 joins the array as 2.
    ASSERT_TRUE(a->design->Find("optPick", 2));
    // The original sits in fraBox; copied without its frame, it lands on the form itself.
    EXPECT_EQ(a->design->Find("optPick", 2)->Parent(), &a->design->Root());
    EXPECT_THAT(a->design->Selection(),
                ElementsAre(a->design->Find("txtName1"), a->design->Find("optPick", 2)));
    // Menus stay the last blocks of the form.
    std::string written = WriteFormFile(*a);
    EXPECT_LT(written.find("Begin VB.TextBox txtName1"), written.find("Begin VB.Menu mnuFile"));
}

TEST_F(DesignTest, NameAndIndexChecksKnowControlArrays) {
    // Index 1 belongs to the other element.
    EXPECT_THROW(Ctl("optPick", 0).Set("Index", Value(vbrt::Integer(1))), vbrt::VbError);
    // Indexes need not be consecutive; 5 is free and so accepted.
    Ctl("optPick", 0).Set("Index", Value(vbrt::Integer(5)));
    EXPECT_TRUE(a->design->Find("optPick", 5));
    // cmdGo has no index and is of another class, so it cannot join the array by taking its name.
    EXPECT_THROW(Ctl("cmdGo").Set("Name", Value("optPick")), vbrt::VbError);
    // The form's own name is refused for a control too.
    EXPECT_THROW(Ctl("cmdGo").Set("Name", Value("frmA")), vbrt::VbError);
    // Renaming the root must reach three places: the component's name, the Begin line and the
    // VB_Name attribute.
    a->design->Root().Set("Name", Value("frmMainForm"));
    EXPECT_EQ(a->name, "frmMainForm");
    EXPECT_THAT(WriteFormFile(*a), HasSubstr("Begin VB.Form frmMainForm\r\n"));
    EXPECT_THAT(WriteFormFile(*a), HasSubstr("Attribute VB_Name = \"frmMainForm\"\r\n"));
}

TEST_F(DesignTest, ChangedPropertiesAreWrittenInTheFileStyle) {
    Ctl("txtName").Set("MaxLength", Value(vbrt::Integer(30)));
    Ctl("txtName").Set("Locked", Value(true));
    Ctl("txtName").Set("BackColor", Value(vbrt::Long(0xC0C0C0)));
    Ctl("cmdGo").SetFont("Bold", Value(true));
    std::string text = WriteFormFile(*a);
    // Names are padded to 16 columns before the equals sign: nine letters and seven blanks here.
    EXPECT_THAT(text, HasSubstr("      MaxLength       =   30\r\n"));
    // True is stored as -1, with the word as a trailing comment.
    EXPECT_THAT(text, HasSubstr("      Locked          =   -1  'True\r\n"));
    // Colours are written as eight hex digits between &H and &, so 0xC0C0C0 gains two leading
    // zeros.
    EXPECT_THAT(text, HasSubstr("      BackColor       =   &H00C0C0C0&\r\n"));
    // Setting Bold alone writes a whole Font group, name included; bold itself appears as weight
    // 700.
    EXPECT_THAT(text, HasSubstr("         BeginProperty Font\r\n"
                                "            name            =   \"MS Sans Serif\"\r\n"));
    EXPECT_THAT(text, HasSubstr("            weight          =   700\r\n"));
    // What did not change stays as read.
    EXPECT_THAT(text, HasSubstr("      Text            =   \"Ann\"\r\n"));
}

// Two groups are on at the start, optPortrait on the form and optCopies(0) in the frame, so a
// reset that ignored containers would show.
TEST(OptionButtons, ValueTrueClearsTheOthersOfItsContainerOnly) {
    // Options on the form and an array of them in a frame, one of each group on.
    const std::string text = "VERSION 4.00\r\n"
                             "Begin VB.Form frmPrint \r\n"
                             "   Caption         =   \"Print\"\r\n"
                             "   Begin VB.OptionButton optPortrait \r\n"
                             "      Caption         =   \"&Portrait\"\r\n"
                             "      Top             =   120\r\n"
                             "      Value           =   -1  'True\r\n"
                             "   End\r\n"
                             "   Begin VB.OptionButton optLandscape \r\n"
                             "      Caption         =   \"&Landscape\"\r\n"
                             "      Top             =   480\r\n"
                             "   End\r\n"
                             "   Begin VB.Frame fraCopies \r\n"
                             "      Caption         =   \"Copies\"\r\n"
                             "      Begin VB.OptionButton optCopies \r\n"
                             "         Caption         =   \"One\"\r\n"
                             "         Index           =   0\r\n"
                             "         Value           =   -1  'True\r\n"
                             "      End\r\n"
                             "      Begin VB.OptionButton optCopies \r\n"
                             "         Caption         =   \"Two\"\r\n"
                             "         Index           =   1\r\n"
                             "      End\r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Attribute VB_Name = \"frmPrint\"\r\n";
    std::vector<std::string> messages;
    auto form = ReadFormFile(text, "C:\\P\\frmPrint.frm", messages);
    ASSERT_TRUE(messages.empty());
    FormDesign& d = *form->design;
    auto on = [&](const char* name, int index) {
        return vbrt::CBool(d.Find(name, index)->Get("Value"));
    };
    d.Find("optCopies", 1)->Set("Value", Value(true));
    EXPECT_FALSE(on("optCopies", 0));
    EXPECT_TRUE(on("optCopies", 1));
    EXPECT_TRUE(on("optPortrait", -1)); // another container
    d.Find("optLandscape")->Set("Value", Value(true));
    EXPECT_FALSE(on("optPortrait", -1));
    // Turning an option off must not turn another one on, so the group may be left with none set.
    d.Find("optLandscape")->Set("Value", Value(false)); // off: the others stay off
    EXPECT_FALSE(on("optPortrait", -1));
    std::string written = WriteFormFile(*form);
    // optPortrait is now False, and its Value line is dropped instead of being written as 0.
    EXPECT_THAT(written, HasSubstr("      Caption         =   \"&Portrait\"\r\n"
                                   "      Top             =   120\r\n"
                                   "   End\r\n"));
    // optCopies(1) had no Value line; the new one follows its last property.
    EXPECT_THAT(written, HasSubstr("         Index           =   1\r\n"
                                   "         Value           =   -1  'True\r\n"));
}

} // namespace
} // namespace ide
