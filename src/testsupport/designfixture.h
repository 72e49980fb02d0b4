/*
 * Gives tests of the form designer a small project that is already loaded. The files are written
 * to the test's private disk, the environment opens the project from there, and the two forms are
 * kept as a and b, with a shown in its designer. The helpers then look up, list and select
 * controls through the design that a component holds. Tests share nothing with one another, since
 * googletest builds a new fixture object, and so a new environment, for each test.
 */
#pragma once

#include "ide/environment.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

namespace ide {

// A project C:\T\T.vbp with two forms: frmA (a label, a text box, a check box, a line, a
// timer, a frame holding a button and a two-element option array, a menu) and an empty frmB;
// frmA open in the designer.
class DesignTest : public testsupport::TempRootTest {
protected:
    // Runs before each test body. The four files must be on disk before OpenProject, and the forms
    // can be looked up only once the project is open. The ASSERT checks leave SetUp at the first
    // failure, and googletest then skips the test body, so no test runs with a and b still null
    // because the project failed to open.
    void SetUp() override {
        // The Form lines give bare file names, so the forms are written to the same folder as the
        // project file.
        disk.write("C:\\T\\T.vbp", "Form=frmA.frm\r\nForm=frmB.frm\r\nName=\"T\"\r\n");
        disk.write("C:\\T\\frmA.frm", kFormA);
        // The form text refers to this file by offset: the icon at 0000 starts at "ICON" and the
        // picture of the first option button at 0004 starts at "PICT". Changing the length of the
        // first part means changing the second offset too.
        disk.write("C:\\T\\frmA.frx", "ICONPICT");
        // This form has a caption and no controls, which gives tests an empty form to work against
        // beside the full one.
        disk.write("C:\\T\\frmB.frm", "VERSION 4.00\r\nBegin VB.Form frmB \r\n"
                                      "   Caption         =   \"B\"\r\nEnd\r\n"
                                      "Attribute VB_Name = \"frmB\"\r\n");
        ASSERT_TRUE(env.OpenProject("C:\\T\\T.vbp"));
        // Loading must raise no message, so a mistake in the form text below shows up here and not
        // as a puzzling failure in some later check.
        ASSERT_TRUE(env.TakeMessages().empty());
        a = env.FindComponent("frmA");
        b = env.FindComponent("frmB");
        // Only frmA is opened in the designer; a test that needs frmB open has to show it itself.
        env.ShowDesigner(a);
    }
    // Finds a control of frmA, never one of frmB. The default index -1 is for a control outside an
    // array; an array element needs its index, so Ctl("optPick", 1) is the button captioned "Two".
    // The name and index must belong to a control on the form as it is at that moment, after any
    // renaming or deleting by the test.
    DesignControl& Ctl(const std::string& name, int index = -1) {
        DesignControl* c = a->design->Find(name, index);
        EXPECT_TRUE(c) << name;
        return *c;
    }
    // Writes the tab order as plain strings, so that a test can compare the whole order with one
    // list. Array elements share a name and get their index added: optPick with index 1 becomes
    // "optPick(1)", while cmdGo stays "cmdGo".
    std::vector<std::string> TabNames(const std::shared_ptr<Component>& form) {
        std::vector<std::string> out;
        // The order is whatever the design reports; nothing is sorted here. The test for an index
        // starts at 0 because 0 is the first element of an array, not the sign of a single
        // control.
        for (DesignControl* c : form->design->TabOrder())
            out.push_back(c->Name() +
                          (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : ""));
        return out;
    }
    // Selects on frmA, so the pointers should come from that form's design, as those taken from
    // Ctl do.
    void Pick(const std::vector<DesignControl*>& controls) { a->design->Select(controls); }

    // Nested Begin blocks make the containers: cmdGo and both optPick buttons lie inside fraBox,
    // and their Left and Top count from the frame, not from the form. TabIndex runs from 0 to 6
    // without a gap across form and frame; the line, the timer and the menu have none. The code
    // after the attribute line has a handler for a single control and one for the array, which
    // takes an Index, and each body names another control. Tests may rely on these numbers and
    // names, so changing a value here can break checks elsewhere.
    static constexpr const char* kFormA = "VERSION 4.00\r\n"
                                          "Begin VB.Form frmA \r\n"
                                          "   Caption         =   \"A\"\r\n"
                                          "   ClientHeight    =   3000\r\n"
                                          "   Icon            =   \"frmA.frx\":0000\r\n"
                                          "   Begin VB.Label lblName \r\n"
                                          "      Caption         =   \"Name\"\r\n"
                                          "      Height          =   255\r\n"
                                          "      Left            =   120\r\n"
                                          "      TabIndex        =   0\r\n"
                                          "      Top             =   120\r\n"
                                          "      Width           =   1000\r\n"
                                          "   End\r\n"
                                          "   Begin VB.TextBox txtName \r\n"
                                          "      Height          =   285\r\n"
                                          "      Left            =   1200\r\n"
                                          "      TabIndex        =   1\r\n"
                                          "      Text            =   \"Ann\"\r\n"
                                          "      Top             =   120\r\n"
                                          "      Width           =   2000\r\n"
                                          "   End\r\n"
                                          "   Begin VB.CheckBox chkBold \r\n"
                                          "      Caption         =   \"Bold\"\r\n"
                                          "      Height          =   255\r\n"
                                          "      Left            =   120\r\n"
                                          "      TabIndex        =   2\r\n"
                                          "      Top             =   600\r\n"
                                          "      Width           =   1000\r\n"
                                          "   End\r\n"
                                          "   Begin VB.Frame fraBox \r\n"
                                          "      Caption         =   \"Box\"\r\n"
                                          "      Height          =   1500\r\n"
                                          "      Left            =   120\r\n"
                                          "      TabIndex        =   3\r\n"
                                          "      Top             =   1000\r\n"
                                          "      Width           =   3000\r\n"
                                          "      Begin VB.CommandButton cmdGo \r\n"
                                          "         Caption         =   \"Go\"\r\n"
                                          "         Height          =   375\r\n"
                                          "         Left            =   120\r\n"
                                          "         TabIndex        =   4\r\n"
                                          "         Top             =   240\r\n"
                                          "         Width           =   1000\r\n"
                                          "      End\r\n"
                                          "      Begin VB.OptionButton optPick \r\n"
                                          "         Caption         =   \"One\"\r\n"
                                          "         Height          =   255\r\n"
                                          "         Index           =   0\r\n"
                                          "         Left            =   1200\r\n"
                                          "         Picture         =   \"frmA.frx\":0004\r\n"
                                          "         TabIndex        =   5\r\n"
                                          "         Top             =   240\r\n"
                                          "         Width           =   1000\r\n"
                                          "      End\r\n"
                                          "      Begin VB.OptionButton optPick \r\n"
                                          "         Caption         =   \"Two\"\r\n"
                                          "         Height          =   255\r\n"
                                          "         Index           =   1\r\n"
                                          "         Left            =   1200\r\n"
                                          "         TabIndex        =   6\r\n"
                                          "         Top             =   600\r\n"
                                          "         Width           =   1000\r\n"
                                          "      End\r\n"
                                          "   End\r\n"
                                          "   Begin VB.Line linSep \r\n"
                                          "      X1              =   120\r\n"
                                          "      X2              =   3000\r\n"
                                          "      Y1              =   900\r\n"
                                          "      Y2              =   900\r\n"
                                          "   End\r\n"
                                          "   Begin VB.Timer tmrTick \r\n"
                                          "      Interval        =   1000\r\n"
                                          "      Left            =   3500\r\n"
                                          "      Top             =   120\r\n"
                                          "   End\r\n"
                                          "   Begin VB.Menu mnuFile \r\n"
                                          "      Caption         =   \"&File\"\r\n"
                                          "   End\r\n"
                                          "End\r\n"
                                          "Attribute VB_Name = \"frmA\"\r\n"
                                          "Option Explicit\r\n"
                                          "\r\n"
                                          "Private Sub cmdGo_Click()\r\n"
                                          "    txtName.Text = \"\"\r\n"
                                          "End Sub\r\n"
                                          "\r\n"
                                          "Private Sub optPick_Click(Index As Integer)\r\n"
                                          "    cmdGo.Caption = Index\r\n"
                                          "End Sub\r\n";

    // Members are destroyed in reverse order, so a and b let go of their components before the
    // environment ends. The base class part is built before env and outlives it.
    Environment env;
    // Shared pointers: a component held here stays alive even if a test takes it out of the
    // project.
    std::shared_ptr<Component> a, b;
};

} // namespace ide
