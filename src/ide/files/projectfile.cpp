/*
 * Reads a project file into raw lines paired with the component file each one lists, and writes it
 * back changing only what differs. A line whose componentFile is empty is carried through
 * untouched. Components are matched to lines by full path, ignoring case, not by name. Since a
 * listed file with no open component stays listed, removing or renaming a component needs
 * DropComponentLines or MoveComponentLines before WriteProjectFile, or the old line remains.
 */
#include "ide/files/projectfile.h"

#include "ide/files/codefile.h"
#include "ide/textutil.h"

namespace ide {

namespace {

// "Key=value" of a line; false when the line has no "=".
bool KeyValue(const std::string& line, std::string& key, std::string& value) {
    std::string_view t = TrimBlanks(line);
    // Only the first "=" splits, so a value may contain more of them: Title="a=b" gives the value
    // "a=b" with its quotes.
    size_t eq = t.find('=');
    if (eq == std::string::npos)
        return false;
    key = std::string(TrimBlanks(t.substr(0, eq)));
    value = std::string(TrimBlanks(t.substr(eq + 1)));
    return true;
}

// The file of "Name; file" or of a bare "file".
std::string FileOfValue(const std::string& value) {
    // "modMain; Main.bas" gives "Main.bas"; a value without a semicolon is returned whole.
    size_t semi = value.find(';');
    return semi == std::string::npos ? value : std::string(TrimBlanks(value.substr(semi + 1)));
}

// An empty result means the line lists no component that is opened here. In a bare list only the
// three known extensions count, so library lines give an empty result too.
std::string ListedFile(const std::string& line, bool bareNames) {
    std::string key, value;
    if (bareNames) {
        std::string s(TrimBlanks(line));
        if (s.find('=') == std::string::npos &&
            (EndsWithNoCase(s, ".frm") || EndsWithNoCase(s, ".bas") || EndsWithNoCase(s, ".cls")))
            return s;
        return "";
    }
    if (!KeyValue(line, key, value))
        return "";
    if (EqualsNoCase(key, "Form"))
        return value;
    if (EqualsNoCase(key, "Module") || EqualsNoCase(key, "Class"))
        return FileOfValue(value);
    return "";
}

// One matching line is enough to treat the whole file as key=value.
bool ListsComponentsByKey(const std::vector<std::string>& lines) {
    std::string key, value;
    for (const std::string& line : lines)
        if (KeyValue(line, key, value) &&
            (EqualsNoCase(key, "Form") || EqualsNoCase(key, "Module") ||
             EqualsNoCase(key, "Class")))
            return true;
    return false;
}

} // namespace

// Replaces the lines, the line end flag and the mak flag; path and components are left alone. The
// flag must be settled before the loop, because ListedFile reads each line by it.
void ReadProjectFile(const std::string& bytes, bool mak, ProjectData& project) {
    project.lines.clear();
    std::vector<std::string> lines = SplitLines(bytes, project.finalNewline);
    // A .mak file lists bare file names, unless it was saved in the key=value form.
    project.mak = mak && !ListsComponentsByKey(lines);
    for (const std::string& line : lines)
        project.lines.push_back({line, ListedFile(line, project.mak)});
}

// Bare lists name a library by its file alone, so the extension decides there; otherwise any
// Object key does.
bool ListsLibraries(const ProjectData& project) {
    std::string key, value;
    for (const ProjectData::Line& line : project.lines) {
        if (project.mak) {
            std::string_view t = TrimBlanks(line.raw);
            if (EndsWithNoCase(t, ".vbx") || EndsWithNoCase(t, ".ocx"))
                return true;
        } else if (KeyValue(line.raw, key, value) && EqualsNoCase(key, "Object")) {
            return true;
        }
    }
    return false;
}

// These keys get no componentFile in ListedFile, so WriteProjectFile still keeps their lines as
// they were.
std::vector<std::string> UnopenedComponents(const ProjectData& project) {
    std::vector<std::string> files;
    if (project.mak)
        return files;
    std::string key, value;
    for (const ProjectData::Line& line : project.lines)
        if (KeyValue(line.raw, key, value) &&
            (EqualsNoCase(key, "UserControl") || EqualsNoCase(key, "Designer") ||
             EqualsNoCase(key, "PropertyPage") || EqualsNoCase(key, "UserDocument")))
            files.push_back(FileOfValue(value));
    return files;
}

// A form's line carries no name, only "Form=Main.frm", while a module gives "Module=modMain;
// Main.bas". A renamed form thus needs no new line.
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

namespace {

// The path as the project lists it: relative to the project's folder when inside it.
std::string RelativeTo(const ProjectData& project, const std::string& path) {
    // With the folder C:\P\, the path C:\P\Sub\A.frm becomes Sub\A.frm; a file elsewhere keeps its
    // full path.
    std::string folder = FolderOf(project.path);
    if (!folder.empty() && StartsWithNoCase(path, folder))
        return path.substr(folder.size());
    return path;
}

// The listed name is resolved against the project's folder first, so relative and full spellings
// of one file compare equal.
bool ListsFile(const ProjectData& project, const ProjectData::Line& line, const std::string& path) {
    return !line.componentFile.empty() &&
           EqualsNoCase(ResolveAgainst(FolderOf(project.path), line.componentFile), path);
}

} // namespace

void DropComponentLines(ProjectData& project, const std::string& path) {
    if (path.empty())
        return;
    std::erase_if(project.lines,
                  [&](const ProjectData::Line& line) { return ListsFile(project, line, path); });
}

// Returns false when no line listed the old path, as for a component not saved before;
// WriteProjectFile then adds its line.
bool MoveComponentLines(ProjectData& project, const Component& component,
                        const std::string& oldPath, const std::string& newPath) {
    bool moved = false;
    for (ProjectData::Line& line : project.lines) {
        if (oldPath.empty() || !ListsFile(project, line, oldPath))
            continue;
        // Set before raw, which is built from it.
        line.componentFile = RelativeTo(project, newPath);
        line.raw = ComponentLine(component, line.componentFile, project.mak);
        moved = true;
    }
    return moved;
}

std::string WriteProjectFile(const ProjectData& project) {
    std::string folder = FolderOf(project.path);
    auto relative = [&](const std::string& path) { return RelativeTo(project, path); };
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
        if (!found) {
            out.push_back(line.raw); // a component that could not be opened stays listed
            lastComponentLine = out.size() - 1;
            continue;
        }
        listed.push_back(found);
        std::string regenerated = ComponentLine(*found, line.componentFile, project.mak);
        // The line is kept as read, spacing included, unless a module or class was renamed:
        // "Module=modOld; a.bas" lacks "modNew;" and is built anew.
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
        // A component without a path has no file to list yet, so it is left out.
        if (!present && !c->path.empty())
            added.push_back(ComponentLine(*c, relative(c->path), project.mak));
    }
    // New lines follow the last component line: after Form, Module, Title they go in at index 2,
    // before Title. With no component line they go to the top.
    size_t at = lastComponentLine == std::string::npos ? 0 : lastComponentLine + 1;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    return JoinLines(out, project.finalNewline || out.empty());
}

} // namespace ide
