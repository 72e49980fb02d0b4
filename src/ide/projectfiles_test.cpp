// Real project and form files of the older versions, opened and saved through the environment.

#include "ide/environment.h"

#include "ide/value.h"
#include "platform/fs.h"
#include "testsupport/smalldisk.h"
#include "testsupport/temp_root.h"
#include "testsupport/testenv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace ide {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A project whose custom controls are listed only here, as the 32-bit version of 4.0 saves it.
const char* const kInventoryVbp = R"(Form=frmStock.frm
Module=modStock; STOCK.BAS
Object={00028C01-0000-0000-0000-000000000046}#1.0#0; DBGRID32.OCX
Object={0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0; THREED32.OCX
Reference=*\G{00025E01-0000-0000-C000-000000000046}#4.0#0#C:\PROGRAM FILES\COMMON FILES\MICROSOFT SHARED\DAO\DAO3032.DLL#Microsoft DAO 3.0 Object Library
ProjWinSize=66,388,248,215
ProjWinShow=2
IconForm="frmStock"
HelpFile=""
Title="INVENTRY"
ExeName32="Inventry.exe"
Name="Inventory"
HelpContextID="0"
StartMode=0
VersionCompatible32="0"
MajorVer=1
MinorVer=0
RevisionVer=0
AutoIncrementVer=0
ServerSupportFiles=0
)";

// Custom controls with no Object line of the form's own, a blank line inside a block, a
// control array, names that prefix one another, code that mentions Begin and End.
const char* const kStockFrm = R"(VERSION 4.00
Begin VB.Form frmStock 
   Caption         =   "Stock"
   ClientHeight    =   4140
   ClientLeft      =   1095
   ClientTop       =   1515
   ClientWidth     =   6720
   Height          =   4545
   Left            =   1035
   LinkTopic       =   "Form1"
   ScaleHeight     =   4140
   ScaleWidth      =   6720
   Top             =   1170
   Width           =   6840
   Begin Threed.SSPanel pnlTop 
      Align           =   1  'Align Top
      Height          =   495
      Left            =   0
      TabIndex        =   2
      Top             =   0
      Width           =   6720
      _Version        =   65536
      _ExtentX        =   11853
      _ExtentY        =   873
      _StockProps     =   15
      Caption         =   "Stock on hand"
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
         name            =   "MS Sans Serif"
         charset         =   0
         weight          =   700
         size            =   9.75
         underline       =   0   'False
         italic          =   0   'False
         strikethrough   =   0   'False
      EndProperty
      BevelWidth      =   2
      Begin Threed.SSCommand cmdFind 
         Height          =   375
         Left            =   5280
         TabIndex        =   3
         Top             =   60
         Width           =   1335

         _Version        =   65536
         _ExtentX        =   2355
         _ExtentY        =   661
         _StockProps     =   78
         Caption         =   "&Find"
      End
   End
   Begin MSDBGrid.DBGrid grdStock 
      Height          =   2775
      Left            =   120
      OleObjectBlob   =   "STOCK.frx":0000
      TabIndex        =   1
      Top             =   720
      Width           =   6495
   End
   Begin VB.Data datStock 
      Caption         =   "Stock"
      Connect         =   "Access"
      DatabaseName    =   "C:\STOCK\STOCK.MDB"
      Exclusive       =   0   'False
      Height          =   300
      Left            =   120
      Options         =   0
      ReadOnly        =   0   'False
      RecordsetType   =   1  'Dynaset
      RecordSource    =   "Items"
      Top             =   3720
      Width           =   3135
   End
   Begin VB.CommandButton cmdRow 
      Caption         =   "Next"
      Height          =   375
      Index           =   1
      Left            =   4680
      TabIndex        =   4
      Top             =   3720
      Width           =   855
   End
   Begin VB.CommandButton cmdRow 
      Caption         =   "Prev"
      Height          =   375
      Index           =   0
      Left            =   3720
      TabIndex        =   0
      Top             =   3720
      Width           =   855
   End
   Begin VB.CommandButton cmdRows 
      Caption         =   "All"
      Height          =   375
      Left            =   5640
      TabIndex        =   5
      Top             =   3720
      Width           =   855
   End
End
Attribute VB_Name = "frmStock"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
Option Explicit

Private Sub cmdRow_Click(Index As Integer)
    ' Begin at the first row; End moves to the last.
    If Index = 0 Then datStock.Recordset.MovePrevious Else datStock.Recordset.MoveNext
    MsgBox "Begin VB.Form"
End Sub
)";

// The file is STOCK.BAS, but VB_Name makes the component modStock, the name the project's Module
// line gives too; the tests look it up by that name.
const char* const kStockBas = R"(Attribute VB_Name = "modStock"
Option Explicit
Global gStockPath As String
)";

// The oldest text form: classes without their library, fonts as single properties, a custom
// control of a library the project lists.
const char* const kPhoneFrm = R"(VERSION 2.00
Begin Form frmPhone 
   Caption         =   "Phone List"
   ClientHeight    =   2325
   ClientLeft      =   1095
   ClientTop       =   1485
   ClientWidth     =   4695
   Height          =   2730
   Left            =   1035
   LinkTopic       =   "Form1"
   ScaleHeight     =   2325
   ScaleWidth      =   4695
   Top             =   1140
   Width           =   4815
   Begin CommandButton cmdAdd 
      Caption         =   "&Add"
      FontBold        =   -1  'True
      FontItalic      =   0   'False
      FontName        =   "MS Sans Serif"
      FontSize        =   8.25
      FontStrikethru  =   0   'False
      FontUnderline   =   0   'False
      Height          =   375
      Left            =   3480
      TabIndex        =   1
      Top             =   120
      Width           =   1095
   End
   Begin TextBox txtName 
      Height          =   285
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   3255
   End
   Begin ListBox lstNames 
      Height          =   1200
      Left            =   120
      TabIndex        =   2
      Top             =   600
      Width           =   3255
   End
   Begin SSPanel pnlStatus 
      Align           =   2  'Align Bottom
      BevelOuter      =   1  'Inset
      Caption         =   "Ready"
      Height          =   375
      Left            =   0
      TabIndex        =   3
      Top             =   1950
      Width           =   4695
   End
   Begin Menu mnuFile 
      Caption         =   "&File"
      Begin Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
End
Option Explicit

Sub cmdAdd_Click ()
    lstNames.AddItem txtName.Text
End Sub

Sub mnuFileExit_Click ()
    End
End Sub
)";

// Two bare file names, then a library by its full path, then settings. THREED.VBX must not be
// taken for a component, so the project opens with two.
const char* const kPhoneMak = R"(PHONE.FRM
PHONE.BAS
C:\WINDOWS\SYSTEM\THREED.VBX
ProjWinSize = 152,402,248,215
ProjWinShow = 2
IconForm="frmPhone"
Title="PHONE"
ExeName="PHONE.EXE"
)";

// No Attribute VB_Name line, so the component takes the file's base name, PHONE, as
// BothMakFormsOpenAndSaveUnchanged expects.
const char* const kPhoneBas = R"(Option Explicit
Global Const MAX_NAMES = 100
)";

// A later project saved under a .MAK name keeps the key=value lines.
const char* const kOrdersMak = R"(Form=ORDERS.FRM
Module=Helpers; HELPERS.BAS
ProjWinSize=66,388,248,215
ProjWinShow=2
Name="Orders"
)";

const char* const kOrdersFrm = R"(VERSION 4.00
Begin VB.Form frmOrders 
   Caption         =   "Orders"
   ClientHeight    =   1200
   ClientWidth     =   3000
   Begin VB.Label lblCount 
      Caption         =   "0 orders"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2000
   End
End
Attribute VB_Name = "frmOrders"
Attribute VB_Creatable = False
Attribute VB_Exposed = False
)";

const char* const kHelpersBas = R"(Attribute VB_Name = "Helpers"
Function Twice(n As Integer) As Integer
    Twice = 2 * n
End Function
)";

// Each test gets a new Environment, with a receiver that records its file events. The disk of the
// base class takes Windows paths; disk.native gives the path on the real file system, which the
// tests need for links, permissions and directory listings.
class ProjectFilesTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        receiver = std::make_shared<RecordingReceiver>();
        env.ConnectFileEvents(receiver);
    }
    // Saves every component and the project.
    void SaveAll() {
        for (const auto& c : env.Components())
            EXPECT_TRUE(env.SaveComponent(c).ok) << c->name << ": " << env.TakeMessages().size();
        EXPECT_TRUE(env.SaveProject().ok);
    }
    Environment env;
    std::shared_ptr<RecordingReceiver> receiver;
};

// The length 12 is given because the bytes contain NULs, at which a plain literal would end: 6
// escaped bytes and the 6 letters of DBGrid. The literal is split because D and B are hex digits
// and would otherwise be read as part of \xfe.
const std::string kGridBlob("\x01\x00\x00\x00\xff\xfe"
                            "DBGrid",
                            12);

// Writes the four files with their starting bytes, so a test can also call it between cases to
// undo a save. The companion is binary and is written as it is; crlf concerns just the three text
// files.
void WriteInventory(const testsupport::TempRoot& disk, bool crlf) {
    auto text = [&](const char* t) { return crlf ? CrLf(t) : std::string(t); };
    disk.write("C:\\INV\\Inventry.vbp", text(kInventoryVbp));
    disk.write("C:\\INV\\frmStock.frm", text(kStockFrm));
    disk.write("C:\\INV\\STOCK.frx", kGridBlob);
    disk.write("C:\\INV\\STOCK.BAS", text(kStockBas));
}

TEST_F(ProjectFilesTest, CustomControlsListedOnlyInTheProjectOpenAndSaveUnchanged) {
    for (bool crlf : {true, false}) {
        SCOPED_TRACE(crlf ? "CR LF" : "LF");
        WriteInventory(disk, crlf);
        ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
        EXPECT_THAT(env.TakeMessages(), ElementsAre());
        auto stock = env.FindComponent("frmStock");
        ASSERT_TRUE(stock);
        EXPECT_FALSE(stock->incomplete);
        // Neither library is built in, and the form has no Object lines; the libraries are named
        // in the project alone.
        EXPECT_EQ(stock->design->Find("grdStock")->ClassName(), "MSDBGrid.DBGrid");
        // cmdFind stands inside pnlTop's block, after the panel's own properties, and has a blank
        // line among its own. The nesting must survive both.
        EXPECT_EQ(stock->design->Find("cmdFind")->Parent()->Name(), "pnlTop");
        SaveAll();
        // Line ends become CR LF; nothing else changes.
        EXPECT_EQ(disk.read("C:\\INV\\frmStock.frm"), CrLf(kStockFrm));
        EXPECT_EQ(disk.read("C:\\INV\\STOCK.frx"), kGridBlob);
        EXPECT_EQ(disk.read("C:\\INV\\Inventry.vbp"), CrLf(kInventoryVbp));
        EXPECT_EQ(disk.read("C:\\INV\\STOCK.BAS"), CrLf(kStockBas));
    }
}

TEST_F(ProjectFilesTest, AChangedFormKeepsEveryOtherLineAsRead) {
    WriteInventory(disk, true);
    ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
    auto stock = env.FindComponent("frmStock");
    // cmdRow and cmdRows share a beginning; Find compares whole names, so the array elements ahead
    // of cmdRows are not hit.
    stock->design->Find("cmdRows")->Set("Caption", Value("Every row"));
    stock->design->Find("cmdFind")->Set("Caption", Value("&Search"));
    ASSERT_TRUE(env.SaveComponent(stock).ok);
    // The expected file is the original text with two captions replaced, so a change in spacing,
    // order or a comment elsewhere fails the test.
    std::string expected = CrLf(kStockFrm);
    auto replace = [&](const std::string& from, const std::string& to) {
        expected.replace(expected.find(from), from.size(), to);
    };
    // The quotes belong to the search text, so the Find in the name cmdFind is not hit. A text
    // that is not found makes replace throw, so a missing caption cannot go unnoticed.
    replace("\"&Find\"", "\"&Search\"");
    replace("\"All\"", "\"Every row\"");
    EXPECT_EQ(disk.read("C:\\INV\\frmStock.frm"), expected);
    // The saved form reads again as it was.
    Environment again;
    ASSERT_TRUE(again.OpenProject("C:\\INV\\Inventry.vbp"));
    EXPECT_THAT(again.TakeMessages(), ElementsAre());
}

TEST_F(ProjectFilesTest, AFormOpenedAloneTakesItsCustomControls) {
    WriteInventory(disk, true);
    // The three cases differ in what the open project says of libraries. With no project, or with
    // one that lists a library, the form opens without a message, although the second project
    // names just THREED32.OCX and the form also has an MSDBGrid control. With a project that lists
    // none, the first custom control is reported; 15 is its Begin line in kStockFrm, counting
    // VERSION as 1.
    struct Case {
        const char* what;
        const char* project; // "" none
        const char* message; // "" none
    } cases[] = {
        {"no project", "", ""},
        {"project with Object lines",
         "Module=modStock; STOCK.BAS\r\n"
         "Object={0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0; "
         "THREED32.OCX\r\n",
         ""},
        {"project without Object lines", "Module=modStock; STOCK.BAS\r\n",
         "C:\\INV\\frmStock.frm(15): unknown control class Threed.SSPanel (no Object line names "
         "its library)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment alone;
        if (*c.project) {
            disk.write("C:\\INV\\Other.vbp", c.project);
            ASSERT_TRUE(alone.OpenProject("C:\\INV\\Other.vbp"));
        }
        auto form = alone.AddFile("C:\\INV\\frmStock.frm");
        std::vector<std::string> messages = alone.TakeMessages();
        if (*c.message) {
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.front(), c.message);
            // AddFile returns a component even when the form could not be read in full; incomplete
            // marks it.
            EXPECT_TRUE(form->incomplete);
        } else {
            EXPECT_THAT(messages, ElementsAre());
            EXPECT_FALSE(form->incomplete);
            EXPECT_TRUE(alone.SaveComponent(form).ok);
            EXPECT_EQ(disk.read("C:\\INV\\frmStock.frm"), CrLf(kStockFrm));
        }
    }
}

TEST_F(ProjectFilesTest, BothMakFormsOpenAndSaveUnchanged) {
    struct File {
        const char* path;
        const char* text;
    };
    // The first file of a case is the project itself, since files[0] is what gets opened;
    // components holds the expected names in project order.
    struct Case {
        const char* what;
        std::vector<File> files;
        std::vector<std::string> components;
    } cases[] = {
        {"bare file names",
         {{"C:\\PHONE\\PHONE.MAK", kPhoneMak},
          {"C:\\PHONE\\PHONE.FRM", kPhoneFrm},
          {"C:\\PHONE\\PHONE.BAS", kPhoneBas}},
         {"frmPhone", "PHONE"}},
        {"key=value lines",
         {{"C:\\ORDERS\\ORDERS.MAK", kOrdersMak},
          {"C:\\ORDERS\\ORDERS.FRM", kOrdersFrm},
          {"C:\\ORDERS\\HELPERS.BAS", kHelpersBas}},
         {"frmOrders", "Helpers"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const File& f : c.files)
            disk.write(f.path, CrLf(f.text));
        ASSERT_TRUE(env.OpenProject(c.files[0].path));
        EXPECT_THAT(env.TakeMessages(), ElementsAre());
        std::vector<std::string> names;
        for (const auto& component : env.Components())
            names.push_back(component->name);
        EXPECT_EQ(names, c.components);
        // Both .MAK files must come back in the form they were read in: bare names are not turned
        // into Form= lines, nor the reverse.
        SaveAll();
        for (const File& f : c.files)
            EXPECT_EQ(disk.read(f.path), CrLf(f.text)) << f.path;
    }
}

TEST_F(ProjectFilesTest, AnOldTextFormIsWrittenInItsOwnStyle) {
    disk.write("C:\\PHONE\\PHONE.MAK", kPhoneMak);
    disk.write("C:\\PHONE\\PHONE.FRM", kPhoneFrm);
    disk.write("C:\\PHONE\\PHONE.BAS", kPhoneBas);
    ASSERT_TRUE(env.OpenProject("C:\\PHONE\\PHONE.MAK"));
    EXPECT_THAT(env.TakeMessages(), ElementsAre());
    auto phone = env.FindComponent("frmPhone");
    FormDesign& d = *phone->design;
    // The file says Form and CommandButton. These classes get their VB. prefix in memory, while
    // SSPanel stays bare, as the file does not name its library.
    EXPECT_EQ(d.Root().ClassName(), "VB.Form");
    EXPECT_EQ(d.Find("cmdAdd")->ClassName(), "VB.CommandButton");
    EXPECT_EQ(d.Find("pnlStatus")->ClassName(), "SSPanel");
    EXPECT_TRUE(d.Find("mnuFileExit")->IsMenu());
    // txtName has no Text line in the file, so this one is new and goes to the end of the block,
    // after Width.
    d.Find("txtName")->Set("Text", Value("Ann"));
    // Attach puts the button ahead of mnuFile, because menus stay last among the children.
    auto button = std::make_shared<DesignControl>(IntrinsicKind("CommandButton"), "cmdClear");
    d.Attach(d.Root(), button);
    ASSERT_TRUE(env.SaveComponent(phone).ok);
    std::string text = disk.read("C:\\PHONE\\PHONE.FRM");
    EXPECT_THAT(text, HasSubstr("      Width           =   3255\r\n"
                                "      Text            =   \"Ann\"\r\n   End\r\n"
                                "   Begin ListBox lstNames \r\n"));
    // Classes are written without VB. here. Begin lines that were read keep the space after the
    // name, as with lstNames above; the new one has none.
    EXPECT_THAT(text, HasSubstr("\r\n   Begin CommandButton cmdClear\r\n"));
    Environment again;
    ASSERT_TRUE(again.OpenProject("C:\\PHONE\\PHONE.MAK"));
    EXPECT_THAT(again.TakeMessages(), ElementsAre());
    EXPECT_TRUE(again.FindComponent("frmPhone")->design->Find("cmdClear"));
}

TEST_F(ProjectFilesTest, LinesOfComponentsNotOpenedStayAndAreNamedOnce) {
    WriteInventory(disk, true);
    const std::string vbp = CrLf(R"(Type=Exe
Form=frmStock.frm
Module=modStock; STOCK.BAS
UserControl=ctlGauge.ctl
Designer=rptSales.Dsr
PropertyPage=ppgGauge.pag
UserDocument=docHome.dob
Form=FRMSTOCK.FRM
Object={0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0; THREED32.OCX
Object={00028C01-0000-0000-0000-000000000046}#1.0#0; DBGRID32.OCX
Name="Inventory"
)");
    disk.write("C:\\INV\\Inventry.vbp", vbp);
    ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
    EXPECT_THAT(env.TakeMessages(),
                ElementsAre("C:\\INV\\Inventry.vbp: kept in the project but not opened here: "
                            "ctlGauge.ctl, rptSales.Dsr, ppgGauge.pag, docHome.dob",
                            "C:\\INV\\Inventry.vbp(8): listed twice, opened once: FRMSTOCK.FRM"));
    EXPECT_EQ(env.Components().size(), 2u);
    EXPECT_TRUE(env.SaveProject().ok);
    EXPECT_EQ(disk.read("C:\\INV\\Inventry.vbp"), vbp);
}

TEST_F(ProjectFilesTest, WhatIsNoSourceFileIsRefusedByNameAndStaysListed) {
    WriteInventory(disk, true);
    // Opening a pipe for reading normally waits for a writer, so code that opens it without asking
    // what it is would hang here.
    ASSERT_EQ(::mkfifo(disk.native("C:\\INV\\PIPE.BAS").c_str(), 0644), 0);
    std::filesystem::create_directory(disk.native("C:\\INV\\FOLDER.BAS"));
    // A link, so the check has to look at its target; /dev/zero gives bytes without end, and
    // reading it to the end would not finish.
    std::filesystem::create_symlink("/dev/zero", disk.native("C:\\INV\\ZERO.BAS"));
    // resize_file needs an existing file, so an empty one is written first. 64 << 20 is 67108864,
    // the size in the message, four times the limit of 16777216.
    disk.write("C:\\INV\\HUGE.BAS", "");
    std::filesystem::resize_file(disk.native("C:\\INV\\HUGE.BAS"), 64u << 20); // sparse
    // Each case gives one line of a project and the message it must cause. For notes.txt the
    // message is about the kind of file, although the file does not exist either.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"Module=modOdd; PIPE.BAS", "C:\\INV\\PIPE.BAS is not a file (a folder, device or pipe)"},
        {"Module=modOdd; FOLDER.BAS",
         "C:\\INV\\FOLDER.BAS is not a file (a folder, device or pipe)"},
        {"Module=modOdd; ZERO.BAS", "C:\\INV\\ZERO.BAS is not a file (a folder, device or pipe)"},
        {"Module=modOdd; HUGE.BAS",
         "C:\\INV\\HUGE.BAS is too large (67108864 bytes; at most 16777216)"},
        {"Form=Gone.frm", "File not found: C:\\INV\\Gone.frm"},
        {"Class=clsGone; ..\\LIB\\GONE.CLS", "File not found: C:\\INV\\..\\LIB\\GONE.CLS"},
        {"Form=notes.txt", "not a form, module or class: notes.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The line that cannot be opened stands between others; the project is saved back.
        const std::string vbp =
            "Module=modStock; STOCK.BAS\r\n" + std::string(c.line) +
            "\r\nForm=frmStock.frm\r\n"
            "Object={00028C01-0000-0000-0000-000000000046}#1.0#0; DBGRID32.OCX\r\n"
            "Object={0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0; THREED32.OCX\r\nName=\"Odd\"\r\n";
        disk.write("C:\\INV\\Odd.vbp", vbp);
        ASSERT_TRUE(env.OpenProject("C:\\INV\\Odd.vbp"));
        // The 2 is the place of the line between the module and the form, and both neighbours must
        // still open.
        EXPECT_THAT(env.TakeMessages(),
                    ElementsAre(std::string("C:\\INV\\Odd.vbp(2): ") + c.message));
        EXPECT_EQ(env.Components().size(), 2u);
        env.Project().modified = true;
        ASSERT_TRUE(env.SaveProject().ok);
        EXPECT_EQ(disk.read("C:\\INV\\Odd.vbp"), vbp);
    }
    // A .mak listing bare names, read with LF line ends, keeps the missing one too.
    disk.write("C:\\INV\\OLD.MAK", "STOCK.BAS\nMISSING.FRM\nFRMSTOCK.FRM\nTHREED.VBX\n");
    ASSERT_TRUE(env.OpenProject("C:\\INV\\OLD.MAK"));
    EXPECT_THAT(env.TakeMessages(),
                ElementsAre(HasSubstr("C:\\INV\\OLD.MAK(2): File not found: ")));
    ASSERT_TRUE(env.SaveProject().ok);
    EXPECT_EQ(disk.read("C:\\INV\\OLD.MAK"),
              "STOCK.BAS\r\nMISSING.FRM\r\nFRMSTOCK.FRM\r\nTHREED.VBX\r\n");
}

// What the older versions wrote when "Save As Text" was left unchecked: a binary description
// of the form (names and values between length bytes and NULs), then the code.
std::string BinaryForm(const std::string& name) {
    // The count keeps the NULs in this piece; without it the string would end at the first of
    // them.
    std::string bytes("\xfc\x03\x00\x00\x01\x00", 6);
    // One length byte goes ahead of the name: 8 for frmPhone, 7 for Module1.
    bytes += std::string(1, static_cast<char>(name.size())) + name + std::string("\x00\x0b", 2);
    bytes += "Main Window" + std::string("\x00\x02\x06\x00\xff\xff\x00\x00", 8);
    bytes += std::string("\x05\x00", 2) + "Text1" + std::string(20, '\0');
    bytes += "\x1a\x02\x00Sub Form_Load ()\r\n\x01\x00  Text1.Text = \"\"\r\nEnd Sub\r\n";
    return bytes;
}

TEST_F(ProjectFilesTest, ABinaryFormIsNamedOnceAndNeverWritten) {
    disk.write("C:\\PHONE\\PHONE.MAK", kPhoneMak);
    disk.write("C:\\PHONE\\PHONE.FRM", BinaryForm("frmPhone"));
    // The same kind of bytes under a .BAS name: the format is told by the content, and a module is
    // refused just as a form is.
    disk.write("C:\\PHONE\\PHONE.BAS", BinaryForm("Module1"));
    ASSERT_TRUE(env.OpenProject("C:\\PHONE\\PHONE.MAK"));
    EXPECT_THAT(env.TakeMessages(),
                ElementsAre("C:\\PHONE\\PHONE.FRM is saved in the binary format and will not "
                            "be written",
                            "C:\\PHONE\\PHONE.BAS is saved in the binary format and will not "
                            "be written"));
    // at(0) throws if the list is empty: a binary form must still be a component of the project,
    // marked by binary.
    auto form = env.Components().at(0);
    EXPECT_TRUE(form->binary);
    // Even a form marked as changed is refused, and the file keeps its bytes.
    form->modified = true;
    SaveResult r = env.SaveComponent(form);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              "C:\\PHONE\\PHONE.FRM is saved in the binary format and will not be written");
    EXPECT_EQ(disk.read("C:\\PHONE\\PHONE.FRM"), BinaryForm("frmPhone"));
    // The project keeps listing it.
    ASSERT_TRUE(env.SaveProject().ok);
    EXPECT_EQ(disk.read("C:\\PHONE\\PHONE.MAK"), CrLf(kPhoneMak));
}

TEST_F(ProjectFilesTest, AProjectThatListsNoComponentSaysSo) {
    // The same content under both endings. OpenProject succeeds, as a project without components
    // can still be opened; the message names just the file, with no line.
    for (const char* path : {"C:\\P\\EMPTY.MAK", "C:\\P\\Empty.vbp"}) {
        SCOPED_TRACE(path);
        disk.write(path, "ProjWinSize = 152,402,248,215\r\nProjWinShow = 2\r\n");
        ASSERT_TRUE(env.OpenProject(path));
        EXPECT_THAT(env.TakeMessages(),
                    ElementsAre(std::string(path) + ": lists no form or module"));
        EXPECT_TRUE(env.Components().empty());
    }
    WriteInventory(disk, true);
    ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
    EXPECT_THAT(env.TakeMessages(), ElementsAre());
}

TEST_F(ProjectFilesTest, RemovingOrRenamingAComponentChangesOnlyItsLine) {
    WriteInventory(disk, false);
    ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
    env.RemoveComponent(env.FindComponent("modStock"));
    ASSERT_TRUE(env.SaveComponentAs(env.FindComponent("frmStock"), "C:\\INV\\frmStore.frm").ok);
    ASSERT_TRUE(env.SaveProject().ok);
    std::string expected = CrLf(kInventoryVbp);
    // The text ahead of the first Object= is the Form and the Module line. One Form line with the
    // new name takes their place, and the rest, from Object= on, must be as it was but for the CR
    // LF ends.
    expected.replace(0, expected.find("Object="), "Form=frmStore.frm\r\n");
    EXPECT_EQ(disk.read("C:\\INV\\Inventry.vbp"), expected);
}

// A disk that is full and stays full: the form and its companion keep their bytes, the message
// names the form, and no work file is left; by fault injection, and on a real full disk where
// a small one can be mounted.
TEST_F(ProjectFilesTest, SavingAFormWithItsCompanionOnAFullDiskLosesNothing) {
    // Runs one failed save in the given folder. fill makes the disk full, and it runs after the
    // project is opened and the form changed, so just the save meets the full disk. A failed
    // ASSERT leaves the lambda, not the test, and works here because the lambda returns nothing.
    auto saveOnFullDisk = [&](const std::string& folder, const std::function<void()>& fill) {
        const std::string frm = folder + "\\frmStock.frm", frx = folder + "\\STOCK.frx";
        ASSERT_TRUE(env.OpenProject(folder + "\\Inventry.vbp"));
        env.TakeMessages();
        auto stock = env.FindComponent("frmStock");
        stock->design->Find("cmdRows")->Set("Caption", Value("Every row"));
        // 8000 bytes instead of the 12 read, so the companion needs new room on the disk.
        stock->design->frx = std::string(8000, 'g');
        fill();
        SaveResult r = env.SaveComponent(stock);
        platform::fs::ClearFaults();
        EXPECT_FALSE(r.ok);
        // Which of the two files meets the full disk first depends on the case, so either path is
        // accepted after the form's own.
        EXPECT_THAT(env.TakeMessages(),
                    ElementsAre(AnyOf(frm + ": Disk full: " + frm, frm + ": Disk full: " + frx)));
        EXPECT_EQ(disk.read(frm), CrLf(kStockFrm));
        EXPECT_EQ(disk.read(frx), kGridBlob);
        EXPECT_TRUE(stock->modified);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(disk.native(folder)))
            names.push_back(e.path().filename().string());
        // Directory order is not fixed, so the names are sorted; capitals come ahead of small
        // letters.
        std::sort(names.begin(), names.end());
        EXPECT_THAT(names, ElementsAre("Inventry.vbp", "STOCK.BAS", "STOCK.frx", "frmStock.frm"));
    };
    WriteInventory(disk, true);
    // With 1 the form's bytes fail. With 2 the first write passes and the companion's fails, so
    // the form's finished work file has to be cleared away too.
    for (int nth : {1, 2}) { // the form's text, or the companion's
        SCOPED_TRACE(nth);
        saveOnFullDisk("C:\\INV", [nth] {
            platform::fs::FailFrom(platform::fs::Op::Write, nth, platform::fs::kDiskFull);
        });
    }

    testsupport::SmallDisk small(disk, "C:\\DISK");
    // The part with injected failures has run by now; where no small disk can be mounted, just the
    // rest is skipped.
    if (!small.mounted()) {
        GTEST_SKIP() << small.reason();
    }
    for (const char* file : {"Inventry.vbp", "frmStock.frm", "STOCK.frx", "STOCK.BAS"})
        disk.write(std::string("C:\\DISK\\INV\\") + file,
                   disk.read(std::string("C:\\INV\\") + file));
    saveOnFullDisk("C:\\DISK\\INV", [&] { small.fill(); });
}

TEST_F(ProjectFilesTest, AFormOrCompanionChangedOnDiskIsNamed) {
    WriteInventory(disk, false);
    ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
    auto stock = env.FindComponent("frmStock");
    EXPECT_THAT(env.ChangedOnDisk(stock), ElementsAre());
    disk.write("C:\\INV\\STOCK.frx", "other grid state");
    EXPECT_THAT(env.ChangedOnDisk(stock), ElementsAre("C:\\INV\\STOCK.frx"));
    // The comparison is of bytes, so other line ends count as a change even though the form is the
    // same.
    disk.write("C:\\INV\\frmStock.frm", CrLf(kStockFrm)); // the same form, other line ends
    EXPECT_THAT(env.ChangedOnDisk(stock),
                ElementsAre("C:\\INV\\frmStock.frm", "C:\\INV\\STOCK.frx"));
    stock->modified = true;
    // Saving writes over the changed files and takes the new bytes as the known state, so the list
    // is empty afterwards.
    ASSERT_TRUE(env.SaveComponent(stock).ok);
    EXPECT_THAT(env.ChangedOnDisk(stock), ElementsAre());
    EXPECT_FALSE(env.ProjectChangedOnDisk());
    disk.write("C:\\INV\\Inventry.vbp", "Form=frmStock.frm\r\n");
    EXPECT_TRUE(env.ProjectChangedOnDisk());
}

TEST_F(ProjectFilesTest, AFormAndItsCompanionAreWrittenTogetherOrNotAtAll) {
    using platform::fs::Op;
    WriteInventory(disk, true);
    // The form is handled first and the companion second in each kind of step, so nth 1 hits the
    // form and 2 the companion.
    struct Case {
        const char* what;
        Op op;
        int nth;
    } cases[] = {
        {"form's temporary file", Op::Open, 1},
        {"companion's temporary file", Op::Open, 2},
        {"form's bytes", Op::Write, 1},
        {"companion's bytes", Op::Write, 2},
        {"form renamed into place", Op::Rename, 1},
        {"companion renamed into place", Op::Rename, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
        auto stock = env.FindComponent("frmStock");
        stock->design->Find("cmdRows")->Set("Caption", Value("Every row"));
        stock->design->frx = "new grid state";
        receiver->events.clear();
        // Set after OpenProject, so files opened for reading are not counted; FailNth fails one
        // call, unlike FailFrom, which goes on failing.
        platform::fs::FailNth(c.op, c.nth);
        SaveResult r = env.SaveComponent(stock);
        platform::fs::ClearFaults();
        EXPECT_FALSE(r.ok);
        EXPECT_THAT(env.TakeMessages(), ElementsAre(HasSubstr("C:\\INV\\frmStock.frm: ")));
        // Both files are reported with 0, whichever step failed: in the last case too, where the
        // form had already been renamed.
        EXPECT_THAT(receiver->events, ElementsAre("AfterWriteFile C:\\INV\\frmStock.frm 0",
                                                  "AfterWriteFile C:\\INV\\STOCK.frx 0"));
        // When the companion's rename fails, the new form is already in place, so its old bytes
        // have to be put back.
        EXPECT_EQ(disk.read("C:\\INV\\frmStock.frm"), CrLf(kStockFrm));
        EXPECT_EQ(disk.read("C:\\INV\\STOCK.frx"), kGridBlob);
        EXPECT_TRUE(stock->modified);
        size_t entries = 0;
        for ([[maybe_unused]] const auto& e :
             std::filesystem::directory_iterator(disk.native("C:\\INV")))
            ++entries;
        EXPECT_EQ(entries, 4u); // no temporary file left
        // Once the disk lets it, both are written.
        ASSERT_TRUE(env.SaveComponent(stock).ok);
        EXPECT_THAT(disk.read("C:\\INV\\frmStock.frm"), HasSubstr("\"Every row\""));
        EXPECT_EQ(disk.read("C:\\INV\\STOCK.frx"), "new grid state");
        // The good save changed both files; the next case expects the starting bytes.
        WriteInventory(disk, true);
    }
}

TEST_F(ProjectFilesTest, Windows1252NamesFindTheirUtf8FilesInAnyLetterCase) {
    // The project's bytes are Windows-1252: 0xF3 is "ó"; the disk holds UTF-8 names.
    const std::string vbp = "Form=Pedidos.frm\r\nModule=M\xf3"
                            "dulo1; M\xf3"
                            "dulo1.bas\r\n"
                            "Name=\"C\xf3"
                            "digo\"\r\n";
    // The literals are split after \xf3 and \xd3 because d and D are hex digits and would be read
    // as part of the escape.
    const std::string bas = "Attribute VB_Name = \"M\xf3"
                            "dulo1\"\r\n"
                            "' C\xd3"
                            "DIGO de pedidos\r\n";
    disk.write("C:\\PEDIDOS\\Pedidos.vbp", vbp);
    disk.write("C:\\PEDIDOS\\PEDIDOS.FRM", CrLf(kOrdersFrm));
    // The file name has a capital Ó in UTF-8, two bytes, while the project has a small ó in one
    // byte (0xF3). Finding it takes both a conversion and a comparison that knows letter case
    // beyond ASCII.
    disk.write("C:\\PEDIDOS\\M\u00d3DULO1.BAS", bas);
    ASSERT_TRUE(env.OpenProject("C:\\PEDIDOS\\Pedidos.vbp"));
    EXPECT_THAT(env.TakeMessages(), ElementsAre());
    ASSERT_EQ(env.Components().size(), 2u);
    // Names inside the environment stay in Windows-1252, so the name is compared with the byte
    // 0xF3.
    EXPECT_EQ(env.ProjectName(), "C\xf3"
                                 "digo");
    // 0xD3 is the capital of 0xF3; the module's name has the small one, so letter case is ignored
    // for this letter too.
    auto module = env.FindComponent("M\xd3"
                                    "DULO1");
    ASSERT_TRUE(module);
    SaveAll();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(disk.native("C:\\PEDIDOS")))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // Saving goes to the files that were found: there is no second file with the project's
    // spelling, Módulo1.bas or Pedidos.frm.
    EXPECT_THAT(names, ElementsAre("M\u00d3DULO1.BAS", "PEDIDOS.FRM", "Pedidos.vbp"));
    EXPECT_EQ(disk.read("C:\\PEDIDOS\\M\u00d3DULO1.BAS"), bas);
    EXPECT_EQ(disk.read("C:\\PEDIDOS\\Pedidos.vbp"), vbp);
}

TEST_F(ProjectFilesTest, ReadOnlyFilesAreReportedAndLeftAsTheyWere) {
    // For the companion, the message starts with the form's path, as that is the component being
    // saved, and ends with the file that refused.
    struct Case {
        const char* readOnly;
        const char* message;
    } cases[] = {
        {"C:\\INV\\frmStock.frm",
         "C:\\INV\\frmStock.frm: Path/File access error: C:\\INV\\frmStock.frm"},
        {"C:\\INV\\STOCK.frx", "C:\\INV\\frmStock.frm: Path/File access error: C:\\INV\\STOCK.frx"},
        {"C:\\INV\\Inventry.vbp",
         "C:\\INV\\Inventry.vbp: Path/File access error: C:\\INV\\Inventry.vbp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readOnly);
        WriteInventory(disk, true);
        ASSERT_TRUE(env.OpenProject("C:\\INV\\Inventry.vbp"));
        auto stock = env.FindComponent("frmStock");
        stock->design->Find("cmdRows")->Set("Caption", Value("Every row"));
        stock->design->frx = "new grid state";
        env.Project().modified = true;
        ::chmod(disk.native(c.readOnly).c_str(), 0444);
        bool project = std::string(c.readOnly).ends_with(".vbp");
        // The mode is set back before the checks and before the next case writes the files again.
        // Renaming over a file needs just write access to its folder, so a save by temporary file
        // has to look at the file's own mode to fail here.
        EXPECT_FALSE(project ? env.SaveProject().ok : env.SaveComponent(stock).ok);
        ::chmod(disk.native(c.readOnly).c_str(), 0644);
        EXPECT_THAT(env.TakeMessages(), ElementsAre(c.message));
        // The three files are compared whichever was read-only: with the companion read-only, the
        // form must not be saved alone.
        EXPECT_EQ(disk.read("C:\\INV\\frmStock.frm"), CrLf(kStockFrm));
        EXPECT_EQ(disk.read("C:\\INV\\STOCK.frx"), kGridBlob);
        EXPECT_EQ(disk.read("C:\\INV\\Inventry.vbp"), CrLf(kInventoryVbp));
    }
}

} // namespace
} // namespace ide
