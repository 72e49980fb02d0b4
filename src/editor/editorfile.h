#pragma once

#include <string>

namespace editor {

// The whole file, byte for byte. Raises the file layer's errors; a file holding NUL bytes is
// not a text file (error 5, naming the file).
std::string ReadSourceFile(const std::string& path);
// Raises 5 naming the file when the bytes hold NUL bytes.
void RequireText(const std::string& bytes, const std::string& path);

// Writes the bytes over path; an existing file becomes its backup, together with the write (on
// any failure the file and the old backup stay as they were).
void SaveKeepingBackup(const std::string& path, const std::string& backup,
                       const std::string& bytes);

// SaveKeepingBackup with the file's BackupPath, or the path with ".BAK" added for a name
// without ".".
void SaveWholeFile(const std::string& path, const std::string& bytes);

} // namespace editor
