#include "editor/editorfile.h"

#include "editor/procindex.h"
#include "platform/fs.h"
#include "vbrt/error.h"

namespace editor {

namespace fs = platform::fs;

void RequireText(const std::string& bytes, const std::string& path) {
    if (bytes.find('\0') != std::string::npos) {
        throw vbrt::VbError{5, "The file " + path + " is not a text file."};
    }
}

std::string ReadSourceFile(const std::string& path) {
    std::string bytes = fs::ReadFileBytes(path);
    RequireText(bytes, path);
    return bytes;
}

bool MakeBackup(const std::string& path) {
    const std::string backup = BackupPath(path);
    if (backup.empty()) {
        return false;
    }
    try {
        fs::ReplaceFileSafely(backup, fs::ReadFileBytes(path));
    } catch (const vbrt::VbError&) {
        return false;
    }
    return true;
}

void ReplaceSource(const std::string& path, const std::string& bytes) {
    fs::ReplaceFileSafely(path, bytes);
}

void SaveWholeFile(const std::string& path, const std::string& bytes) {
    if (fs::FileExists(path)) {
        std::string backup = BackupPath(path);
        if (backup.empty()) {
            backup = path + ".BAK";
        }
        fs::ReplaceFileSafely(backup, fs::ReadFileBytes(path));
    }
    fs::ReplaceFileSafely(path, bytes);
}

} // namespace editor
