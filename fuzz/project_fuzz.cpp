// Project files (.vbp and both .MAK forms) as the environment and the code finder read them.
// A project read and written reads back to the same bytes, and keeps its other lines.
#include "editor/codesearch.h"
#include "fuzzsupport.h"
#include "ide/files/projectfile.h"
#include "ide/projectdata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Bytes(data, size);
    for (bool mak : {false, true}) {
        ide::ProjectData project;
        ide::ReadProjectFile(bytes, mak, project);
        const std::string written = ide::WriteProjectFile(project);
        ide::ProjectData again;
        ide::ReadProjectFile(written, project.mak, again); // the form the first read found
        const std::string twice = ide::WriteProjectFile(again);
        fuzz::Check(twice == written, "project written twice differs", {written, twice});
        // With no component read, only component lines go.
        auto others = [](const ide::ProjectData& p) {
            std::vector<std::string> raw;
            for (const ide::ProjectData::Line& line : p.lines) {
                if (line.componentFile.empty()) {
                    raw.push_back(line.raw);
                }
            }
            // An empty last line without its line end is no line once written.
            while (!raw.empty() && raw.back().empty()) {
                raw.pop_back();
            }
            return raw;
        };
        fuzz::Check(others(again) == others(project), "project lines lost");
        project.Name();
    }
    for (const std::string& name : editor::ProjectSourceFiles(bytes)) {
        fuzz::Check(bytes.find(name) != std::string::npos, "finder file name not in project");
    }
    return 0;
}
