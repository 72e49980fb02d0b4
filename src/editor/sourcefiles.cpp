#include "editor/sourcefiles.h"

#include "editor/editorfile.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <map>

namespace editor {

namespace fs = platform::fs;

namespace {

// Folders kept open at once; an older one is closed (and looked up again when needed).
constexpr size_t kOpenFolders = 32;

bool IsFullPath(const std::string& p) {
    return (!p.empty() && (p[0] == '\\' || p[0] == '/')) || (p.size() >= 2 && p[1] == ':');
}

} // namespace

SourceFiles::SourceFiles(const std::string& folder, const std::vector<std::string>& names) {
    std::map<std::string, size_t> byText; // a name's folder part as written
    std::map<std::string, size_t> byPath; // a folder's full path, upper case
    for (const std::string& name : names) {
        const size_t cut = name.find_last_of("\\/");
        const std::string part = cut == std::string::npos ? "" : name.substr(0, cut + 1);
        auto [it, added] = byText.try_emplace(vbrt::UCase(part), folders_.size());
        if (added) {
            std::string full;
            try {
                full = fs::FullPath(IsFullPath(part) ? part : folder + "\\" + part);
            } catch (const vbrt::VbError&) {
                full = folder + "\\" + part; // a bad name: its files can't be opened
            }
            auto [at, fresh] = byPath.try_emplace(vbrt::UCase(full), folders_.size());
            if (fresh) {
                folders_.push_back(Folder{full, nullptr, 0});
            }
            it->second = at->second;
        }
        files_.push_back({name, name.substr(cut == std::string::npos ? 0 : cut + 1), it->second});
    }
}

std::string SourceFiles::Path(size_t i) const {
    const std::string& folder = folders_[files_[i].folder].path;
    return folder + (!folder.empty() && folder.back() == '\\' ? "" : "\\") + files_[i].base;
}

std::string SourceFiles::Read(size_t i) {
    Folder& folder = folders_[files_[i].folder];
    if (!folder.open && folder.error == 0) {
        try {
            folder.open = std::make_unique<fs::Folder>(folder.path);
            opened_.push_back(files_[i].folder);
            if (opened_.size() > kOpenFolders) {
                folders_[opened_.front()].open.reset();
                opened_.erase(opened_.begin());
            }
        } catch (const vbrt::VbError& e) {
            folder.error = e.number();
        }
    }
    if (folder.error != 0) {
        throw vbrt::VbError(folder.error, vbrt::ErrorDescription(folder.error) + ": " + Path(i));
    }
    std::string bytes = folder.open->ReadFile(files_[i].base);
    RequireText(bytes, Path(i));
    return bytes;
}

} // namespace editor
