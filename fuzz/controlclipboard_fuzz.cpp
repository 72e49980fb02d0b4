// The control clipboard's data pasted onto a form that has controls and a .frx of its own.
#include "fuzzsupport.h"
#include "ide/component.h"
#include "ide/controlclipboard.h"
#include "ide/files/formfile.h"
#include "ide/formdesign.h"
#include "vbrt/error.h"

namespace {
// The form offers pasted data something to collide with: a control array element, a label nested
// in a frame, and an icon that refers to the form's .frx.
const char kForm[] = "VERSION 4.00\r\n"
                     "Begin VB.Form frmMain\r\n"
                     "   Caption         =   \"Main\"\r\n"
                     "   Icon            =   \"frmMain.frx\":0000\r\n"
                     "   Begin VB.CommandButton cmdOK\r\n"
                     "      Caption         =   \"OK\"\r\n"
                     "      Index           =   0\r\n"
                     "   End\r\n"
                     "   Begin VB.Frame fraBox\r\n"
                     "      Begin VB.Label lblName\r\n"
                     "         Caption         =   \"Name\"\r\n"
                     "      End\r\n"
                     "   End\r\n"
                     "End\r\n"
                     "Attribute VB_Name = \"frmMain\"\r\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    std::vector<std::string> messages;
    std::unique_ptr<ide::Component> form = ide::ReadFormFile(kForm, "frmMain.frm", messages);
    // The length is given because the data has zero bytes, at which a plain literal would end: 4
    // bytes and 16 letters make 20.
    form->design->frx = std::string("\x10\0\0\0ICONDATAICONDATA", 20);
    // Counted before the paste so that a refused one can be shown to have added or removed no
    // controls.
    const std::size_t before = form->design->AllControls().size();
    std::vector<ide::DesignControl*> pasted;
    try {
        pasted = ide::DecodeControlsOnto(*form->design, bytes, "frmMain.frx");
    } catch (const vbrt::VbError& e) {
        // Malformed data may be refused with error 380 only. Another VbError number fails the
        // check, and an exception of a different type is not caught and ends the run.
        fuzz::Check(e.number() == 380, "paste: unexpected error");
        fuzz::Check(form->design->AllControls().size() == before, "failed paste changed the form");
        return 0;
    }
    // The pasted controls copy again, and the form still writes and reads back.
    ide::EncodeControls(*form->design, pasted);
    std::vector<std::string> again;
    // The design, now with the pasted controls, must survive a round trip through the form file's
    // text. The messages from the second reading go to the check, so a failure can show them.
    std::unique_ptr<ide::Component> back =
        ide::ReadFormFile(ide::WriteFormFile(*form), "f.frm", again);
    fuzz::Check(!back->incomplete, "form with pasted controls does not read back", again);
    return 0;
}
