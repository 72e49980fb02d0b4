/*
 * Asks for a scope, a programmer and a date range, writes the matching changes to a text file and
 * opens it. pbOk_Click drives the run: it builds filter_, opens the report and passes either the
 * active file or, through ShowAllFiles, the project's modules to GetChangesToFile, which scans
 * whatever sourceFile_ has open. The methods share the two file numbers, which go back to 0 on
 * closing. File errors caught in the lower methods set reportFailed_, and pbOk_Click then deletes
 * the report instead of showing it.
 */
#include "maintenance/showchanges.h"

#include "core/handshake.h"
#include "core/hotbuttons.h"
#include "core/mainstate.h"
#include "core/pleasewait.h"
#include "core/projectline.h"
#include "core/settings.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "platform/dialogs.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/textbox.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/launch.h"
#include "vbrt/date.h"
#include "vbrt/error.h"
#include "vbrt/format.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <deque>

namespace maintenance {

namespace fs = platform::fs;
namespace forms = platform::forms;
using platform::dialogs::MsgBox;

namespace {

// Colours are laid out as 0x00BBGGRR, so the FF in the third byte is blue and not red.
constexpr long kBlue = 0x00FF0000;

// Gives a box the behaviour the three inputs share: entering it selects its text, so typing
// replaces the old value, and Enter moves on like Tab.
void WireTextBox(forms::TextBox* box) {
    box->onGotFocus = [box] {
        box->SetSelStart(0);
        box->SetSelLength(vbrt::Trim(box->Text()).size());
    };
    box->onKeyDown = [](int& keyCode, int) {
        if (keyCode == 13) {
            platform::keys::SendKeys("{TAB}", true);
        }
    };
    box->onKeyPress = [](int& keyAscii) {
        if (keyAscii == 13) {
            // KeyDown has already sent the Tab for this key; a zero cancels the character so that
            // the box does not handle Enter as well.
            keyAscii = 0;
        }
    };
}

// For clean-up paths, where a second error would hide the first. The number is set to 0 even if
// closing fails, so calling this again does nothing.
void CloseQuietly(int& number) {
    if (number != 0) {
        try {
            fs::Close(number);
        } catch (const std::exception&) {
        }
        number = 0;
    }
}

} // namespace

frmShowChanges::frmShowChanges() : Form("frmShowChanges") {
    SetCaption("Show Changes");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 2595, 2775);

    Frame1 = new forms::SSFrame(ClientArea(), "Frame1");
    Frame1->Move(120, 60, 2295, 735);
    Frame1->SetCaption("Which Changes");
    rbCurrentFile = new forms::SSOption(Frame1->ChildArea(), "rbCurrentFile");
    rbCurrentFile->Move(120, 210, 2055, 225);
    rbCurrentFile->SetCaption("Current File");
    rbAllFiles = new forms::SSOption(Frame1->ChildArea(), "rbAllFiles");
    rbAllFiles->Move(120, 450, 2055, 225);
    rbAllFiles->SetCaption("All Files");

    auto label = [this](const char* name, const char* caption, double left, double top,
                        double width) {
        auto* l = new forms::Label(ClientArea(), name);
        l->Move(left, top, width, 195);
        l->SetCaption(caption);
        l->SetForeColor(kBlue);
        return l;
    };
    Label1 = label("Label1", "Programmer - Blank = All", 120, 855, 2295);
    txtProgrammer = new forms::TextBox(ClientArea(), "txtProgrammer");
    txtProgrammer->Move(120, 1065, 2295, 285);
    Label2 = label("Label2", "Date Range - Blank = All", 120, 1410, 2295);
    Label3 = label("Label3", "Start", 120, 1620, 1095);
    Label4 = label("Label4", "End", 1320, 1620, 1095);
    txtStartDate = new forms::TextBox(ClientArea(), "txtStartDate");
    txtStartDate->Move(120, 1830, 1095, 285);
    txtEndDate = new forms::TextBox(ClientArea(), "txtEndDate");
    txtEndDate->Move(1320, 1830, 1095, 285);
    for (forms::TextBox* box : {txtProgrammer, txtStartDate, txtEndDate}) {
        WireTextBox(box);
    }

    auto button = [this](const char* name, const char* caption, double left) {
        auto* b = new forms::SSCommand(ClientArea(), name);
        b->Move(left, 2220, 735, 315);
        b->SetCaption(caption);
        return b;
    };
    pbOk = button("pbOk", "Ok", 120);
    pbCancel = button("pbCancel", "Cancel", 900);
    pbHelp = button("pbHelp", "Help", 1680);
    pbOk->onClick = [this] { pbOk_Click(); };
    pbCancel->onClick = [this] { Unload(); };
}

void frmShowChanges::Form_Load() {
    core::CenterForm(*this);
    rbCurrentFile->SetValue(true);
    txtProgrammer->SetText(vbrt::Trim(core::Settings().gUserName));
    // Both dates start as today, so an unchanged dialog reports today's changes by the current
    // user; clearing a box widens the search.
    const std::string today = vbrt::Format(vbrt::Variant(vbrt::Now()), "mm/dd/yyyy");
    txtStartDate->SetText(today);
    txtEndDate->SetText(today);
}

void frmShowChanges::WriteReportLine(const std::string& line) {
    try {
        fs::Print(reportFile_, line);
    } catch (const std::exception&) {
        // Records the failure before passing it on, because GetChangesToFile catches the exception
        // and its caller sees just a 0.
        reportFailed_ = true;
        throw;
    }
}

void frmShowChanges::CloseFiles() {
    CloseQuietly(sourceFile_);
    CloseQuietly(reportFile_);
}

void frmShowChanges::DropReport() {
    CloseQuietly(reportFile_);
    try {
        fs::Kill(reportPath_);
    } catch (const std::exception&) {
    }
}

// Needs filter_ set and sourceFile_ open, and leaves the closing to the caller. Returns -1 if the
// scan found a change, otherwise 0, also after an error. The scan is new for each call, so a block
// left open in one file does not run into the next.
int16_t frmShowChanges::GetChangesToFile() {
    ChangeScan scan(filter_);
    try {
        std::vector<std::string> out;
        while (!fs::Eof(sourceFile_)) {
            // Emptied for each source line so that lines already written do not go into the report
            // again.
            out.clear();
            scan.Line(fs::LineInput(sourceFile_), out);
            for (const std::string& line : out) {
                WriteReportLine(line);
            }
        }
        return scan.Found() ? -1 : 0;
    } catch (const std::exception& e) {
        reportFailed_ = true;
        core::ShowSystemError(e, "GetChangesToFile");
        return 0;
    }
}

int16_t frmShowChanges::ShowAllFiles() {
    core::MainState& m = core::modMain();
    bool any = false;
    try {
        if (vbrt::Trim(m.gProjectFile).empty()) {
            std::string chosen;
            try {
                forms::CommonDialog& dialog = core::HotButtonsCommonDialog();
                dialog.DialogTitle = "Select Current Project Name";
                dialog.FileName = "";
                dialog.Filter = "Project (*.MAK;*.VBP)|*.mak;*.vbp";
                dialog.ShowOpen();
                // Assigned after ShowOpen has returned, so a dialog that throws leaves chosen
                // empty and counts as no choice.
                chosen = dialog.FileName;
            } catch (const std::exception&) {
            }
            if (chosen.empty()) {
                MsgBox("Can't Determine Project Filename!", 48, "No Action");
                return 0;
            }
            // Kept in the shared state, so a later run finds the name and does not ask again.
            m.gProjectFile = chosen;
        }

        std::deque<ChangeFileObj> files;
        const int project = fs::FreeFile();
        try {
            fs::Open(m.gProjectFile, fs::Mode::Input, project);
        } catch (const vbrt::VbError& e) {
            reportFailed_ = true;
            MsgBox("Can't open Project File!\n" + e.description(), 48, "No Action");
            return 0;
        }
        // The number becomes shared once the file is open; a failed Open leaves nothing to close.
        sourceFile_ = project;
        const std::string folder = core::ProjectFolder(m.gProjectFile);
        // The whole list is read before a module is opened, because sourceFile_ serves for the
        // project file and then for the modules in turn.
        while (!fs::Eof(sourceFile_)) {
            const std::string path = core::CodeComponentPath(fs::LineInput(sourceFile_), folder);
            if (!path.empty()) {
                files.push_back(ChangeFileObj{path});
            }
        }
        CloseQuietly(sourceFile_);
        if (files.empty()) {
            MsgBox("Found no modules in Project File!", 16, "No Action");
            return 0;
        }

        while (!files.empty()) {
            const std::string path = files.front().ChangedFileName;
            sourceFile_ = fs::FreeFile();
            fs::Open(path, fs::Mode::Input, sourceFile_);
            for (const std::string& line : ModuleHeading(path)) {
                WriteReportLine(line);
            }
            if (GetChangesToFile()) {
                // One file with changes is enough for the result. Files without any still get
                // their heading and a line saying so.
                any = true;
            } else {
                WriteReportLine(kNoChangesLine);
                WriteReportLine(" ");
            }
            files.pop_front();
            CloseQuietly(sourceFile_);
        }
        return any ? -1 : 0;
    } catch (const std::exception& e) {
        reportFailed_ = true;
        CloseQuietly(sourceFile_);
        core::ShowSystemError(e, "ShowAllFiles");
        return any ? -1 : 0;
    }
}

void frmShowChanges::pbOk_Click() {
    try {
        filter_ = MakeChangeFilter(txtProgrammer->Text(), txtStartDate->Text(), txtEndDate->Text());
        reportPath_ = ChangeReportPath();
        reportFailed_ = false;
        try {
            fs::Kill(reportPath_);
        } catch (const vbrt::VbError& e) {
            // A report that does not exist yet is fine. Another error, such as a file held open
            // elsewhere, goes to the outer handler, as the old report could otherwise be taken for
            // the new one.
            if (e.number() != fs::kFileNotFound) {
                throw;
            }
        }
        const int number = fs::FreeFile();
        fs::Open(reportPath_, fs::Mode::Output, number);
        reportFile_ = number;

        int16_t found = 0;
        if (rbCurrentFile->Value()) {
            core::GetActiveFormName();
            // GetActiveFormName reports through the shared state, so the path must be read after
            // the call. With an empty path the dialog stays open for another try.
            const std::string path = core::modMain().gActiveFormFile;
            if (path.empty()) {
                CloseFiles(); // the handshake has said why
                return;
            }
            const int number = fs::FreeFile();
            fs::Open(path, fs::Mode::Input, number);
            sourceFile_ = number;
            for (const std::string& line : ModuleHeading(path)) {
                WriteReportLine(line);
            }
            found = GetChangesToFile();
            CloseQuietly(sourceFile_);
        } else {
            found = ShowAllFiles();
        }
        CloseQuietly(sourceFile_);
        const int report = reportFile_;
        // Cleared before closing: if Close throws, CloseFiles in the handler below sees 0 and does
        // not close the same number twice.
        reportFile_ = 0;
        fs::Close(report); // a report that did not reach the disk is not shown
        if (reportFailed_) {
            DropReport();
            found = 0;
        }
        Unload();

        if (found) {
            platform::launch::ShowTextFile(reportPath_);
        } else {
            core::frmPleaseWait& notice = core::PleaseWait();
            notice.Label1->SetCaption("No changes were found!");
            notice.Show();
        }
    } catch (const std::exception& e) {
        CloseFiles();
        DropReport();
        core::ShowSystemError(e, "pbOk_Click");
    }
}

// The reference is created on the first call and shared by later callers.
forms::FormRef<frmShowChanges>& ShowChangesWindow() {
    static forms::FormRef<frmShowChanges> window;
    return window;
}

// The name is fixed and lies in the program's folder, so each run replaces the report of the one
// before.
std::string ChangeReportPath() {
    return vbrt::App().Path + "\\ChgdCode.Txt";
}

} // namespace maintenance
