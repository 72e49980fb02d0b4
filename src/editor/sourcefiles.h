#pragma once

#include "platform/fs.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace editor {

// The files a search reads, in order. Each folder is looked up once (at its first file) and
// its files are opened relative to it, so a file costs its own open and read and no lookup of
// its folder's path.
class SourceFiles {
public:
    // Files named relative to folder (or by a full path) as a project's lines name them.
    SourceFiles(const std::string& folder, const std::vector<std::string>& names);

    size_t size() const { return files_.size(); }
    // The name as given.
    const std::string& Name(size_t i) const { return files_[i].name; }
    // The full Windows path.
    std::string Path(size_t i) const;
    // The file's bytes. Raises the file layer's errors naming Path(i), and 5 for a file that
    // holds NUL bytes.
    std::string Read(size_t i);

private:
    struct File {
        std::string name;
        std::string base; // the file name in its folder
        size_t folder = 0;
    };
    struct Folder {
        std::string path; // with its final "\\"
        std::unique_ptr<platform::fs::Folder> open;
        int error = 0; // the folder could not be looked up
    };
    std::vector<File> files_;
    std::vector<Folder> folders_;
    std::vector<size_t> opened_; // open folders, the oldest first
};

} // namespace editor
