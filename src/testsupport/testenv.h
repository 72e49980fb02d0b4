#pragma once

#include "ide/extensibility.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ide {

// The text with every LF line end made CR LF.
inline std::string CrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// A file-event receiver for tests that lets every event pass; a test overrides the events it
// watches.
class QuietReceiver : public FileEvents {
public:
    void AfterWriteFile(std::string&, std::int16_t&) override {}
    void AfterAddFile(std::string&) override {}
    void AfterChangeFileName(std::int16_t&, std::string&, std::string&) override {}
    void AfterClick() override {}
    void AfterCloseFile(std::vector<std::string>&) override {}
    void AfterRemoveFile(std::string&) override {}
    void BeforeLoadFile(std::vector<std::string>&) override {}
    void DoGetAddFileName(std::vector<std::string>&, bool&) override {}
    void DoGetOpenProjectName(std::string&, bool&) override {}
    void LogChange(std::string&, std::string&) override {}
    void RequestChangeFileName(std::int16_t&, std::string&, std::string&, bool&) override {}
    void RequestWriteFile(std::string&, bool&) override {}
};

// A file-event receiver for tests: records every event as a line ("AfterWriteFile
// C:\P\a.frm -1").
class RecordingReceiver : public QuietReceiver {
public:
    std::vector<std::string> events;
    bool cancelWrites = false;

    void AfterWriteFile(std::string& FileName, std::int16_t& Success) override {
        events.push_back("AfterWriteFile " + FileName + " " + std::to_string(Success));
    }
    void AfterAddFile(std::string& FileName) override {
        events.push_back("AfterAddFile " + FileName);
    }
    void AfterRemoveFile(std::string& FileName) override {
        events.push_back("AfterRemoveFile " + FileName);
    }
    void DoGetOpenProjectName(std::string& ProjectName, bool&) override {
        events.push_back("DoGetOpenProjectName " + ProjectName);
    }
    void RequestWriteFile(std::string&, bool& Cancel) override { Cancel = cancelWrites; }
};

} // namespace ide
