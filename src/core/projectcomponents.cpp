/*
 * Reads a project file in whole on each call and picks out its lines: ProjectComponents the ones
 * that name a component file, ProjectName the first one with the key Name. Nothing is cached here,
 * so a change on disk shows at the next call.
 */
#include "core/projectcomponents.h"

#include "core/basicline.h"
#include "core/stringlib.h"
#include "platform/fs.h"
#include "vbrt/strings.h"

namespace core {

namespace fs = platform::fs;

std::vector<ProjectComponent> ProjectComponents(const std::string& projectFile) {
    std::vector<ProjectComponent> out;
    if (projectFile.empty() || !fs::FileExists(projectFile)) {
        return out;
    }
    const std::string folder = ProjectFolder(projectFile);
    const std::string text = fs::ReadFileBytes(projectFile);
    for (const std::string_view read : SplitLines(text)) {
        const ProjectLine line = ReadProjectLine(read);
        // Object and Reference lines are left out even when they name a file.
        if (line.entry == ProjectEntry::None || line.entry == ProjectEntry::Object ||
            line.entry == ProjectEntry::Reference || line.file.empty()) {
            continue;
        }
        out.push_back({line.entry, line.name, ResolveProjectPath(folder, line.file)});
    }
    return out;
}

std::string ProjectName(const std::string& projectFile) {
    if (projectFile.empty() || !fs::FileExists(projectFile)) {
        return {};
    }
    const std::string text = fs::ReadFileBytes(projectFile);
    for (const std::string_view read : SplitLines(text)) {
        const std::string_view line = TrimBlanks(read);
        const std::size_t eq = line.find('=');
        // The key matches in any letter case and with blanks around it.
        if (eq == std::string_view::npos || vbrt::UCase(TrimBlanks(line.substr(0, eq))) != "NAME") {
            continue;
        }
        std::string_view value = TrimBlanks(line.substr(eq + 1));
        // At least two characters, so that a lone quote is not taken for both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // A copy, since value points into text, which ends with this call.
        return std::string(value);
    }
    return {};
}

} // namespace core
