#pragma once

#include <string>

namespace editor {

// The whole file, byte for byte. Raises the file layer's errors; a file holding NUL bytes is
// not a text file (error 5, naming the file).
std::string ReadSourceFile(const std::string& path);
// Raises 5 naming the file when the bytes hold NUL bytes.
void RequireText(const std::string& bytes, const std::string& path);

// Writes the bytes over path. An existing file is first kept as its backup
// (BackupPath, or the path with ".BAK" added for a name without "."); the new text replaces the
// file atomically, so on any failure the old file stays.
void SaveWholeFile(const std::string& path, const std::string& bytes);

// Copies the file to its backup; false when that fails (or the name has no ".").
bool MakeBackup(const std::string& path);

// Writes bytes over the file atomically.
void ReplaceSource(const std::string& path, const std::string& bytes);

} // namespace editor
