#pragma once

#include <string>

namespace ide::disk {

// The environment's file access, on Windows paths. Failures throw vbrt::VbError (53 missing,
// 75 unreadable or unwritable).
std::string ReadBytes(const std::string& path);
bool Exists(const std::string& path);
// Writes through a temporary file in the same folder and a rename; the old file stays on
// failure.
void WriteSafely(const std::string& path, const std::string& bytes);

} // namespace ide::disk
