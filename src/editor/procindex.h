#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::string_view kDeclarations = "(declarations)";

// The line classes that decide where a section ends (tested trimmed, in upper case).
bool IsHeaderLine(std::string_view line);
bool IsEndLine(std::string_view line);

// The sections of a file in file order: entry k is the name, "|" and the 1-based byte position
// of the section's first line, seven digits with leading zeros.
struct ProcIndex {
    std::vector<std::string> entries;
    bool formBlock = false; // the declarations follow a form block
};

// Indexes the file's bytes; the path's kind (.BAS, .PRG, .CLS, .FRM) decides where the
// declarations begin. Errors are raised (a file ending inside its form block, a file without
// any section).
ProcIndex BuildProcIndex(const std::string& path, std::string_view bytes);

std::string EntryName(const std::string& entry);
size_t EntryPos(const std::string& entry);

inline constexpr size_t kSectionTooLarge = 32001;
inline constexpr size_t kSectionWarning = 30001;

struct Section {
    std::string text;
    bool tooLarge = false; // refused: the text is ""
    bool warning = false;  // loaded, but near the limit
};

// The text of entry k: its first line, then up to and including an end line, or up to but not
// including a header line, or to the end of the file.
Section LoadSection(std::string_view bytes, const ProcIndex& index, size_t k);

struct Splice {
    std::string bytes;
    bool headerMissing = false; // the edited procedure's header was not found: appended
};

// The file with the section being edited replaced by text. A procedure is placed by its header
// (the text before its first "(", trimmed); error 5 when the text names none.
Splice SpliceSection(std::string_view bytes, const ProcIndex& index, const std::string& current,
                     const std::string& text);

// The backup path of a file: its name up to the first "." and ".BAK"; "" when the name has no
// ".".
std::string BackupPath(const std::string& path);

} // namespace editor
