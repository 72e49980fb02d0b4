#include "clonegen/formengine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clonegen {
namespace {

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

std::vector<std::string> MarkNames() {
    std::vector<std::string> names;
    for (const ControlObject& c : Engine().gCloneMarkedControls) {
        names.push_back(c.ControlName);
    }
    return names;
}

void Mark(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        Engine().gCloneMarkedControls.push_back(ControlObject{n, 0, 0});
    }
}

TEST(FormEngine, LineTests) {
    struct Case {
        const char* line;
        bool begin, end, menuBegin, menuEnd;
    };
    const Case cases[] = {
        {"   Begin VB.TextBox Text1", true, false, true, false},
        {"Begin", true, false, false, false},
        {"  BeginProperty Font", false, false, false, false},
        {"  EndProperty", false, false, false, false},
        {"   End", false, true, false, true},
        {"End Sub", false, true, false, true},
        {"Ending = 1", false, false, false, true},
        {"Caption = 1", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(IsBeginLine(c.line), c.begin);
        EXPECT_EQ(IsEndLine(c.line), c.end);
        EXPECT_EQ(IsMenuWalkBegin(c.line), c.menuBegin);
        EXPECT_EQ(IsMenuWalkEnd(c.line), c.menuEnd);
    }
}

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
    Mark({"Command1", "", "Panel_1"});
    struct Case {
        const char* name;
        bool marked;
    };
    const Case cases[] = {
        {"Command1_Click", true}, {"command1_click", true},   {"COMMAND1_MouseMove", true},
        {"Panel_1_Click", true},  {"Command10_Click", false}, {"DoCommand1", false},
        {"Command1_", false},     {"Command1_Helper", false}, {"Command1_a_Click", false},
        {"Other_Click", false},   {"_Click", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMarkedControlProc(c.name), c.marked) << c.name;
    }
    EmptyMarks();
    EXPECT_FALSE(IsMarkedControlProc("Command1_Click"));
}

TEST(FormEngine, ImpliedNamesOfNestedControls) {
    Mark({"Frame1"});
    FormText file(kForm);
    NestedWalk(file).GetImpliedControlNames();
    EXPECT_EQ(MarkNames(),
              (std::vector<std::string>{"Frame1", "Option1", "Option2", "Picture1", "Label1"}));
    // Stopped at the first menu: the next line is its caption.
    EXPECT_EQ(file.ReadLine(), "      Caption         =   \"&File\"");
}

TEST(FormEngine, ImpliedNamesEndAtFormEndWithoutMenus) {
    Mark({"Text1"});
    FormText file("Begin VB.Form F\r\n Begin VB.TextBox Text1\r\n  BeginProperty Font\r\n"
                  "  EndProperty\r\n End\r\nEnd\r\nAttribute VB_Name = \"F\"\r\n"
                  "Sub Text1_Change()\r\nEnd Sub\r\n");
    NestedWalk(file).GetImpliedControlNames();
    EXPECT_EQ(MarkNames(), std::vector<std::string>{"Text1"});
    CollectMarkedControlProcs(file);
    EXPECT_EQ(Engine().gProcText, "Sub Text1_Change()\r\nEnd Sub\r\n");
}

TEST(FormEngine, MarkedInsideMarkedIsMarkedTwice) {
    Mark({"Frame1", "Option1"});
    FormText file(kForm);
    NestedWalk(file).GetImpliedControlNames();
    EXPECT_EQ(MarkNames().size(), 6u);
}

TEST(FormEngine, CollectsProceduresOfMarks) {
    Mark({"Text1", "Frame1", "Option1"});
    FormText file(kForm);
    CollectMarkedControlProcs(file);
    // Text10's code is not Text1's; a Private Static header is a header.
    EXPECT_EQ(Engine().gProcText, "Private Sub Text1_Change()\r\n    x = 1\r\nEnd Sub\r\n"
                                  "Static Private Sub Frame1_Click()\r\nEnd Sub\r\n"
                                  "Private Static Sub Option1_Click()\r\nEnd Sub\r\n");
}

TEST(FormEngine, ProcedureWithoutEndKeepsWhatWasRead) {
    Mark({"A"});
    FormText file("Sub A_Click()\r\n  y = 2\r\n");
    CollectMarkedControlProcs(file);
    EXPECT_EQ(Engine().gProcText, "Sub A_Click()\r\n  y = 2\r\n");
}

TEST(FormEngine, NothingMarkedCollectsNothing) {
    FormText file(kForm);
    CollectMarkedControlProcs(file);
    EXPECT_EQ(Engine().gProcText, "");
    EXPECT_TRUE(file.AtEnd());
}

TEST(FormEngine, SkipProcedureDropsThroughEnd) {
    FormText file("  a\r\n End Function\r\nnext\r\n");
    SkipProcedure(file);
    EXPECT_EQ(file.ReadLine(), "next");
}

TEST(FormEngine, MenuWalkTakesMenuBlocks) {
    Engine().gCopyMenu = true;
    FormText file(kForm);
    CollectControlBlocks(file, 'B', 'M');
    EXPECT_EQ(Engine().gMenuBlockText, "   Begin VB.Menu mnuFile\r\n"
                                       "      Caption         =   \"&File\"\r\n"
                                       "      Begin VB.Menu mnuOpen\r\n"
                                       "         Caption         =   \"&Open\"\r\n"
                                       "      End\r\n"
                                       "      Begin VB.Menu mnuExit\r\n"
                                       "      End\r\n"
                                       "   End\r\n");
    EXPECT_EQ(MarkNames(), (std::vector<std::string>{"mnuFile", "mnuOpen", "mnuExit"}));
    EXPECT_EQ(Engine().gBlockDepth, 0);
    EXPECT_TRUE(Engine().gFormBlockDone);
    EXPECT_EQ(file.ReadLine(), "Attribute VB_Name = \"Form1\"");
    CollectMarkedControlProcs(file);
    EXPECT_EQ(Engine().gProcText, "Sub mnuOpen_Click()\r\nEnd Sub\r\n");
}

TEST(FormEngine, MenuWalkWithoutMenuModeTakesNothing) {
    FormText file(kForm);
    CollectControlBlocks(file, 'B', 'M');
    EXPECT_EQ(Engine().gMenuBlockText, "");
    EXPECT_TRUE(MarkNames().empty());
    EXPECT_EQ(file.ReadLine(), "Attribute VB_Name = \"Form1\"");
}

TEST(FormEngine, UnclosedDescriptionIsWalkedToTheEnd) {
    Engine().gCopyMenu = true;
    FormText file("Begin VB.Form F\r\n Begin VB.Menu m\r\n");
    CollectControlBlocks(file, 'B', 'M');
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(Engine().gMenuBlockText, " Begin VB.Menu m\r\n");
    FormText other("Begin VB.Form F\r\n Begin VB.Frame Fr\r\n");
    EmptyMarks();
    Mark({"Fr"});
    NestedWalk(other).GetImpliedControlNames();
    EXPECT_TRUE(other.AtEnd());
}

TEST(FormEngine, DeepNestingDoesNotExhaustTheStack) {
    std::string deep = "Begin VB.Form F\r\n Begin VB.Frame Fr\r\n";
    for (int i = 0; i < 200000; ++i) {
        deep += "Begin VB.Menu m\r\n";
    }
    Mark({"Fr"});
    FormText nested(deep);
    NestedWalk(nested).GetImpliedControlNames();
    EXPECT_EQ(MarkNames().size(), 200001u);
    Engine().gCopyMenu = true;
    FormText menus(deep);
    CollectControlBlocks(menus, 'B', 'M');
    EXPECT_TRUE(menus.AtEnd());
}

TEST(FormEngine, ReaderAcceptsLoneLineFeeds) {
    FormText file("a\nb\r\n\nc");
    std::vector<std::string> lines;
    while (!file.AtEnd()) {
        lines.push_back(file.ReadLine());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "c"}));
}

} // namespace
} // namespace clonegen
