#include "editor/sourcefiles.h"

#include "core/projectline.h"
#include "editor/editorfile.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <map>

namespace editor {

namespace fs = platform::fs;

namespace {

// Folders kept open at once; an older one is closed (and looked up again when needed).
constexpr size_t kOpenFolders = 32;

} // namespace

SourceFiles::SourceFiles(const std::string& folder, const std::vector<std::string>& names) {
    const std::string base = folder.empty() || folder.back() == '\\' ? folder : folder + "\\";
    std::map<std::string, size_t> byPath; // a folder's path, upper case
    for (const std::string& name : names) {
        const std::string path = core::ResolveProjectPath(base, name);
        const size_t cut = path.rfind('\\');
        const std::string in = cut == std::string::npos ? "" : path.substr(0, cut + 1);
        auto [at, fresh] = byPath.try_emplace(vbrt::UCase(in), folders_.size());
        if (fresh) {
            folders_.push_back(Folder{in, nullptr, 0});
        }
        files_.push_back({name, path.substr(cut == std::string::npos ? 0 : cut + 1), at->second});
    }
}

std::string SourceFiles::Path(size_t i) const {
    return folders_[files_[i].folder].path + files_[i].base;
}

std::string SourceFiles::Read(size_t i) {
    Folder& folder = folders_[files_[i].folder];
    if (!folder.open && folder.error == 0) {
        try {
            folder.open = std::make_unique<fs::Folder>(folder.path.empty() ? "." : folder.path);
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
