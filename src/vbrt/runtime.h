#pragma once

#include "vbrt/date.h"
#include "vbrt/integer.h"

#include <functional>
#include <string>

namespace vbrt {

// The App object. Path is the program's directory as the file layer sets it.
struct AppObject {
    std::string Path;
    std::string HelpFile;
    std::string Title = "Mendwright";
    std::string EXEName = "Mendwrit";
    Integer Major = 1;
    Integer Minor = 0;
    Integer Revision = 0;
};

// The runtime's state: the App object and the system settings that dates follow. Whoever starts
// the program fills the date settings from the locale (ReadSystemDateSettings); tests set them.
struct RuntimeState {
    AppObject app;
    std::string dateSeparator = "/";
    DateOrder dateOrder = DateOrder::MDY;
    std::function<Date()> clock; // local date and time; empty means the system clock
};

RuntimeState& Runtime();
inline AppObject& App() {
    return Runtime().app;
}

// Sets the date separator and order from the C library's locale (LC_TIME's date format); the
// program calls setlocale first (QApplication does).
void ReadSystemDateSettings();

} // namespace vbrt
