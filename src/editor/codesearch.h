#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace editor {

enum class FindType { AllInstances, ShowDefinitions, ShowAssignments };

// The bare source file names a project file lists (.frm, .bas, .prg, .cls lines: the last
// token of the line).
std::vector<std::string> ProjectSourceFiles(const std::string& projectText);
// Of a directory's file names, those searched (.frm, .bas, .prg).
std::vector<std::string> DirectorySourceFiles(const std::vector<std::string>& names);

// The procedure a line opens (the line cut before its first "("), or nullopt.
std::optional<std::string> FinderProcedure(const std::string& line);

// Whether the line is a hit of the search of that kind.
bool IsFinderHit(const std::string& line, const std::string& findText, FindType type);

// One walk over a file's lines: the hits in order, with the procedure and the line's number in
// it (the header is line 1; lines before any header count from the file's start).
struct FinderHit {
    std::string procedure;
    long lineNumber = 0;
    std::string line;
};

class FileSearch {
public:
    explicit FileSearch(std::string bytes);
    // The next hit, of the kind asked for now; nullopt at the end of the file.
    std::optional<FinderHit> Next(const std::string& findText, FindType type);

private:
    std::string bytes_;
    size_t next_ = 0;
    std::string procedure_ = "declarations";
    long lineNumber_ = 0;
};

} // namespace editor
