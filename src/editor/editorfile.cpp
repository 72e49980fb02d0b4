/*
 * Reads source files whole, refusing binary ones, and saves them so that the contents being
 * replaced survive as a backup.
 */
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

void SaveKeepingBackup(const std::string& path, const std::string& backup,
                       const std::string& bytes) {
    // A new file has nothing to back up, so the backup path goes unused and no backup is made.
    if (!fs::FileExists(path)) {
        fs::ReplaceFileSafely(path, bytes);
        return;
    }
    // The old file becomes the backup only once the new one is in place.
    fs::ReplaceFilesWithBackups({{path, bytes, backup}});
}

void SaveWholeFile(const std::string& path, const std::string& bytes) {
    std::string backup = BackupPath(path);
    // C:\A.BAS gets C:\A.BAK from BackupPath; a name without a dot, such as C:\NOTES, gives "" and
    // ends up with C:\NOTES.BAK.
    if (backup.empty()) {
        backup = path + ".BAK";
    }
    SaveKeepingBackup(path, backup, bytes);
}

} // namespace editor
