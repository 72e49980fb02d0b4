#pragma once

#include <cstdint>
#include <string>

namespace core {

// The printing variables of the main module.
struct PrintState {
    std::string gWorkText;      // the text to print, set by the caller; lines end in CR LF
    int16_t gPrintLine = 0;     // lines counted on the current page
    int16_t gPrintPortrait = 0; // -1 when the printer is in portrait orientation
};

PrintState& Printing();

// Prints gWorkText on the printer as a code listing: Courier 10, comment lines in bold, page
// breaks by the line counter. The job is titled after what is printed ("Mendwright - NAME").
// An error throws the document away and shows "Print Error".
void PrintText(const std::string& what = "");
// Counts one printed line and breaks the page when it is full.
void CountPrintedLine();
// Starts a new printer page.
void PrinterNewPage();

} // namespace core
