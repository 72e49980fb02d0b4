/*
 * Gives the rest of ide whole-file reads and safe writes by handing the work to platform::fs,
 * adding a missing-file check and a size limit for reads.
 */
#include "ide/diskio.h"

#include "platform/fs.h"
#include "vbrt/error.h"

namespace ide::disk {

std::string ReadBytes(const std::string& path) {
    if (!platform::fs::Exists(path))
        vbrt::Raise(53, "File not found: " + path);
    return platform::fs::ReadRegularFile(path, kMaxFileSize);
}

bool Exists(const std::string& path) {
    try {
        return platform::fs::FileExists(path);
    } catch (const vbrt::VbError&) {
        // A VbError raised by the lookup counts as absence.
        return false;
    }
}

void WriteSafely(const std::string& path, const std::string& bytes) {
    platform::fs::ReplaceFileSafely(path, bytes);
}

void WriteTogether(const std::vector<std::pair<std::string, std::string>>& files) {
    platform::fs::ReplaceFilesSafely(files);
}

} // namespace ide::disk
