#pragma once

#include "maintenance/changereport.h"
#include "platform/forms/form.h"

#include <cstdint>
#include <string>

namespace platform::forms {
class Label;
class SSCommand;
class SSFrame;
class SSOption;
class TextBox;
template <class T> class FormRef;
} // namespace platform::forms

namespace maintenance {

// A source file that the project file lists.
struct ChangeFileObj {
    std::string ChangedFileName;
};

// The change report dialog: lists the change-marker blocks of the current file or of every
// file of the project, filtered by programmer and dates, in ChgdCode.Txt shown in Notepad.
class frmShowChanges : public platform::forms::Form {
public:
    frmShowChanges();

    // Reports the open source file's blocks into the open report file; true when one passed.
    int16_t GetChangesToFile();
    // Reports every file that the project file lists; true when a block passed in any.
    int16_t ShowAllFiles();

    platform::forms::SSFrame* Frame1;
    platform::forms::SSOption* rbCurrentFile;
    platform::forms::SSOption* rbAllFiles;
    platform::forms::Label* Label1;
    platform::forms::TextBox* txtProgrammer;
    platform::forms::Label* Label2;
    platform::forms::Label* Label3;
    platform::forms::Label* Label4;
    platform::forms::TextBox* txtStartDate;
    platform::forms::TextBox* txtEndDate;
    platform::forms::SSCommand* pbOk;
    platform::forms::SSCommand* pbCancel;
    platform::forms::SSCommand* pbHelp;

protected:
    void Form_Load() override;

private:
    void pbOk_Click();
    void WriteReportLine(const std::string& line);
    void CloseFiles();
    // Removes an incomplete report, so that none is left or shown.
    void DropReport();

    ChangeFilter filter_;
    std::string reportPath_;
    int sourceFile_ = 0;        // the open source file's number, 0 when none
    int reportFile_ = 0;        // the report file's number
    bool reportFailed_ = false; // a step failed: the report is incomplete and goes
};

platform::forms::FormRef<frmShowChanges>& ShowChangesWindow();

// The report file's path: ChgdCode.Txt in the program's folder.
std::string ChangeReportPath();

} // namespace maintenance
