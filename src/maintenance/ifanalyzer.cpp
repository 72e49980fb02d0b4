/*
 * Shows the nesting analysis of a piece of code in a resizable window that can also print it.
 * Loading the form fetches the code and analyzes it once; the result stays in analysis_, which
 * feeds the text box and later the printout. Printing hands the text over through the shared print
 * state, not as an argument. IFAnalyzerWindow gives callers one common reference to the form.
 */
#include "maintenance/ifanalyzer.h"

#include "commands/roundtrip.h"
#include "core/printtext.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "maintenance/structureanalyzer.h"
#include "platform/forms/formref.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"

namespace maintenance {

namespace forms = platform::forms;

frmIFAnalyzer::frmIFAnalyzer() : Form("frmIFAnalyzer") {
    SetCaption("Mendwright Control Structure Analyzer");
    Move(0, 0, 6705, 3960);

    txtIfAnalyzer = new forms::TextBox(ClientArea(), "txtIfAnalyzer", -1, true);
    txtIfAnalyzer->Move(0, 0, 6605, 3060);
    txtIfAnalyzer->SetScrollBars(3);
    txtIfAnalyzer->SetFontName("System");
    txtIfAnalyzer->SetFontSize(9.75);
    txtIfAnalyzer->SetFontBold(true);

    pbPrint = new forms::SSCommand(ClientArea(), "pbPrint");
    pbPrint->Move(4200, 3135, 1095, 375);
    pbPrint->SetCaption("Print");
    pbPrint->onClick = [this] { pbPrint_Click(); };
    pbClose = new forms::SSCommand(ClientArea(), "pbClose");
    pbClose->Move(5400, 3135, 1095, 375);
    pbClose->SetCaption("Close");
    pbClose->onClick = [this] { Unload(); };
}

std::string frmIFAnalyzer::PadR(const std::string& sStr, int16_t iCnt) const {
    return maintenance::PadR(sStr, iCnt);
}

void frmIFAnalyzer::Form_Load() {
    try {
        core::CenterForm(*this);
        commands::CopyOptions options;
        options.selectAll = commands::kSelectAllGroupedEnd;
        // When nothing could be copied the analysis runs on an empty string, so AnalyzeStructure
        // has to accept one.
        const std::string code = commands::CopySelection(options).value_or("");
        analysis_ = AnalyzeStructure(code);
        txtIfAnalyzer->SetText(analysis_);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "Form_Load");
    }
}

void frmIFAnalyzer::Form_Resize() {
    const double boxHeight = Height() - 900;
    const double boxWidth = Width() - 100;
    const double closeTop = Height() - (pbClose->Height() + 450);
    const double closeLeft = Width() - (pbClose->Width() + 200);
    const double printLeft = closeLeft - (pbPrint->Width() + 100);
    // At the starting size of 6705 by 3960 the box comes to 6605 by 3060, closeTop to 3135,
    // closeLeft to 5410 and printLeft to 4215. A width under 2490 would push Print past the left
    // edge. The test stands before the first setter, so a refused size moves nothing.
    if (boxHeight <= 0 || boxWidth <= 0 || closeTop < 0 || printLeft < 0) {
        return; // too small: leave the layout as it is
    }
    txtIfAnalyzer->SetHeight(boxHeight);
    txtIfAnalyzer->SetWidth(boxWidth);
    pbClose->SetTop(closeTop);
    pbClose->SetLeft(closeLeft);
    pbPrint->SetTop(closeTop);
    pbPrint->SetLeft(printLeft);
}

void frmIFAnalyzer::pbPrint_Click() {
    core::PrintState& p = core::Printing();
    try {
        // Prints the result kept at load, whatever the text box now holds. gWorkText is shared, so
        // the normal and the failing path both empty it.
        p.gWorkText = analysis_;
        core::PrintText("Control Structure Analyzer");
        p.gWorkText.clear();
    } catch (const std::exception& e) {
        p.gWorkText.clear();
        core::ShowSystemError(e, "pbPrint_Click");
    }
}

forms::FormRef<frmIFAnalyzer>& IFAnalyzerWindow() {
    static forms::FormRef<frmIFAnalyzer> window;
    return window;
}

} // namespace maintenance
