#include "core/projectline.h"

#include "vbrt/strings.h"

#include <array>
#include <vector>

namespace core {

namespace {

bool IsWhite(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsWhite(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool EndsWithNoCase(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && vbrt::EqualText(s.substr(s.size() - end.size()), end);
}

bool StartsWithNoCase(std::string_view s, std::string_view start) {
    return s.size() >= start.size() && vbrt::EqualText(s.substr(0, start.size()), start);
}

// A path as written, without the quotes that a hand-edited line may put around it.
std::string Unquoted(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        s = Trim(s.substr(1, s.size() - 2));
    }
    return std::string(s);
}

// "Name; file" gives both; a value without ";" is the file alone.
void NameAndFile(std::string_view value, ProjectLine& out) {
    const size_t semi = value.find(';');
    if (semi == std::string_view::npos) {
        out.file = Unquoted(value);
        return;
    }
    out.name = std::string(Trim(value.substr(0, semi)));
    out.file = Unquoted(value.substr(semi + 1));
}

// "*\G{guid}#version#locale#path#description" or "*\Apath" (another project).
void ReferenceFile(std::string_view value, ProjectLine& out) {
    if (StartsWithNoCase(value, "*\\A")) {
        out.file = Unquoted(value.substr(3));
        return;
    }
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t hash = value.find('#'); hash != std::string_view::npos;
         hash = value.find('#', start)) {
        fields.push_back(value.substr(start, hash - start));
        start = hash + 1;
    }
    fields.push_back(value.substr(start));
    if (fields.size() > 3) {
        out.file = Unquoted(fields[3]);
    }
    if (fields.size() > 4) {
        out.name = std::string(Trim(fields[4]));
    }
}

ProjectLine BarePath(std::string_view path) {
    struct Kind {
        std::string_view extension;
        ProjectEntry entry;
    };
    static constexpr std::array<Kind, 5> kKinds = {{
        {".frm", ProjectEntry::Form},
        {".bas", ProjectEntry::Module},
        {".cls", ProjectEntry::Class},
        {".vbx", ProjectEntry::Object},
        {".ocx", ProjectEntry::Object},
    }};
    ProjectLine out;
    const std::string file = Unquoted(path);
    for (const Kind& k : kKinds) {
        if (EndsWithNoCase(file, k.extension)) {
            out.entry = k.entry;
            out.file = file;
        }
    }
    return out;
}

} // namespace

ProjectLine ReadProjectLine(std::string_view line) {
    const std::string_view t = Trim(line);
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) {
        return BarePath(t);
    }
    struct Key {
        std::string_view key;
        ProjectEntry entry;
    };
    static constexpr std::array<Key, 9> kKeys = {{
        {"Form", ProjectEntry::Form},
        {"Module", ProjectEntry::Module},
        {"Class", ProjectEntry::Class},
        {"UserControl", ProjectEntry::UserControl},
        {"PropertyPage", ProjectEntry::PropertyPage},
        {"UserDocument", ProjectEntry::UserDocument},
        {"Designer", ProjectEntry::Designer},
        {"Object", ProjectEntry::Object},
        {"Reference", ProjectEntry::Reference},
    }};
    const std::string_view key = Trim(t.substr(0, eq));
    const std::string_view value = Trim(t.substr(eq + 1));
    ProjectLine out;
    for (const Key& k : kKeys) {
        if (vbrt::EqualText(key, k.key)) {
            out.entry = k.entry;
        }
    }
    switch (out.entry) {
    case ProjectEntry::None:
        break;
    case ProjectEntry::Form:
        // The environment writes a form's path alone, whatever it holds.
        out.file = Unquoted(value);
        break;
    case ProjectEntry::Reference:
        ReferenceFile(value, out);
        break;
    case ProjectEntry::Object:
        if (StartsWithNoCase(value, "*\\A")) {
            out.file = Unquoted(value.substr(3));
        } else {
            NameAndFile(value, out);
        }
        break;
    default:
        NameAndFile(value, out);
        break;
    }
    return out;
}

bool IsCodeComponent(ProjectEntry entry) {
    return entry == ProjectEntry::Form || entry == ProjectEntry::Module ||
           entry == ProjectEntry::Class;
}

std::string ProjectFolder(const std::string& projectFile) {
    const size_t slash = projectFile.rfind('\\');
    return slash == std::string::npos ? std::string() : projectFile.substr(0, slash + 1);
}

std::string ResolveProjectPath(const std::string& projectFolder, const std::string& file) {
    std::string f = file;
    for (char& ch : f) {
        if (ch == '/') {
            ch = '\\';
        }
    }
    if (f.empty()) {
        return f;
    }
    const bool drive = f.size() >= 2 && f[1] == ':';
    if (!drive && f[0] == '\\' && !f.starts_with("\\\\")) {
        // From the root of the project's drive.
        const bool folderDrive = projectFolder.size() >= 2 && projectFolder[1] == ':';
        f = (folderDrive ? projectFolder.substr(0, 2) : std::string()) + f;
    } else if (!drive && f[0] != '\\') {
        f = projectFolder + f;
    }

    // The root that ".." can't climb above: "C:\", "C:", "\\server\share\", "\" or none.
    size_t rootEnd = 0;
    if (f.size() >= 2 && f[1] == ':') {
        rootEnd = f.size() > 2 && f[2] == '\\' ? 3 : 2;
    } else if (f.starts_with("\\\\")) {
        const size_t server = f.find('\\', 2);
        const size_t share = server == std::string::npos ? server : f.find('\\', server + 1);
        rootEnd = share == std::string::npos ? f.size() : share + 1;
    } else if (f.starts_with("\\")) {
        rootEnd = 1;
    }
    std::vector<std::string_view> steps;
    const std::string_view rest = std::string_view(f).substr(rootEnd);
    size_t start = 0;
    while (start <= rest.size()) {
        size_t slash = rest.find('\\', start);
        if (slash == std::string_view::npos) {
            slash = rest.size();
        }
        const std::string_view step = rest.substr(start, slash - start);
        if (step == "..") {
            if (!steps.empty() && steps.back() != "..") {
                steps.pop_back();
            } else if (rootEnd == 0) {
                steps.push_back(step); // a relative path that starts above its folder
            }
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = slash + 1;
    }
    std::string out = f.substr(0, rootEnd);
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) {
            out += '\\';
        }
        out += steps[i];
    }
    return out;
}

std::string CodeComponentPath(std::string_view line, const std::string& projectFolder) {
    const ProjectLine read = ReadProjectLine(line);
    if (!IsCodeComponent(read.entry)) {
        return {};
    }
    return ResolveProjectPath(projectFolder, read.file);
}

} // namespace core
