/*
 * Feeds DecodeControlsOnto clipboard texts that are each broken in one way and checks that each is
 * refused with error 380. A refusal must leave no trace on the form, which is proved by writing it
 * out again and comparing the text with what was read.
 */
#include "ide/controlclipboard.h"

#include "ide/component.h"
#include "ide/files/formfile.h"
#include "ide/formdesign.h"
#include "testsupport/vberror.h"

#include <gtest/gtest.h>

namespace {

const std::string kForm = "VERSION 4.00\r\n"
                          "Begin VB.Form frmMain \r\n"
                          "   Caption         =   \"Main\"\r\n"
                          "   Begin VB.CommandButton cmdOK \r\n"
                          "      Caption         =   \"OK\"\r\n"
                          "   End\r\n"
                          "End\r\n"
                          "Attribute VB_Name = \"frmMain\"\r\n";

TEST(ControlClipboard, DataThatIsNoControlsLeavesTheFormAsItWas) {
    // A well-formed label block, joined to the cases whose fault lies in the header, so that the
    // blocks themselves give no cause for the error.
    const std::string ok = "   Begin VB.Label lblName \r\n      Caption = \"Name\"\r\n   End\r\n";
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"no header", "BLOCKS\r\n" + ok},
        {"object line with binary bytes",
         "MWCONTROLS 1\r\nOBJECT Object = \"{F9043C88}#1.0#0\"; \"A\0B.OCX\"\r\nBLOCKS\r\n" + ok},
        {"object line that is no Object line", "MWCONTROLS 1\r\nOBJECT Begin\r\nBLOCKS\r\n" + ok},
        {"blob longer than the data", "MWCONTROLS 1\r\nBLOB 400\r\nPICT\r\nBLOCKS\r\n" + ok},
        {"reference to a missing blob",
         "MWCONTROLS 1\r\nBLOCKS\r\n   Begin VB.Image imgLogo \r\n      Picture = \"*\":3\r\n"
         "   End\r\n"},
        {"blocks that are no control", "MWCONTROLS 1\r\nBLOCKS\r\nx = 1\r\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> messages;
        // Each case reads its own form, so a paste that went halfway cannot spill into the next
        // case.
        auto form = ide::ReadFormFile(kForm, "frmMain.frm", messages);
        EXPECT_EQ(testsupport::ErrorOf(
                      [&] { ide::DecodeControlsOnto(*form->design, c.data, "frmMain.frx"); }),
                  380)
            << c.what;
        // Comparing the whole text also catches a control that was added before the error was
        // raised.
        EXPECT_EQ(ide::WriteFormFile(*form), kForm) << c.what;
    }
}

} // namespace
