#include "clonegen/formengine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clonegen {
namespace {

using core::ProcKind;

// A form with a frame (two options), a picture box holding a label, a text box with a font
// group, Text1 and Text10, and a menu with one nested level.
const char* const kForm = "VERSION 4.00\r\n"
                          "Begin VB.Form Form1\r\n"
                          "   Caption         =   \"Form1\"\r\n"
                          "   Begin VB.Frame Frame1\r\n"
                          "      Caption         =   \"Frame1\"\r\n"
                          "      Begin VB.OptionButton Option1\r\n"
                          "         Caption         =   \"Option1\"\r\n"
                          "      End\r\n"
                          "      Begin VB.OptionButton Option2\r\n"
                          "      End\r\n"
                          "      Begin VB.PictureBox Picture1\r\n"
                          "         Begin VB.Label Label1\r\n"
                          "         End\r\n"
                          "      End\r\n"
                          "   End\r\n"
                          "   Begin VB.TextBox Text1\r\n"
                          "      BeginProperty Font\r\n"
                          "         name            =   \"Arial\"\r\n"
                          "      EndProperty\r\n"
                          "   End\r\n"
                          "   Begin VB.TextBox Text10\r\n"
                          "   End\r\n"
                          "   Begin VB.Menu mnuFile\r\n"
                          "      Caption         =   \"&File\"\r\n"
                          "      Begin VB.Menu mnuOpen\r\n"
                          "         Caption         =   \"&Open\"\r\n"
                          "      End\r\n"
                          "      Begin VB.Menu mnuExit\r\n"
                          "      End\r\n"
                          "   End\r\n"
                          "End\r\n"
                          "Attribute VB_Name = \"Form1\"\r\n"
                          "Private Sub Text1_Change()   \r\n"
                          "    x = 1\r\n"
                          "End Sub\r\n"
                          "Private Sub Text10_Click()\r\n"
                          "End Sub\r\n"
                          "Static Private Sub Frame1_Click()\r\n"
                          "End Sub\r\n"
                          "Private Static Sub Option1_Click()\r\n"
                          "End Sub\r\n"
                          "Sub mnuOpen_Click()\r\n"
                          "End Sub\r\n";

// Order and repeated names are kept, so a comparison also checks where a name was added and how
// often.
std::vector<std::string> MarkNames(const Marks& marks) {
    std::vector<std::string> names;
    for (const ControlObject& c : marks) {
        names.push_back(c.ControlName);
    }
    return names;
}

// An empty name is allowed, which lets a test check that such a mark matches nothing.
Marks MarksOf(std::initializer_list<const char*> names) {
    Marks marks;
    for (const char* n : names) {
        marks.push_back(ControlObject{n, 0, 0});
    }
    return marks;
}

// Modifiers may stand in either order and in any letter case. The cases with an empty name look
// like headers but are none: a Declare line, two comments, and names that merely begin with "Sub".
TEST(FormEngine, ProcHeaders) {
    struct Case {
        const char* line;
        const char* name;
    };
    const Case cases[] = {
        {"Private Sub Command1_Click(Index As Integer)", "Command1_Click"},
        {"  Static Public Function Total (a)", "Total"},
        {"Static Private Sub Frame1_Click()", "Frame1_Click"},
        {"Public Function Calc() As Long", "Calc"},
        {"Sub Main()", "Main"},
        {"Function F", "F"},
        {"Private Static Sub Option1_Click()", "Option1_Click"},
        {"Static Sub S()", "S"},
        {"Friend Sub Notify_Change()", "Notify_Change"},
        {"private sub lower()", "lower"},
        {"Property Get P()", "P"},
        {"Private Declare Sub Beep Lib \"k\" ()", ""},
        {"'Private Sub cmdOld_Click()", ""},
        {"Rem Sub Old_Click()", ""},
        {"Dim Sub1", ""},
        {"Call Sub1_Click", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProcHeaderName(c.line), c.name) << c.line;
    }
}

TEST(FormEngine, MarkedProcRules) {
    Marks marks = MarksOf({"Command1", "", "Panel_1"});
    marks[0].ControlClass = "VB.CommandButton";
    // Custom controls: any word is an event of theirs.
    marks.push_back({"sck", 0, 0, "MSWinsockLib.Winsock"});
    marks.push_back({"grd", 0, 0, "MSFlexGridLib.MSFlexGrid"});
    marks.push_back({"grdLog", 0, 0, "MSFlexGridLib.MSFlexGrid"});
    struct Case {
        const char* name;
        const char* owner; // "" for none
        ProcKind kind = ProcKind::Sub;
    };
    const Case cases[] = {
        {"Command1_Click", "Command1"},
        {"command1_click", "Command1"},
        {"COMMAND1_MouseMove", "Command1"},
        {"Panel_1_Click", "Panel_1"},
        {"Command10_Click", ""},
        {"DoCommand1", ""},
        {"Command1_", ""},
        {"Command1_Helper", ""}, // no event of a command button
        {"Command1_a_Click", ""},
        {"Other_Click", ""},
        {"_Click", ""},
        {"Command1_Click", "Command1", ProcKind::Function},
        {"sck_ConnectionRequest", "sck"},
        {"SCK_close", "sck"},
        {"sck_SendComplete", "sck"},
        {"sck_Send_Complete", ""},
        {"sck_Close", "", ProcKind::Function},
        {"sckServer_Close", ""},
        {"grdLog_EnterCell", "grdLog"},
        {"grd_Log_EnterCell", ""},
    };
    for (const Case& c : cases) {
        const ControlObject* owner = MarkedControlOf(c.name, c.kind, marks);
        EXPECT_EQ(owner == nullptr ? "" : owner->ControlName, c.owner) << c.name;
        EXPECT_EQ(IsMarkedControlProc(c.name, c.kind, marks), *c.owner != '\0') << c.name;
    }
    EXPECT_FALSE(IsMarkedControlProc("Command1_Click", ProcKind::Sub, {}));
    EXPECT_TRUE(IsIntrinsicClass("VB.TextBox"));
    EXPECT_TRUE(IsIntrinsicClass("CommandButton"));
    EXPECT_TRUE(IsIntrinsicClass(""));
    EXPECT_FALSE(IsIntrinsicClass("Threed.SSPanel"));
}

TEST(FormEngine, ImpliedNamesOfNestedControls) {
    struct Case {
        std::initializer_list<const char*> marked;
        std::vector<std::string> after;
    };
    // Frame1 brings in Label1 although it lies two levels down, inside Picture1. The font group in
    // Text1 is no control and adds no name.
    const Case cases[] = {
        {{"Frame1"}, {"Frame1", "Option1", "Option2", "Picture1", "Label1"}},
        // A marked control inside a marked one is marked again.
        {{"Frame1", "Option1"}, {"Frame1", "Option1", "Option1", "Option2", "Picture1", "Label1"}},
        {{"Text1"}, {"Text1"}},
        // The walk ends at the first menu.
        {{"mnuFile"}, {"mnuFile"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The walk appends to the marks it is given, so each case starts from a fresh list.
        Marks marks = MarksOf(c.marked);
        GetImpliedControlNames(kForm, marks);
        EXPECT_EQ(MarkNames(marks), c.after);
    }
}

// The header of Text1_Change has trailing spaces in kForm and none in the expected text, which
// checks the right trim, while the indent of "x = 1" stays.
TEST(FormEngine, CollectsProceduresOfMarks) {
    // Text10's code is not Text1's; a Private Static header is a header.
    EXPECT_EQ(CollectMarkedControlProcs(kForm, MarksOf({"Text1", "Frame1", "Option1"})),
              "Private Sub Text1_Change()\r\n    x = 1\r\nEnd Sub\r\n"
              "Static Private Sub Frame1_Click()\r\nEnd Sub\r\n"
              "Private Static Sub Option1_Click()\r\nEnd Sub\r\n");
    EXPECT_EQ(CollectMarkedControlProcs(kForm, {}), "");
    // Without its End line a procedure keeps what was read.
    EXPECT_EQ(CollectMarkedControlProcs("Begin VB.Form F\r\nEnd\r\nSub A_Click()\r\n  y = 2\r\n",
                                        MarksOf({"A"})),
              "Sub A_Click()\r\n  y = 2\r\n");
}

// The description's lines are no code, and the code's "End" and "Begin" are no blocks.
TEST(FormEngine, CodeAndDescriptionStayApart) {
    // Form_Load holds lines that would read as description lines if the walk did not stop at the
    // code. The bare "End" in Text1_Change is a statement, so it must not cut the procedure short
    // before "End Sub".
    const char* form = "Begin VB.Form F\r\n"
                       "   Begin VB.TextBox Text1\r\n"
                       "   End\r\n"
                       "End\r\n"
                       "Private Sub Form_Load()\r\n"
                       "    If bad Then End\r\n"
                       "    Begin VB.Menu, Text2\r\n"
                       "End Sub\r\n"
                       "Private Sub Text1_Change()\r\n"
                       "    End\r\n"
                       "End Sub\r\n";
    Marks marks = MarksOf({"Text1"});
    GetImpliedControlNames(form, marks);
    // A wrong step into the code could add names here; Text1 holds no other control, so the list
    // must stay as it was.
    EXPECT_EQ(MarkNames(marks), std::vector<std::string>{"Text1"});
    EXPECT_EQ(CollectMarkedControlProcs(form, marks),
              "Private Sub Text1_Change()\r\n    End\r\nEnd Sub\r\n");
    // The only "Begin VB.Menu" stands in the code part, so no menu block is found.
    EXPECT_EQ(CollectControlBlocks(form).text, "");
}

TEST(FormEngine, MenuWalkTakesMenuBlocks) {
    const MenuBlocks menus = CollectControlBlocks(kForm);
    // Indents and property lines come through unchanged, and the End lines of the two nested items
    // do not end the copy.
    EXPECT_EQ(menus.text, "   Begin VB.Menu mnuFile\r\n"
                          "      Caption         =   \"&File\"\r\n"
                          "      Begin VB.Menu mnuOpen\r\n"
                          "         Caption         =   \"&Open\"\r\n"
                          "      End\r\n"
                          "      Begin VB.Menu mnuExit\r\n"
                          "      End\r\n"
                          "   End\r\n");
    EXPECT_EQ(menus.names, (std::vector<std::string>{"mnuFile", "mnuOpen", "mnuExit"}));
    // The names from the menu walk are used as marks, as BuildMenuPaste does. Only mnuOpen has a
    // procedure in kForm, so the other two names add nothing.
    EXPECT_EQ(CollectMarkedControlProcs(kForm, MarksOf({"mnuFile", "mnuOpen", "mnuExit"})),
              "Sub mnuOpen_Click()\r\nEnd Sub\r\n");
    // The older files' menus have no library prefix.
    EXPECT_EQ(
        CollectControlBlocks("VERSION 2.00\nBegin Form F\n  Begin Menu mnuA\n  End\nEnd\n").names,
        std::vector<std::string>{"mnuA"});
}

// With no End line the text simply runs out: the menu block keeps what was read, and L is still
// marked as nested in Fr.
TEST(FormEngine, UnclosedDescriptionIsWalkedToTheEnd) {
    EXPECT_EQ(CollectControlBlocks("Begin VB.Form F\r\n Begin VB.Menu m\r\n").text,
              " Begin VB.Menu m\r\n");
    Marks marks = MarksOf({"Fr"});
    GetImpliedControlNames("Begin VB.Form F\r\n Begin VB.Frame Fr\r\n  Begin VB.Label L\r\n",
                           marks);
    EXPECT_EQ(MarkNames(marks), (std::vector<std::string>{"Fr", "L"}));
}

// None of the 200000 blocks is closed, so a walk that recursed for each level would need as many
// stack frames.
TEST(FormEngine, DeepNestingDoesNotExhaustTheStack) {
    std::string deep = "Begin VB.Form F\r\n Begin VB.Frame Fr\r\n";
    for (int i = 0; i < 200000; ++i) {
        deep += "Begin VB.Menu m\r\n";
    }
    Marks marks = MarksOf({"Fr"});
    GetImpliedControlNames(deep, marks);
    // The menus lie inside the marked Fr, so they are marked and do not end the walk: 200000 of
    // them and Fr itself make 200001. The form F is outside and is not marked.
    EXPECT_EQ(marks.size(), 200001u);
    // The first menu opens the copied block and the others are nested in it, yet each Begin line
    // gives a name.
    EXPECT_EQ(CollectControlBlocks(deep).names.size(), 200000u);
}

} // namespace
} // namespace clonegen
