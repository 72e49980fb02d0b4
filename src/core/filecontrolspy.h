#pragma once

#include "ide/extensibility.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// The receiver of the environment's file events: it records the last file written (not a
// form's binary companion, not a failed write), the last file removed from the project and
// the project being opened.
class FileControlSpy : public ide::FileEvents {
public:
    void AfterWriteFile(std::string& FileName, int16_t& Success) override;
    void AfterAddFile(std::string& FileName) override;
    void AfterChangeFileName(int16_t& FileType, std::string& NewName,
                             std::string& OldName) override;
    void AfterClick() override;
    void AfterCloseFile(std::vector<std::string>& FileNames) override;
    void AfterRemoveFile(std::string& FileName) override;
    void BeforeLoadFile(std::vector<std::string>& FileNames) override;
    void DoGetAddFileName(std::vector<std::string>& FileNames, bool& CancelDefault) override;
    void DoGetOpenProjectName(std::string& ProjectName, bool& CancelDefault) override;
    void LogChange(std::string& sFunction, std::string& sFN) override;
    void RequestChangeFileName(int16_t& FileType, std::string& NewName, std::string& OldName,
                               bool& Cancel) override;
    void RequestWriteFile(std::string& FileName, bool& Cancel) override;
};

// True for a form's binary companion: the extension .frx in any letter case.
bool IsFormBinaryFile(const std::string& fileName);

} // namespace core
