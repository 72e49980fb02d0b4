/*
 * Feeds form and code files held as strings to the readers and compares what the writers give back
 * with the exact text expected. ReadFormFile turns the bytes into a component and reports trouble
 * in a messages list; WriteFormFile takes that component, so a round trip checks reader and writer
 * together. kEveryConstruct is the shared sample, used whole for round trips and altered in one
 * spot to make error cases. The line numbers in those cases' messages are counted in it, so adding
 * or removing a line there shifts them.
 */
#include "ide/files/formfile.h"

#include "ide/files/codefile.h"

#include "testsupport/testenv.h"

#include <gtest/gtest.h>

namespace ide {
namespace {

// Every construct of a form file.
const char* const kEveryConstruct = R"(VERSION 4.00
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0"; "COMDLG32.OCX"
Begin VB.Form frmMain 
   BackColor       =   &H00C0C0C0&
   Caption         =   "Main ""Window"""
   ClientHeight    =   4410
   ClientLeft      =   1140
   ClientTop       =   1800
   ClientWidth     =   6690
   BeginProperty Font 
      name            =   "MS Sans Serif"
      charset         =   0
      weight          =   700
      size            =   8.25
      underline       =   0   'False
      italic          =   -1  'True
      strikethrough   =   0   'False
   EndProperty
   Height          =   4815
   Icon            =   "Main.frx":0000
   Left            =   1080
   LinkTopic       =   "Form1"
   ScaleHeight     =   4410
   ScaleWidth      =   6690
   Top             =   1455
   Width           =   6810
   Begin MSComDlg.CommonDialog dlgOpen 
      Left            =   5880
      Top             =   120
      _Version        =   65536
      _ExtentX        =   847
      _ExtentY        =   847
      _StockProps     =   0
   End
   Begin VB.Frame fraOuter 
      Caption         =   "Outer"
      Height          =   2535
      Left            =   120
      TabIndex        =   2
      Top             =   120
      Width           =   3615
      Begin VB.Frame fraInner 
         Caption         =   "Inner"
         Height          =   1335
         Left            =   120
         TabIndex        =   3
         Top             =   360
         Width           =   3255
         Begin VB.OptionButton optChoice 
            Caption         =   "One"
            Height          =   255
            Index           =   0
            Left            =   120
            TabIndex        =   4
            Top             =   240
            Value           =   -1  'True
            Width           =   1215
         End
         Begin VB.OptionButton optChoice 
            Caption         =   "Two"
            Height          =   255
            Index           =   1
            Left            =   120
            TabIndex        =   5
            Top             =   600
            Width           =   1215
         End
      End
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   4920
      TabIndex        =   0
      Top             =   3840
      Width           =   1575
   End
   Begin VB.TextBox txtName 
      Height          =   285
      Left            =   120
      MaxLength       =   30
      TabIndex        =   1
      Text            =   "Ann"
      Top             =   3840
      Width           =   2655
   End
   Begin VB.Image imgLogo 
      Height          =   480
      Left            =   3960
      Picture         =   "Main.frx":02FA
      Top             =   360
      Width           =   480
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileOpen 
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin VB.Menu mnuFileSep 
         Caption         =   "-"
      End
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit
Dim mCount As Integer

' Says hello.
Private Sub cmdOK_Click()
    MsgBox "Hello " & txtName.Text
End Sub

Private Sub optChoice_Click(Index As Integer)
    mCount = Index
End Sub
)";

// The comparison also covers details that carry no property value: the blank after a Begin name,
// the padding before the equals sign and remarks such as 'True.
TEST(FormFile, UnchangedRoundTripGivesTheSameBytes) {
    std::string bytes = CrLf(kEveryConstruct);
    std::vector<std::string> messages;
    auto form = ReadFormFile(bytes, "C:\\P\\Main.frm", messages);
    // The streamed text is evaluated only when the expectation fails, so front() is not reached on
    // an empty list. The later tests that stream messages.front() rely on the same rule.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(form->incomplete);
    EXPECT_EQ(form->name, "frmMain");
    // The expected name has no folder, although the form was read under a path with one.
    EXPECT_EQ(form->design->frxFileName, "Main.frx");
    EXPECT_EQ(WriteFormFile(*form), bytes);
}

// The sample literal has bare LF line ends and goes in without CrLf. The writer must not give back
// the line ends it was read with: the result has to equal the converted sample, not the input.
TEST(FormFile, LfLinesAreReadAndWrittenWithCrLf) {
    std::string lf = kEveryConstruct;
    std::vector<std::string> messages;
    auto form = ReadFormFile(lf, "Main.frm", messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(WriteFormFile(*form), CrLf(kEveryConstruct));
}

// The blank lines stand at two different places: between a property and a nested block, and
// directly after a Begin line before the first property. Both must come back in position, without
// a message and without marking the form incomplete.
TEST(FormFile, BlankLinesOfAHandEditedFormStay) {
    const std::string bytes = CrLf("VERSION 4.00\n"
                                   "Begin VB.Form frmKunde \n"
                                   "   Caption         =   \"Kunde\"\n"
                                   "\n"
                                   "   Begin VB.CommandButton cmdOK \n"
                                   "\n"
                                   "      Caption         =   \"OK\"\n"
                                   "   End\n"
                                   "End\n"
                                   "Attribute VB_Name = \"frmKunde\"\n");
    std::vector<std::string> messages;
    auto form = ReadFormFile(bytes, "Kunde.frm", messages);
    EXPECT_TRUE(messages.empty());
    ASSERT_FALSE(form->incomplete);
    EXPECT_EQ(WriteFormFile(*form), bytes);
}

// Here the root is an MDIForm, the font group carries a class id on its BeginProperty line, and
// the group sits in a nested control instead of the form. Its entries are capitalised and in
// another order than in the version 4 sample, and both spellings must survive.
TEST(FormFile, Version5GroupsAndStringsRoundTrip) {
    std::string bytes = CrLf(R"(VERSION 5.00
Begin VB.MDIForm mdiMain 
   BackColor       =   &H8000000C&
   Caption         =   "MDI"
   ClientHeight    =   3195
   StartUpPosition =   3  'Windows Default
   Begin VB.PictureBox picBar 
      Align           =   1  'Align Top
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
         Name            =   "Arial"
         Size            =   9.75
         Charset         =   0
         Weight          =   400
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   375
      TabIndex        =   0
      Width           =   4680
   End
End
Attribute VB_Name = "mdiMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False)");
    std::vector<std::string> messages;
    auto form = ReadFormFile(bytes, "mdi.frm", messages);
    EXPECT_TRUE(messages.empty());
    // The literal ends right after the last False, so the input has no final line end. The
    // component has to remember that, or the writer would add one and the byte comparison below
    // would fail.
    EXPECT_FALSE(form->finalNewline);
    EXPECT_EQ(form->design->Root().ClassName(), "VB.MDIForm");
    DesignControl* bar = form->design->Find("picBar");
    // ASSERT ends the test here when the control is not found; the next lines dereference the
    // pointer.
    ASSERT_TRUE(bar);
    EXPECT_EQ(vbrt::CStr(bar->GetFont("Name")), "Arial");
    EXPECT_EQ(vbrt::CDbl(bar->GetFont("Size")), 9.75);
    EXPECT_EQ(WriteFormFile(*form), bytes);
}

TEST(FormFile, BadInputIsReportedWithFileAndLine) {
    std::string ok = CrLf(kEveryConstruct);
    // Swaps the first occurrence in a fresh copy, so cases don't affect each other. The text
    // sought must occur in the sample: otherwise find gives npos and std::string::replace throws
    // out_of_range. It has to include \r\n where it spans lines, because the copy is already
    // converted.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = ok;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"missing End",
         replace("      End\r\n   End\r\n   Begin VB.CommandButton",
                 "      End\r\n   Begin VB.CommandButton"),
         "Main.frm(3): Begin without End"},
        {"binary junk", replace("   LinkTopic", std::string("\x01\x02\0\xff   LinkTopic")),
         "Main.frm(22): binary data"},
        {"unknown class", replace("VB.TextBox", "VB.Gizmo"),
         "Main.frm(79): unknown control class VB.Gizmo"},
        {"huge line", replace("Dim mCount As Integer", "' " + std::string(1 << 20, 'x')),
         "Main.frm(113): line too long"},
        {"no version", ok.substr(ok.find('\n') + 1), "Main.frm(1): no VERSION line"},
        {"no description", "VERSION 4.00\r\nAttribute VB_Name = \"X\"\r\n",
         "Main.frm(2): no form description"},
        {"description of no form", replace("Begin VB.Form frmMain", "Begin VB.Frame frmMain"),
         "Main.frm(3): the description is no form (VB.Frame)"},
        {"deep nesting",
         replace("   Begin VB.CommandButton cmdOK",
                 [] {
                     std::string deep;
                     for (int i = 0; i < 100000; ++i)
                         deep += "Begin VB.Frame f" + std::to_string(i) + "\r\n";
                     // The replaced Begin line is put back after the frames, so that cmdOK's
                     // properties and End still belong to a block.
                     return deep + "   Begin VB.CommandButton cmdOK";
                 }()),
         "Main.frm(134): blocks nested too deeply"},
        {"control inside a button",
         replace("   End\r\n   Begin VB.TextBox txtName", "   Begin VB.Label lblIn\r\n   End\r\n"
                                                          "   End\r\n   Begin VB.TextBox txtName"),
         "Main.frm(78): cmdOK cannot hold controls"},
        {"custom control without Object line", replace("Object = ", "Rem = "),
         "Main.frm(27): unknown control class MSComDlg.CommonDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> messages;
        auto form = ReadFormFile(c.bytes, "Main.frm", messages);
        // Even badly damaged input must yield a component, with incomplete set; the reader never
        // answers with null in these cases.
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->incomplete);
        // One fault may bring several messages, so the expected one can stand anywhere in the
        // list. It is compared as a prefix, since rfind with position 0 matches only at the start;
        // a message with more detail after the class name still passes.
        bool named = false;
        for (const std::string& m : messages)
            named = named || m.rfind(c.message, 0) == 0;
        EXPECT_TRUE(named) << (messages.empty() ? "no message" : messages.front());
    }
}

// Blank lines inside a control's block or a property group, as hand edits leave them.
const char* const kBlankLines = R"(VERSION 4.00
Begin VB.Form frmNote 
   Caption         =   "Note"

   Begin VB.TextBox txtNote 
      BeginProperty Font 
         name            =   "Courier New"

         size            =   9.75
      EndProperty

      Height          =   1335
      MultiLine       =   -1  'True
      TabIndex        =   0
   End
End
Attribute VB_Name = "frmNote"
)";

// The blank lines lie between two entries of the font group, after EndProperty and before a nested
// Begin. Writing the form as read has to keep all three.
TEST(FormFile, BlankLinesInsideBlocksStayAsRead) {
    std::string bytes = CrLf(kBlankLines);
    std::vector<std::string> messages;
    auto form = ReadFormFile(bytes, "Note.frm", messages);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(WriteFormFile(*form), bytes);
    // A copy written anew (as pasted) leaves them out and writes no nameless line.
    auto copies = ReadControlBlocks(WriteControlBlock(*form->design->Find("txtNote"), 0), false);
    // The size is checked before copies[0] is used. Custom controls can stay disallowed because a
    // TextBox is an intrinsic class.
    ASSERT_EQ(copies.size(), 1u);
    // Without this call the copy could still be written from the lines it was read from;
    // afterwards its text has to come from the properties alone.
    copies[0]->ClearRaw();
    // Depth 1 means three blanks before Begin and six before its properties, though the block was
    // read at depth 0. The rebuilt Begin and BeginProperty lines also end without the trailing
    // blank that the read text has.
    EXPECT_EQ(WriteControlBlock(*copies[0], 1), CrLf(R"(   Begin VB.TextBox txtNote
      BeginProperty Font
         name            =   "Courier New"
         size            =   9.75
      EndProperty
      Height          =   1335
      MultiLine       =   -1  'True
      TabIndex        =   0
   End
)"));
}

// The same form is read twice, and only librariesListed differs. It has no Object line of its own,
// so that flag alone decides whether Gauge is accepted.
TEST(FormFile, OlderFormsTakeIntrinsicClassesAndListedCustomControls) {
    const std::string form = CrLf("VERSION 2.00\nBegin Form Form1 \n   Caption = \"Form1\"\n"
                                  "   Begin CommandButton Command1 \n      TabIndex = 0\n   End\n"
                                  "   Begin Gauge Gauge1 \n      Value = 50\n   End\nEnd\n");
    for (bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "not listed");
        std::vector<std::string> messages;
        auto c = ReadFormFile(form, "FORM1.FRM", messages, listed);
        // There is no VB_Name line here, and the expected spelling is that of the Begin line, not
        // that of FORM1.FRM.
        EXPECT_EQ(c->name, "Form1");
        // The short class name is resolved to its VB. form in the design, yet the round trip below
        // still expects "Begin CommandButton" in the file.
        EXPECT_EQ(c->design->Find("Command1")->ClassName(), "VB.CommandButton");
        // The control is kept in the design under its own class name in both runs; when it is not
        // listed the form is only marked incomplete.
        EXPECT_EQ(c->design->Find("Gauge1")->ClassName(), "Gauge");
        EXPECT_EQ(c->incomplete, !listed);
        if (listed) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(WriteFormFile(*c), form);
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "FORM1.FRM(7): unknown control class Gauge (no Object line "
                                   "names its library)");
        }
    }
}

// Kinds are compared by address, because the point is that controls share one object and not
// merely equal ones. The Object line lets the custom controls be read although librariesListed
// keeps its default of false.
TEST(FormFile, ControlsShareTheirClasssDescription) {
    const std::string form =
        CrLf("VERSION 5.00\nObject = \"{648A5603-2C6E-101B-82B6-000000000014}#1.1#0\"; "
             "\"MSCOMM32.OCX\"\nBegin VB.Form frmPort \n"
             "   Begin VB.CommandButton cmdOpen \n      Caption         =   \"Open\"\n   End\n"
             "   Begin VB.CommandButton cmdClose \n      Caption         =   \"Close\"\n   End\n"
             "   Begin MSCommLib.MSComm comPort \n      _Version        =   393216\n   End\n"
             "   Begin MSCommLib.MSComm comModem \n      _Version        =   393216\n   End\n"
             "   Begin MSCommLib.MSComm comFax \n      _Version        =   393216\n"
             "      RThreshold      =   1\n   End\nEnd\nAttribute VB_Name = \"frmPort\"\n");
    std::vector<std::string> messages;
    auto c = ReadFormFile(form, "frmPort.frm", messages);
    ASSERT_TRUE(messages.empty()) << messages.front();
    const FormDesign& d = *c->design;
    EXPECT_EQ(&d.Find("cmdOpen")->Kind(), &d.Find("cmdClose")->Kind());
    EXPECT_EQ(&d.Find("cmdOpen")->Kind(), IntrinsicKind("CommandButton").get());
    // Both blocks give just _Version, so one description serves both. comFax gives RThreshold as
    // well, and sharing with it would make that property appear on comPort.
    EXPECT_EQ(&d.Find("comPort")->Kind(), &d.Find("comModem")->Kind());
    // A custom control knows only the properties its own block gives.
    EXPECT_NE(&d.Find("comPort")->Kind(), &d.Find("comFax")->Kind());
    EXPECT_TRUE(d.Find("comFax")->HasProperty("RThreshold"));
    EXPECT_FALSE(d.Find("comPort")->HasProperty("RThreshold"));
    // Sharing a description must not share values: cmdOpen has the same kind but the caption
    // "Open".
    EXPECT_EQ(vbrt::CStr(d.Find("cmdClose")->Get("Caption")), "Close");
    EXPECT_EQ(WriteFormFile(*c), form);
}

// Pieces without a line end, such as the open Caption string, run into whatever follows them. The
// junk piece is built with an explicit length, since a plain literal would stop at its leading
// zero byte.
TEST(FormFile, JunkNeverBreaksTheReader) {
    // Fragments of real lines in random order, with bytes of binary junk between them.
    const std::string pieces[] = {"Begin VB.Form f\r\n",
                                  "End\r\n",
                                  "BeginProperty Font\r\n",
                                  "EndProperty\r\n",
                                  "Begin VB.Label l\r\n",
                                  "Caption = \"",
                                  "Attribute VB_Name = \"x\"\r\n",
                                  std::string("\0\xff\r", 3),
                                  "=\n"};
    // The fixed seed gives the same 200 inputs on each run, so a failure can be repeated.
    unsigned seed = 7;
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        for (int i = 0; i < 60; ++i) {
            seed = seed * 1103515245u + 12345u;
            // The upper half of the seed is used because the low bits of such a generator repeat
            // after short periods. With a 32-bit unsigned, the first step turns 7 into 3429651764;
            // shifted by 16 that is 52332, and modulo 9 it picks piece 6, the Attribute line.
            bytes += pieces[(seed >> 16) % (sizeof pieces / sizeof pieces[0])];
        }
        std::vector<std::string> messages;
        auto form = ReadFormFile(bytes, "junk.frm", messages);
        ASSERT_TRUE(form);
        // The result is dropped on purpose: the writer only has to get through a form in whatever
        // state the reader left it.
        WriteFormFile(*form);
    }
}

// Covers three inputs: a class with a full header, a module without any header, and a class whose
// header is cut off.
TEST(CodeFile, ModulesAndClassesRoundTrip) {
    std::string cls = CrLf(R"(VERSION 1.0 CLASS
BEGIN
  MultiUse = -1  'True
END
Attribute VB_Name = "clsThing"
Attribute VB_Creatable = True
Attribute VB_Exposed = True
Option Explicit
Public Property Get Size() As Long
End Property
)");
    std::vector<std::string> messages;
    auto c = ReadCodeFile(cls, ComponentKind::Class, "thing.cls", "thing", messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(c->name, "clsThing");
    // Code text begins after the header and Attribute lines, which the writer must nevertheless
    // put back.
    EXPECT_EQ(c->code.Text(), "Option Explicit\r\nPublic Property Get Size() As Long\r\n"
                              "End Property\r\n");
    EXPECT_EQ(WriteCodeFile(*c), cls);

    std::string bas = "Sub Main()\nEnd Sub"; // no VB_Name, no last line end
    auto m = ReadCodeFile(bas, ComponentKind::Module, "old.bas", "old", messages);
    // The fourth argument is the name to fall back on when the file gives none; for the class
    // above, VB_Name won over "thing".
    EXPECT_EQ(m->name, "old");
    EXPECT_EQ(WriteCodeFile(*m), "Sub Main()\r\nEnd Sub");

    auto broken = ReadCodeFile(CrLf("VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1\n"),
                               ComponentKind::Class, "b.cls", "b", messages);
    EXPECT_TRUE(broken->incomplete);
    // The messages list is shared by all three reads, so the newest entry is the one to look at.
    EXPECT_EQ(messages.back(), "b.cls(2): BEGIN without END");
}

} // namespace
} // namespace ide
