/*
 * Hands DecodeControlsOnto a row of damaged texts and checks two things for each: that it raises
 * error 380 and that the form is written back byte for byte as it was read. A last, good text
 * shows that the checks do not turn away valid blocks.
 */
#include "ide/controlclipboard.h"

#include "ide/component.h"
#include "ide/files/formfile.h"
#include "ide/formdesign.h"
#include "testsupport/vberror.h"

#include <gtest/gtest.h>

namespace {

// Spaced as WriteFormFile puts it, down to the padding before "=" and the blank after each Begin
// name; the comparison below is exact and would fail on any other layout.
const std::string kForm = "VERSION 4.00\r\n"
                          "Begin VB.Form frmMain \r\n"
                          "   Caption         =   \"Main\"\r\n"
                          "   Begin VB.CommandButton cmdOK \r\n"
                          "      Caption         =   \"OK\"\r\n"
                          "   End\r\n"
                          "End\r\n"
                          "Attribute VB_Name = \"frmMain\"\r\n";

TEST(ControlClipboard, DataThatIsNoControlsLeavesTheFormAsItWas) {
    // A sound block that several cases reuse, so that only the part around it can be what is
    // refused.
    const std::string ok = "   Begin VB.Label lblName \r\n      Caption = \"Name\"\r\n   End\r\n";
    // Two spellings matter here. The literal with \x01 is closed before "B.OCX", since a hex
    // escape would take the B as another digit. The NUL is added as a character to a std::string,
    // since a plain literal would end there when converted. The missing blob case has no BLOB
    // line, so number 3 is past the end of an empty list.
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"no header", "BLOCKS\r\n" + ok},
        {"object line with binary bytes",
         "MWCONTROLS 1\r\nOBJECT Object = \"{F9043C88}#1.0#0\"; \"A\x01"
         "B.OCX\"\r\nBLOCKS\r\n" +
             ok},
        {"object line that is no Object line", "MWCONTROLS 1\r\nOBJECT Begin\r\nBLOCKS\r\n" + ok},
        {"blob longer than the data", "MWCONTROLS 1\r\nBLOB 400\r\nPICT\r\nBLOCKS\r\n" + ok},
        {"reference to a missing blob",
         "MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Image imgLogo \r\n      Picture = \"*\":3\r\n"
         "   End\r\n"},
        {"blocks that are no control", "MWCONTROLS 1\r\nBLOCKS\r\nx = 1\r\n"},
        // Every line of every block is checked, nested ones too.
        {"a control byte in a property",
         "MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Label lblName \r\n      Caption = \"Na\x01me\"\r\n"
         "   End\r\n"},
        {"a NUL in a nested block",
         std::string("MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Frame fraBox \r\n"
                     "      Begin VB.Label lblName \r\n         Caption = \"Na") +
             '\0' + "me\"\r\n      End\r\n   End\r\n"},
        {"a lone CR inside a line",
         "MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Label lblName \r\n      Caption = \"A\rB\"\r\n"
         "   End\r\n"},
        {"an end-of-file byte", "MWCONTROLS 1\r\nBLOCKS\r\n" + ok + "\x1a\r\n"},
        {"a DEL byte in a Begin line",
         "MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Label lbl\x7fName \r\n   End\r\n"},
        {"a line that is no property", "MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Label lblName \r\n"
                                       "      Caption\r\n   End\r\n"},
        {"a block without its End", "MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Label lblName \r\n"
                                    "      Caption = \"Name\"\r\nAttribute VB_Name = \"x\"\r\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> messages;
        // Read afresh for each case, so that a change left by one cannot spoil or hide the result
        // of the next.
        auto form = ide::ReadFormFile(kForm, "frmMain.frm", messages);
        EXPECT_EQ(testsupport::ErrorOf(
                      [&] { ide::DecodeControlsOnto(*form->design, c.data, "frmMain.frx"); }),
                  380)
            << c.what;
        // The error alone is not enough: a decoder that had already added an Object line or a
        // control before failing would show here.
        EXPECT_EQ(ide::WriteFormFile(*form), kForm) << c.what;
    }
    // A good block, indented with tabs, is taken.
    std::vector<std::string> messages;
    // The block is indented with tabs where the form file uses blanks, so the depth of the
    // indentation must not matter.
    auto form = ide::ReadFormFile(kForm, "frmMain.frm", messages);
    auto pasted = ide::DecodeControlsOnto(
        *form->design,
        "MWCONTROLS 1\r\nBLOCKS\r\n\tBegin VB.Label lblName \r\n\t\tCaption = \"N\"\r\n\tEnd\r\n",
        "frmMain.frx");
    // Stops the test on an empty result, which the next line would index.
    ASSERT_EQ(pasted.size(), 1u);
    // The form has no lblName, so the name has to come through unchanged.
    EXPECT_EQ(pasted[0]->Name(), "lblName");
}

} // namespace
