/*
 * Turns the environment's file events into entries in the shared modMain() state, where later code
 * picks them up. SaveAndCapture, for one, empties gActiveFormFile and gUnwrittenFile and then
 * waits for the first to fill. Handlers with nothing to record are empty and leave their reference
 * arguments, cancel flags included, as they came.
 */
#include "core/filecontrolspy.h"

#include "core/mainstate.h"

namespace core {

bool IsFormBinaryFile(const std::string& fileName) {
    // The last separator decides: in "C:\OLD.FRX\Form1" it is a backslash, so the folder's dot
    // gives no extension.
    size_t dot = fileName.find_last_of(".\\/:");
    if (dot == std::string::npos || fileName[dot] != '.') {
        return false;
    }
    std::string ext = fileName.substr(dot + 1);
    for (char& c : ext) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return ext == "FRX";
}

// A zero Success leaves gActiveFormFile alone, so a failed write cannot end SaveAndCapture's wait.
void FileControlSpy::AfterWriteFile(std::string& FileName, int16_t& Success) {
    if (IsFormBinaryFile(FileName)) {
        return;
    }
    (Success == 0 ? modMain().gUnwrittenFile : modMain().gActiveFormFile) = FileName;
}

void FileControlSpy::AfterAddFile(std::string&) {}
void FileControlSpy::AfterChangeFileName(int16_t&, std::string&, std::string&) {}
void FileControlSpy::AfterClick() {}
void FileControlSpy::AfterCloseFile(std::vector<std::string>&) {}
void FileControlSpy::AfterRemoveFile(std::string& FileName) {
    modMain().gRemovedFile = FileName;
}
void FileControlSpy::BeforeLoadFile(std::vector<std::string>&) {}
void FileControlSpy::DoGetAddFileName(std::vector<std::string>&, bool&) {}

void FileControlSpy::DoGetOpenProjectName(std::string& ProjectName, bool&) {
    modMain().gProjectFile = ProjectName;
}

void FileControlSpy::LogChange(std::string&, std::string&) {}
void FileControlSpy::RequestChangeFileName(int16_t&, std::string&, std::string&, bool&) {}
void FileControlSpy::RequestWriteFile(std::string&, bool&) {}

} // namespace core
