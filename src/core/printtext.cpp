/*
 * Prints gWorkText line by line on the current printer and breaks pages by counting lines, not by
 * measuring them. PrintText sets up the document and the counter, then calls CountPrintedLine
 * after each line, which starts a new page through PrinterNewPage. The counter and the orientation
 * live in the shared PrintState.
 */
#include "core/printtext.h"

#include "core/stringlib.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "vbrt/error.h"
#include "vbrt/modulestate.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <exception>

namespace core {

PrintState& Printing() {
    return vbrt::ModuleState<PrintState>();
}

void PrintText(const std::string& what) {
    PrintState& st = Printing();
    platform::printer::Printer& printer = platform::printer::Current();
    try {
        st.gPrintLine = 5;
        st.gPrintPortrait = printer.Orientation() == platform::printer::vbPRORPortrait ? -1 : 0;
        printer.SetDocName(what.empty() ? vbrt::App().Title : vbrt::App().Title + " - " + what);
        printer.SetFontName("Courier");
        printer.SetFontSize(10);
        printer.SetFontBold(false);
        printer.Print(" ");
        printer.Print(" ");
        const std::size_t lines = LineCount(st.gWorkText, 0);
        for (std::size_t i = 1; i <= lines; ++i) {
            const std::string line = GetLine(st.gWorkText, 0, i);
            printer.SetFontBold(vbrt::Trim(line).starts_with('\''));
            printer.Print(line);
            CountPrintedLine();
        }
        printer.EndDoc();
    } catch (const std::exception& e) {
        // What was printed goes away, so the next listing does not run on from it.
        try {
            // KillDoc can fail as well; its error is swallowed so that the first one is still
            // shown.
            printer.KillDoc();
        } catch (const std::exception&) {
        }
        const auto* vb = dynamic_cast<const vbrt::VbError*>(&e);
        platform::dialogs::MsgBox(vb ? vb->description() : std::string(e.what()),
                                  platform::dialogs::vbCritical, "Print Error");
    }
}

void CountPrintedLine() {
    PrintState& st = Printing();
    ++st.gPrintLine;
    if (st.gPrintLine > (st.gPrintPortrait ? 73 : 57)) {
        PrinterNewPage();
        platform::printer::Current().Print(" ");
        platform::printer::Current().Print(" ");
        // Replaces the 3 that PrinterNewPage leaves, so each page has the same room.
        st.gPrintLine = 5;
    }
}

void PrinterNewPage() {
    Printing().gPrintLine = 3;
    platform::printer::Current().NewPage();
}

} // namespace core
