#pragma once

// Profile (INI) files with the rules of the Windows profile-string routines: section and
// key names in any letter case, the first match wins; blanks around keys and values are
// dropped and one pair of surrounding quotes is removed; a bare file name ("VB.INI") lies
// in the Windows directory. Every call reads the file afresh.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform::profile {

// Copies the value (or the default when the file, section or key is missing) into the
// buffer, whose size is its capacity: at most size - 1 characters and a zero after them;
// the rest of the buffer is left as it was. Returns the number of characters copied.
std::size_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::string& buffer,
                                    const std::string& fileName);

// The same, giving the value cut to size - 1 characters.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t size,
                                    const std::string& fileName);

// Section and key names are taken without surrounding blanks.
// Writes key=value (CR LF) in place of the key's first line, or at the end of its section,
// creating the file and the section as needed; every other line keeps its bytes. The file
// is replaced safely. False when it cannot be written, or when a name or the value holds
// a line break (or a key "=", a section "]"), which would break the file's layout.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName);
// Several keys of one section in one rewrite of the file: all of them, or (false) none.
bool WritePrivateProfileStrings(const std::string& section,
                                const std::vector<std::pair<std::string, std::string>>& entries,
                                const std::string& fileName);

// Copies the Windows directory ("C:\WINDOWS") and a zero into the buffer and returns its
// length; when the buffer is too small, returns the size needed (zero included) and leaves
// the buffer alone.
std::size_t GetWindowsDirectory(std::string& buffer);

// The Windows path a profile file name stands for.
std::string ProfilePath(const std::string& fileName);

} // namespace platform::profile
