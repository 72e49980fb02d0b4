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
    const std::size_t slash = projectFile.rfind('\\');
    const std::string folder =
        slash == std::string::npos ? std::string() : projectFile.substr(0, slash + 1);
    const std::string text = fs::ReadFileBytes(projectFile);
    for (const std::string_view read : SplitLines(text)) {
        const std::string_view line = TrimBlanks(read);
        if (line.empty()) {
            continue;
        }
        const std::size_t eq = line.find('=');
        ProjectComponent c;
        std::string_view value = line;
        if (eq != std::string_view::npos) {
            c.key = vbrt::UCase(TrimBlanks(line.substr(0, eq)));
            value = TrimBlanks(line.substr(eq + 1));
            static const char* const kKeys[] = {"FORM",        "MODULE",       "CLASS",
                                                "USERCONTROL", "USERDOCUMENT", "PROPERTYPAGE",
                                                "DESIGNER"};
            bool component = false;
            for (const char* key : kKeys) {
                component = component || c.key == key;
            }
            if (!component) {
                continue;
            }
            const std::size_t semi = value.find(';');
            if ((c.key == "MODULE" || c.key == "CLASS") && semi != std::string_view::npos) {
                c.name = std::string(TrimBlanks(value.substr(0, semi)));
                value = TrimBlanks(value.substr(semi + 1));
            }
        }
        if (value.empty()) {
            continue;
        }
        const bool absolute = value.find(':') != std::string_view::npos || value.front() == '\\';
        c.path = (absolute ? std::string() : folder) + std::string(value);
        out.push_back(std::move(c));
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
        if (eq == std::string_view::npos || vbrt::UCase(TrimBlanks(line.substr(0, eq))) != "NAME") {
            continue;
        }
        std::string_view value = TrimBlanks(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        return std::string(value);
    }
    return {};
}

} // namespace core
