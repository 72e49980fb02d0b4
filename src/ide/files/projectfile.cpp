#include "ide/files/projectfile.h"

#include "ide/files/codefile.h"
#include "ide/textutil.h"

namespace ide {

namespace {

std::string ListedFile(const std::string& line, bool mak) {
    std::string_view t = TrimBlanks(line);
    size_t eq = t.find('=');
    if (mak) {
        std::string s(t);
        if (eq == std::string::npos &&
            (EndsWithNoCase(s, ".frm") || EndsWithNoCase(s, ".bas") || EndsWithNoCase(s, ".cls")))
            return s;
        return "";
    }
    if (eq == std::string::npos)
        return "";
    std::string key(TrimBlanks(t.substr(0, eq)));
    std::string value(TrimBlanks(t.substr(eq + 1)));
    if (EqualsNoCase(key, "Form"))
        return value;
    if (EqualsNoCase(key, "Module") || EqualsNoCase(key, "Class")) {
        size_t semi = value.find(';');
        return semi == std::string::npos ? value : std::string(TrimBlanks(value.substr(semi + 1)));
    }
    return "";
}

} // namespace

void ReadProjectFile(const std::string& bytes, bool mak, ProjectData& project) {
    project.mak = mak;
    project.lines.clear();
    for (const std::string& line : SplitLines(bytes, project.finalNewline))
        project.lines.push_back({line, ListedFile(line, mak)});
}

std::string ComponentLine(const Component& component, const std::string& file, bool mak) {
    if (mak)
        return file;
    switch (component.kind) {
    case ComponentKind::Form:
        return "Form=" + file;
    case ComponentKind::Module:
        return "Module=" + component.name + "; " + file;
    case ComponentKind::Class:
        return "Class=" + component.name + "; " + file;
    }
    return file;
}

std::string WriteProjectFile(const ProjectData& project) {
    std::string folder = FolderOf(project.path);
    auto relative = [&](const std::string& path) {
        if (!folder.empty() && StartsWithNoCase(path, folder))
            return path.substr(folder.size());
        return path;
    };
    std::vector<const Component*> listed;
    std::vector<std::string> out;
    size_t lastComponentLine = std::string::npos;
    for (const ProjectData::Line& line : project.lines) {
        if (line.componentFile.empty()) {
            out.push_back(line.raw);
            continue;
        }
        std::string path = ResolveAgainst(folder, line.componentFile);
        const Component* found = nullptr;
        for (const auto& c : project.components)
            if (EqualsNoCase(c->path, path))
                found = c.get();
        if (!found)
            continue;
        listed.push_back(found);
        std::string regenerated = ComponentLine(*found, line.componentFile, project.mak);
        bool sameName = found->kind == ComponentKind::Form || project.mak ||
                        line.raw.find(found->name + ";") != std::string::npos;
        out.push_back(sameName ? line.raw : regenerated);
        lastComponentLine = out.size() - 1;
    }
    std::vector<std::string> added;
    for (const auto& c : project.components) {
        bool present = false;
        for (const Component* l : listed)
            present = present || l == c.get();
        if (!present && !c->path.empty())
            added.push_back(ComponentLine(*c, relative(c->path), project.mak));
    }
    size_t at = lastComponentLine == std::string::npos ? 0 : lastComponentLine + 1;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    return JoinLines(out, project.finalNewline || out.empty());
}

} // namespace ide
