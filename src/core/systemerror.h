#pragma once

#include <exception>
#include <string>

namespace core {

// The text of the one error report.
std::string SystemErrorText(long number, const std::string& description,
                            const std::string& procName);

// Shows the error report (critical icon, "Mendwright: System Error").
void ShowSystemError(long number, const std::string& description, const std::string& procName);
// The same for a caught exception: a VbError gives its number and description, any other
// exception is reported as error 51 with its message.
void ShowSystemError(const std::exception& error, const std::string& procName);

} // namespace core
