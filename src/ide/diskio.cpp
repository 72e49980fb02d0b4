/*
 * A thin layer over platform::fs: reads get a size cap and a missing-file error, writes go to the
 * replace helpers, and digests tell whether a file changed on disk since it was read.
 */
#include "ide/diskio.h"

#include "platform/fs.h"
#include "vbrt/error.h"

#include <functional>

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
        return false;
    }
}

void WriteSafely(const std::string& path, const std::string& bytes) {
    platform::fs::ReplaceFileSafely(path, bytes);
}

void WriteTogether(const std::vector<std::pair<std::string, std::string>>& files) {
    platform::fs::ReplaceFilesSafely(files);
}

std::size_t Digest(const std::string& bytes) {
    std::size_t d = std::hash<std::string>{}(bytes);
    // Zero is reserved for "no digest known", so a hash of 0 becomes 1.
    return d == 0 ? 1 : d;
}

bool ChangedSince(const std::string& path, std::size_t digest) {
    // A file that has gone counts as unchanged.
    if (digest == 0 || !Exists(path))
        return false;
    try {
        return Digest(ReadBytes(path)) != digest;
    } catch (const vbrt::VbError&) {
        return true; // no longer a file that can be read
    }
}

} // namespace ide::disk
