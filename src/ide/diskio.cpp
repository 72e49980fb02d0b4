#include "ide/diskio.h"

#include "platform/fs.h"
#include "vbrt/error.h"

namespace ide::disk {

std::string ReadBytes(const std::string& path) {
    if (!platform::fs::FileExists(path))
        vbrt::Raise(53, "File not found: " + path);
    return platform::fs::ReadFileBytes(path);
}

bool Exists(const std::string& path) {
    try {
        return platform::fs::FileExists(path);
    } catch (const vbrt::VbError&) {
        return false;
    }
}

void WriteSafely(const std::string& path, const std::string& bytes) {
    platform::fs::ReplaceFileSafely(path, bytes);
}

} // namespace ide::disk
