/*
 * Formats an error into one fixed text and shows it in a message box. The exception overload only
 * picks the number and description, then calls the other overload, which swallows whatever the box
 * throws.
 */
#include "core/systemerror.h"

#include "platform/dialogs.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

namespace core {

std::string SystemErrorText(long number, const std::string& description,
                            const std::string& procName) {
    // Trim drops the outer blanks of the name, so "  Form_Load " is reported as "Form_Load".
    return "The Following Error \"" + std::to_string(number) + ": " + description + "\"\n\r" +
           "Occured in Function/Sub \"" + vbrt::Trim(procName) + "\"";
}

void ShowSystemError(long number, const std::string& description, const std::string& procName) {
    try {
        platform::dialogs::MsgBox(SystemErrorText(number, description, procName), 16,
                                  "Mendwright: System Error");
    } catch (...) {
        // The report itself must never fail its caller.
    }
}

void ShowSystemError(const std::exception& error, const std::string& procName) {
    if (auto* vb = dynamic_cast<const vbrt::VbError*>(&error)) {
        ShowSystemError(vb->number(), vb->description(), procName);
    } else {
        ShowSystemError(51, error.what(), procName);
    }
}

} // namespace core
