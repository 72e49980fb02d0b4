#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr std::string_view kDeclarations = "(declarations)";

// The language a file's sections are read in: BASIC (.BAS, .CLS, .FRM and the rest) or xBase
// (.PRG).
enum class SourceLanguage { Basic, XBase };
SourceLanguage LanguageOf(const std::string& path);

// The line classes that decide where a section begins and ends, read by the language's rules:
// keywords in any letter case and as whole words, so that a comment, a declaration such as
// "Private Sum As Double" or a name such as "Functionality" is no header. A header line gives
// the procedure's name.
std::optional<std::string> HeaderName(std::string_view line, SourceLanguage language);
bool IsHeaderLine(std::string_view line, SourceLanguage language);
bool IsEndLine(std::string_view line, SourceLanguage language);

// The sections of a file in file order: entry k is the name, "|" and the 1-based byte position
// of the section's first line, seven digits with leading zeros.
struct ProcIndex {
    std::vector<std::string> entries;
    bool formBlock = false; // the declarations follow a form block
    SourceLanguage language = SourceLanguage::Basic;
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

// The bytes of entry k, [begin, end) as 0-based offsets: its first line, then up to and
// including an end line, or up to but not including a header line, or to the end of the file.
// Empty for declarations that begin with a header line.
struct Extent {
    size_t begin = 0;
    size_t end = 0;
};
Extent SectionExtent(std::string_view bytes, const ProcIndex& index, size_t k);

// The text of entry k: the lines of its extent, each followed by CR LF.
Section LoadSection(std::string_view bytes, const ProcIndex& index, size_t k);

// The file with the bytes of entry k replaced by text, every other byte kept. A text that is
// the section as loaded keeps the section's own bytes; an edited one gets a CR LF after its last
// line when it has none.
std::string SpliceSection(std::string_view bytes, const ProcIndex& index, size_t k,
                          const std::string& text);

// The backup path of a file: its name up to the first "." and ".BAK"; "" when the name has no
// ".".
std::string BackupPath(const std::string& path);

} // namespace editor
