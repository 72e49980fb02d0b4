/*
 * Checks by exact string comparison how Basic procedure text gains and loses a local error trap.
 * Most expectations are tables of lines without line ends; small helpers glue them together, and
 * the CR LF ends are added last, just before the call and the comparison. The handler block is
 * spelled out once and used both ways, as expected output when a trap is added and as input when
 * one is removed, so a change to its wording must be made here as well as in the code under test.
 * The tests share no state and can run in any order.
 */
#include "maintenance/errortrap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace maintenance {
namespace {

// Ends the last line with CR LF too, so an empty entry becomes an empty line and {"a", ""} gives
// "a\r\n\r\n". An empty list gives an empty text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& line : lines) {
        s.append(line).append("\r\n");
    }
    return s;
}

// The nine lines that replace a plain End line when a trap is added. The first Exit keeps normal
// flow from running into the label, and the End line is part of the block, so a case must not add
// its own. The trailing blanks after "procedure" and "Resume" count, since texts are compared
// exactly.
std::vector<std::string> Handler(const std::string& kind, const std::string& name) {
    return {"   Exit " + kind,
            "",
            "ErrH_" + name + ":",
            "   ErrHandler Err, Error, \"" + name + "\", \"\"",
            "   Exit " + kind,
            "   ' In debugging set next statement on the Resume, press F8",
            "   ' to isolate the failing line in a large procedure ",
            "   Resume ",
            "End " + kind};
}

// The handler block ending in the End line as the procedure writes it.
std::vector<std::string> WithEnd(std::vector<std::string> handler, const std::string& end) {
    // Needs a list that is not empty, as back() has no meaning otherwise; the lists from Handler
    // end in their End line, which is the one replaced.
    handler.back() = end;
    return handler;
}

// Takes the first list by value, so it can grow without touching the caller's; this lets the
// shared trap lines be joined in many cases. Order matters: the second list follows the first.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Compares the whole text, so spacing and letter case count: "As string" and "As String" both
// occur in the first line, and no blank stands between a closing quote and the "&" after it.
TEST(ErrorTrap, ModuleHandlerText) {
    EXPECT_EQ(ModuleErrHandlerText(),
              Lines({"Sub ErrHandler(pErr, pError, pProcName As string, pPN2 As String)",
                     "   Dim sMsg as string", "   sMsg = \"\"",
                     "   sMsg = sMsg & \"Err Code: \"& str$(pErr) & chr(10)",
                     "   sMsg = sMsg & \"Err Desc: \"& pError & chr(10)",
                     "   sMsg = sMsg & \"Procname: \"& pProcName & chr(10)",
                     "   sMsg = sMsg & \"Sub Proc: \"& pPN2",
                     "   MsgBox sMsg, vbCritical, \"Program Error\"", "   Err.Clear", "End Sub"}));
}

// Covers the header forms that must be read and the texts whose first statement is none.
TEST(ErrorTrap, KindAndName) {
    struct Case {
        const char* header;
        const char* kind;
        const char* name;
    };
    // The name comes back without its type character, so "Sum_2%" gives "Sum_2", and the three
    // property forms share one kind. In the last row the "#If" line is skipped as a directive and
    // the header below it is found.
    for (const Case& c : std::vector<Case>{
             {"Private Sub cmdOK_Click ()", "Sub", "cmdOK_Click"},
             {"Sub Foo", "Sub", "Foo"},
             {"Public Function Total(a As Integer, b As Long) As Long", "Function", "Total"},
             {"Static Function Sum_2%(x)", "Function", "Sum_2"},
             {"Function EditFarbe%(ByVal hWnd As Integer)", "Function", "EditFarbe"},
             {"Public Property Get Title() As String", "Property", "Title"},
             {"Property Let Title(v As String)", "Property", "Title"},
             {"#If Win32 Then\r\nSub Foo(ByVal h As Long)", "Sub", "Foo"},
         }) {
        // Runs each header twice, once at the very start and once below a comment and a line of
        // blanks, both of which have no code and are passed over.
        for (const std::string above : {"", "' Comments above the header\r\n  \r\n"}) {
            // "End Sub" follows the Function and Property headers too; that does no harm, because
            // only the header decides kind and name.
            const std::optional<ProcKindName> got =
                ProcKindAndName(above + c.header + "\r\n   x = 1\r\nEnd Sub\r\n");
            // ASSERT leaves the test at once when there is no value, so the two lines below never
            // read an empty optional.
            ASSERT_TRUE(got.has_value()) << above << c.header;
            EXPECT_EQ(got->kind, c.kind) << above << c.header;
            EXPECT_EQ(got->name, c.name) << above << c.header;
        }
    }
    // No header comes first: a body, the declarations, a header's word in a statement.
    for (const char* text : {"x = 1\r\nEnd Sub\r\n", "Sub \r\n", "Option Explicit\r\nDim a\r\n",
                             "Call MySub (1)\r\nSub Foo()\r\n", ""}) {
        // The search stops at the first statement with code: after "Call MySub (1)" the real
        // header on the next line is not looked at. "Sub" without a name is no header either.
        EXPECT_FALSE(ProcKindAndName(text).has_value()) << text;
    }
}

// The label is compared whole and with letter case ignored: "errh_foo:" counts as the handler of
// Foo, while "ErrH_Foo2:" does not, nor does the label's text inside a comment or a string.
TEST(ErrorTrap, RefusesATextWithoutHeaderOrWithItsTrap) {
    struct Case {
        const char* text;
        TrapRefusal refusal;
    };
    for (const Case& c : std::vector<Case>{
             {"   x = 1\r\n   y = 2\r\n", TrapRefusal::NoHeader},
             {"Option Explicit\r\nGlobal gSpeed As Integer\r\n", TrapRefusal::NoHeader},
             {"Sub Foo()\r\n   On Error GoTo ErrH_Foo\r\n   x = 1\r\n   Exit Sub\r\n"
              "errh_foo:\r\n   Resume\r\nEnd Sub\r\n",
              TrapRefusal::AlreadyTrapped},
             {"Sub Foo()\r\nErrH_Foo: ' handler\r\nEnd Sub\r\n", TrapRefusal::AlreadyTrapped},
             {"Sub Foo()\r\n   ' jumps to ErrH_Foo: below\r\n   s = \"ErrH_Foo:\"\r\n"
              "ErrH_Foo2:\r\nEnd Sub\r\n",
              TrapRefusal::None},
         }) {
        EXPECT_EQ(TrapRefusalOf(c.text), c.refusal) << c.text;
        if (c.refusal != TrapRefusal::None) {
            // Only refused texts are checked here, since an accepted one would come back with a
            // trap in it.
            EXPECT_EQ(AddLocalErrorTrap(c.text), c.text);
        }
    }
}

// Each row gives a procedure and the full text expected after the trap is added.
TEST(ErrorTrap, AddTrap) {
    struct Case {
        const char* what;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // Fits only procedures named Foo, because the label carries the name; rows with other names
    // write these three lines out.
    const std::vector<std::string> trap = {"", "   On Error GoTo ErrH_Foo", ""};
    // In the first row the header and the Dim line stay on top, the three trap lines go in before
    // "i = 1", and the nine handler lines take the place of "End Sub": 2 + 3 + 1 + 9 = 15 lines.
    // In the row with alternative headers, "#Else" and "#End If" still belong to the head although
    // a header came before them, but "#If DEBUG" opens a new block and so starts the body. The
    // trap therefore lands between the Dim line and that "#If".
    const std::vector<Case> cases = {
        {"four-line sub",
         {"Sub Foo()", "   Dim i As Integer", "   i = 1", "End Sub"},
         Join(Join({"Sub Foo()", "   Dim i As Integer"}, trap),
              Join({"   i = 1"}, Handler("Sub", "Foo")))},
        {"comment, blank and declaration lines stay above the trap",
         {"Sub Foo()", "   ' note", "", "   ReDim a(3)", "   Const K = 1", "   Static n",
          "   a(1) = K", "End Sub"},
         Join(Join({"Sub Foo()", "   ' note", "", "   ReDim a(3)", "   Const K = 1", "   Static n"},
                   trap),
              Join({"   a(1) = K"}, Handler("Sub", "Foo")))},
        {"function, text after its End line kept",
         {"Public Function Total(a As Integer) As Long", "   Total = a", "End Function", "",
          "' Helpers below", "Sub Next()"},
         Join(Join({"Public Function Total(a As Integer) As Long", "",
                    "   On Error GoTo ErrH_Total", "", "   Total = a"},
                   Handler("Function", "Total")),
              {"", "' Helpers below", "Sub Next()"})},
        {"End Sub in a comment or a string is not the end",
         {"Private Sub Calc_Click()", "   Do While n < 3",
          "      ' the loop ends before End Sub is reached", "      n = n + 1", "   Loop",
          "   'End Sub", "   s = \"End Sub\"", "End Sub", "", "' trailing notes"},
         Join(Join(Join({"Private Sub Calc_Click()"}, {"", "   On Error GoTo ErrH_Calc_Click", ""}),
                   Join({"   Do While n < 3", "      ' the loop ends before End Sub is reached",
                         "      n = n + 1", "   Loop", "   'End Sub", "   s = \"End Sub\""},
                        Handler("Sub", "Calc_Click"))),
              {"", "' trailing notes"})},
        {"continued header and a GoSub statement",
         {"Sub Foo(a As Integer, _", "        b As Integer)", "   GoSub Calc", "End Sub"},
         Join(Join({"Sub Foo(a As Integer, _", "        b As Integer)"}, trap),
              Join({"   GoSub Calc"}, Handler("Sub", "Foo")))},
        {"no End line: only the trap line",
         {"Sub Foo()", "   a = 1", "   b = 2"},
         Join(Join({"Sub Foo()"}, trap), {"   a = 1", "   b = 2"})},
        {"no statement: the handler still comes",
         {"Sub Foo()", "End Sub"},
         Join(Join({"Sub Foo()"}, trap), Handler("Sub", "Foo"))},
        {"property procedure",
         {"Property Get Title() As String", "   Title = mTitle", "End Property"},
         Join({"Property Get Title() As String", "", "   On Error GoTo ErrH_Title", "",
               "   Title = mTitle"},
              Handler("Property", "Title"))},
        {"a VB5 procedure's Attribute lines stay under its header",
         {"Public Property Get Rate() As Double",
          "Attribute Rate.VB_Description = \"The tax rate\"", "Attribute Rate.VB_UserMemId = 0",
          "   Rate = mRate", "End Property"},
         Join({"Public Property Get Rate() As Double",
               "Attribute Rate.VB_Description = \"The tax rate\"",
               "Attribute Rate.VB_UserMemId = 0", "", "   On Error GoTo ErrH_Rate", "",
               "   Rate = mRate"},
              Handler("Property", "Rate"))},
        {"alternative headers: the trap after the directives around them",
         {"#If Win32 Then", "Function Farbe%(ByVal h As Long)", "#Else",
          "Function Farbe%(ByVal h As Integer)", "#End If", "   Dim n As Integer",
          "   #If DEBUG Then", "   Debug.Print h", "   #End If", "   Farbe = n", "End Function"},
         Join(Join({"#If Win32 Then", "Function Farbe%(ByVal h As Long)", "#Else",
                    "Function Farbe%(ByVal h As Integer)", "#End If", "   Dim n As Integer", "",
                    "   On Error GoTo ErrH_Farbe", ""},
                   {"   #If DEBUG Then", "   Debug.Print h", "   #End If", "   Farbe = n"}),
              Handler("Function", "Farbe"))},
        {"an End line with a label and a comment stays as written",
         {"Sub Foo()", "   If a Then GoTo l7", "   x = 1", "l7: End Sub ' done"},
         Join(Join({"Sub Foo()"}, trap),
              Join({"   If a Then GoTo l7", "   x = 1"},
                   WithEnd(Handler("Sub", "Foo"), "l7: End Sub ' done")))},
    };
    // Lines ends every line, so no row can show a text whose last line is open; the separate check
    // after the loop does that.
    for (const Case& c : cases) {
        EXPECT_EQ(AddLocalErrorTrap(Lines(c.in)), Lines(c.out)) << c.what;
    }
    // A last line without CR LF gets one.
    EXPECT_EQ(AddLocalErrorTrap("Sub Foo()\r\n   i = 1\r\nEnd Sub"),
              Lines(Join(Join({"Sub Foo()"}, trap), Join({"   i = 1"}, Handler("Sub", "Foo")))));
}

// Removal is not the exact reverse of adding: the empty lines around the trap line stay, and so do
// the Exit line and the empty line above the label.
TEST(ErrorTrap, RemoveTrap) {
    struct Case {
        const char* what;
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // Not const, as more rows are appended below. In the first row 16 lines become 9: the trap
    // line goes, and the six lines from "ErrH_Foo:" to "Resume". Trap lines are dropped for any
    // name after "ErrH_", but a handler block only when its label carries the procedure's own
    // name, which is why "ErrH_Foo2:" stays.
    std::vector<Case> cases = {
        {"after the trap of the four-line sub, the next header kept",
         Join(Join({"Sub Foo()", "   Dim i As Integer", "", "   On Error GoTo ErrH_Foo", "",
                    "   i = 1"},
                   Handler("Sub", "Foo")),
              {"Sub Other()"}),
         {"Sub Foo()", "   Dim i As Integer", "", "", "   i = 1", "   Exit Sub", "", "End Sub",
          "Sub Other()"}},
        {"two trap lines, any name, both dropped",
         {"Function Bar()", "   On Error GoTo ErrH_Bar", "   x = 1", "   On Error GoTo ErrH_Old",
          "End Function"},
         {"Function Bar()", "   x = 1", "End Function"}},
        {"a comment naming the label, lines after the End kept",
         Join(Join({"Function Calc() As Long", "   On Error GoTo ErrH_Calc",
                    "   ' errors jump to ErrH_Calc: which reports them", "   Calc = 1"},
                   Handler("Function", "Calc")),
              {"", "' next one"}),
         {"Function Calc() As Long", "   ' errors jump to ErrH_Calc: which reports them",
          "   Calc = 1", "   Exit Function", "", "End Function", "", "' next one"}},
        {"a label with a comment, letter case of the trap line",
         {"Sub Foo()", "   on error goto errh_foo", "   x = 1", "ErrH_Foo: ' handler", "   Resume",
          "End Sub"},
         {"Sub Foo()", "   x = 1", "End Sub"}},
        {"a label on the trap line stays",
         {"Sub Foo()", "  10: On Error GoTo ErrH_Foo", "   x = 1", "End Sub"},
         {"Sub Foo()", "  10:", "   x = 1", "End Sub"}},
        {"another procedure's label is code",
         {"Sub Foo()", "ErrH_Foo2:", "   x = 1", "End Sub"},
         {"Sub Foo()", "ErrH_Foo2:", "   x = 1", "End Sub"}},
    };
    // The End statement stays as written, with its label or line number and its comment.
    for (const char* end :
         {"l7: End Sub", "endsub: End Sub", "40 End Sub", "End Sub ' Foo", "End  Sub"}) {
        // The End line serves as the row's title, as input and as expected output, so any tidying
        // of it, such as closing up the two blanks in "End  Sub", would show. Its label matters
        // because the body may jump there, as "GoTo l7" does in the first of these rows.
        cases.push_back({end,
                         Join(Join({"Sub Foo()", "   On Error GoTo ErrH_Foo", "   GoTo l7"},
                                   WithEnd(Handler("Sub", "Foo"), end)),
                              {"", "Sub Other()"}),
                         {"Sub Foo()", "   GoTo l7", "   Exit Sub", "", end, "", "Sub Other()"}});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveLocalErrorTrap(Lines(c.in)), Lines(c.out)) << c.what;
    }
}

} // namespace
} // namespace maintenance
