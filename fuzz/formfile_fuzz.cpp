// Form files with the .frx references of their binary values. A form read as complete is
// written, read back complete, and written as the same bytes; its controls copied to the
// control clipboard decode onto another form.
#include "fuzzsupport.h"
#include "ide/component.h"
#include "ide/controlclipboard.h"
#include "ide/files/formfile.h"
#include "ide/formdesign.h"
#include "vbrt/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The form file, then after a NUL the bytes of its .frx.
    const std::vector<std::string> parts =
        fuzz::Parts({reinterpret_cast<const char*>(data), size}, 2);
    std::vector<std::string> messages;
    std::unique_ptr<ide::Component> form =
        ide::ReadFormFile(parts[0], "C:\\P\\Form1.frm", messages);
    fuzz::Check(form != nullptr && form->design != nullptr, "no form read");
    if (!form->incomplete) {
        const std::string written = ide::WriteFormFile(*form);
        std::vector<std::string> again;
        std::unique_ptr<ide::Component> back =
            ide::ReadFormFile(written, "C:\\P\\Form1.frm", again);
        if (back->incomplete)
            again.push_back(written);
        fuzz::Check(!back->incomplete, "written form does not read back complete", again);
        fuzz::Check(ide::WriteFormFile(*back) == written, "form written twice differs");
    }
    form->design->frx = parts[1];
    std::vector<ide::DesignControl*> all = form->design->AllControls();
    const std::string clip = ide::EncodeControls(*form->design, all);
    std::vector<std::string> blank;
    std::unique_ptr<ide::Component> target = ide::ReadFormFile(
        "VERSION 4.00\r\nBegin VB.Form Form2\r\n   Caption = \"Form2\"\r\nEnd\r\n", "Form2.frm",
        blank);
    try {
        ide::DecodeControlsOnto(*target->design, clip, "Form2.frx");
    } catch (const vbrt::VbError& e) {
        fuzz::Check(!all.empty() || e.number() == 380, "encoded controls do not decode");
    }
    try {
        ide::ReadControlBlocks(parts[0], true);
    } catch (const vbrt::VbError& e) {
        fuzz::Check(e.number() == 380, "control blocks: unexpected error");
    }
    return 0;
}
