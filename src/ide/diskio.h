#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ide::disk {

// No project, form, module or companion file of the era comes near this size.
constexpr std::size_t kMaxFileSize = 16u << 20;

// The environment's file access, on Windows paths. Failures throw vbrt::VbError (53 missing,
// 75 unreadable or unwritable; 75 also for what is no regular file or is over kMaxFileSize).
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);
// Writes through a temporary file in the same folder and a rename; the old file stays on
// failure.
void WriteSafely(const std::string& path, const std::string& bytes);
// Writes the files (path, bytes) together; on failure every one keeps its old bytes.
void WriteTogether(const std::vector<std::pair<std::string, std::string>>& files);
// A digest of bytes, never 0, to tell later whether a file still holds them.
std::size_t Digest(const std::string& bytes);
// True when the file exists and no longer holds the bytes of the digest (0: unknown, false).
bool ChangedSince(const std::string& path, std::size_t digest);

} // namespace ide::disk
