/*
 * Checks the form reader from single lines up to whole files. ReadDescriptionLine is tested by
 * itself, then FormDescriptionReader through Walk, which squeezes a whole text into one string of
 * letters and depths, then both on the form files of the orders fixture folder. The last test
 * covers FormNameOf and IsBinaryFormFile.
 */
#include "core/formdescription.h"

#include "core/basicline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace core {
namespace {

TEST(FormDescription, ReadsEachKindOfLine) {
    struct Case {
        const char* line;
        FormLineKind kind;
        const char* cls;
        const char* name;
    };
    // The cases cover indentation, trailing blanks, letter case and near misses. The class and
    // name must keep their spelling, as in "vb.textbox", and a Begin without a name is still a
    // Begin. In the Caption line the first word is Caption, so the Begin inside the quotes does
    // not count.
    const Case cases[] = {
        {"Begin VB.Form frmOrders ", FormLineKind::Begin, "VB.Form", "frmOrders"},
        {"\t  Begin Threed.SSPanel pnlTop", FormLineKind::Begin, "Threed.SSPanel", "pnlTop"},
        {"Begin CommandButton Command1", FormLineKind::Begin, "CommandButton", "Command1"},
        {"   Begin VB.Label lblNúmero", FormLineKind::Begin, "VB.Label", "lblNúmero"},
        {"begin vb.textbox Text1", FormLineKind::Begin, "vb.textbox", "Text1"},
        {"Begin VB.Frame", FormLineKind::Begin, "VB.Frame", ""},
        {"   End", FormLineKind::End, "", ""},
        {"End  ", FormLineKind::End, "", ""},
        {"      BeginProperty Font ", FormLineKind::BeginProperty, "", ""},
        {"      EndProperty", FormLineKind::EndProperty, "", ""},
        {"BeginTrans", FormLineKind::Other, "", ""},
        {"End Sub", FormLineKind::Other, "", ""},
        {"Endif", FormLineKind::Other, "", ""},
        {"   Caption = \"Begin VB.Form x\"", FormLineKind::Other, "", ""},
        {"", FormLineKind::Other, "", ""},
    };
    for (const Case& c : cases) {
        const FormLine line = ReadDescriptionLine(c.line);
        EXPECT_EQ(line.kind, c.kind) << c.line;
        EXPECT_EQ(line.cls, c.cls) << c.line;
        EXPECT_EQ(line.name, c.name) << c.line;
    }
}

// Each line's part, kind and depth, as one letter and digit: H head, B begin, E end,
// P property line, G property group line, C code.
std::string Walk(const std::string& text) {
    FormDescriptionReader reader;
    std::string out;
    for (const std::string_view line : SplitLines(text)) {
        const FormLine f = reader.Read(line);
        char k = 'P';
        // The part is tested before the kind, since head and code lines have the kind Other and
        // would come out as P.
        if (f.part == FormPart::Head) {
            k = 'H';
        } else if (f.part == FormPart::Code) {
            k = 'C';
        } else if (f.kind == FormLineKind::Begin) {
            k = 'B';
        } else if (f.kind == FormLineKind::End) {
            // Begin, End and Other are ruled out by now, so G stands for both BeginProperty and
            // EndProperty.
            k = 'E';
        } else if (f.kind != FormLineKind::Other) {
            k = 'G';
        }
        out += k;
        out += std::to_string(f.depth);
    }
    return out;
}

TEST(FormDescription, WalksBlocksAndLeavesTheCodePartAlone) {
    const std::string form = "VERSION 5.00\r\n"
                             "Object = \"{0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0\"; "
                             "\"THREED32.OCX\"\r\n"
                             "Begin VB.Form frmMain \r\n"
                             "   Caption         =   \"End\"\r\n"
                             "   BeginProperty Font \r\n"
                             "      Name            =   \"MS Sans Serif\"\r\n"
                             "   EndProperty\r\n"
                             "   Begin Threed.SSFrame fraTop \r\n"
                             "      Begin VB.OptionButton optA \r\n"
                             "      End\r\n"
                             "   End\r\n"
                             "   Begin VB.Menu mnuFile \r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Attribute VB_Name = \"frmMain\"\n"
                             "Private Sub Form_Load()\n"
                             "    Begin 5\n"
                             "    End\n"
                             "End Sub\n";
    // The two head lines give H0H0 and the form's Begin gives B1. The caption "End" is a plain P1,
    // and the property group leaves the depth at 1. The frame and its option button go B2B3 and
    // close as E3E2, the menu is B2E2, and E1 ends the description. The five lines after it are
    // C0, although two of them read "Begin 5" and "End".
    EXPECT_EQ(Walk(form), "H0H0B1P1G1P1G1B2B3E3E2B2E2E1C0C0C0C0C0");
}

TEST(FormDescription, AnUnclosedDescriptionRunsToTheEnd) {
    // The only End closes the frame at depth 2, so the form's block stays open and "Sub X()"
    // counts as a description line at depth 1.
    EXPECT_EQ(Walk("Begin VB.Form F\n Begin VB.Frame A\n End\nSub X()\n"), "B1B2E2P1");
    // Without a Begin line the reader stays in the head, where a lone End changes nothing.
    EXPECT_EQ(Walk("Attribute VB_Name = \"Module1\"\nEnd\n"), "H0H0");
}

// Every form of the Orders project: the description closes right above its Attribute lines, or
// above its code in the VB3 form, which has none.
TEST(FormDescription, OrdersFormsCloseAboveTheirAttributes) {
    const std::filesystem::path dir =
        std::filesystem::path(MW_SOURCE_DIR) / "src" / "testsupport" / "fixtures" / "orders";
    int forms = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".frm" && ext != ".FRM") {
            continue;
        }
        ++forms;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        FormDescriptionReader reader;
        // Holds the line that closed the description; while it is empty, the closing line has not
        // been met.
        std::string previous;
        for (const std::string_view line : SplitLines(text)) {
            const FormPart before = reader.Part();
            reader.Read(line);
            // Only the closing line moves the reader from Description to Code, so comparing the
            // part before and after Read finds it. The next turn takes the other branch, checks
            // the line right below it and leaves the loop.
            if (before == FormPart::Description && reader.Part() == FormPart::Code) {
                previous = std::string(line);
            } else if (!previous.empty()) {
                const bool vb3 = entry.path().filename() == "ABOUT.FRM";
                // With a start position of 0, rfind can match only at the front of the line, so
                // this asks whether the line begins with that text.
                EXPECT_EQ(line.rfind(vb3 ? "Option Explicit" : "Attribute VB_Name", 0), 0u)
                    << entry.path();
                break;
            }
        }
        // Also fails for a form whose description never closes, because previous is then still
        // empty.
        EXPECT_EQ(previous, "End") << entry.path();
    }
    // Guards against an empty pass: if the folder held no forms, the loop would check nothing.
    EXPECT_EQ(forms, 6);
}

} // namespace
} // namespace core

TEST(FormDescription, TheFormsNameFromItsAttributeElseItsBeginLine) {
    struct Case {
        const char* text;
        const char* name;
    };
    // The attribute wins over the Begin line: Form1 becomes frmMain. In the VB3 case "Option
    // Explicit" stops the search, so "Later" is ignored and frmAbout stays; cmdOK, at depth 2, is
    // no candidate. A module with neither a Begin line nor an attribute gives an empty name.
    const Case cases[] = {
        {"VERSION 4.00\r\nBegin VB.Form Form1 \r\nEnd\r\nAttribute VB_Name = \"frmMain\"\r\n",
         "frmMain"},
        // VB3 and hand-edited forms: no attribute.
        {"VERSION 2.00\r\nBegin Form frmAbout\r\n   Begin CommandButton cmdOK\r\n   End\r\nEnd\r\n"
         "Option Explicit\r\nAttribute VB_Name = \"Later\"\r\n",
         "frmAbout"},
        {"VERSION 4.00\nBegin VB.Form frmLf \nEnd\nattribute   vb_name  =  \"frmLF2\"\n", "frmLF2"},
        {"Attribute VB_Name = \"modMain\"\r\nSub Main()\r\nEnd Sub\r\n", "modMain"},
        {"Option Explicit\r\nSub Main()\r\nEnd Sub\r\n", ""},
        {"\xFC\x01\x00\x12 binary", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::FormNameOf(c.text), c.name) << c.text;
    }
    // Only a first line of bytes no text holds marks the binary format.
    EXPECT_TRUE(core::IsBinaryFormFile(std::string("\xFC\x01\x00\x12"
                                                   "frmAbout\x00",
                                                   14)));
    EXPECT_FALSE(core::IsBinaryFormFile("VERSION 2.00\r\nBegin Form frmAbout\r\n"));
    // The control byte is on the third line, past the first line feed, where the check no longer
    // looks.
    EXPECT_FALSE(core::IsBinaryFormFile("VERSION 4.00\nBegin VB.Form F\n\x01 junk later\n"));
}
