#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

enum class FindType { AllInstances, ShowDefinitions, ShowAssignments };

// The forms, modules and classes a project file lists, their paths as written (relative to the
// project's folder, or full).
std::vector<std::string> ProjectSourceFiles(const std::string& projectText);
// Of a directory's file names, those searched (.frm, .bas, .prg).
std::vector<std::string> DirectorySourceFiles(const std::vector<std::string>& names);

// The procedure a line opens (the line cut before its first "("), or nullopt. A header is read
// as the language reads it: a Declare or a variable whose name begins with "Sub" is none.
std::optional<std::string> FinderProcedure(const std::string& line);

// Where find occurs in text from from on, letter case ignored as the runtime folds it; npos
// when it does not.
size_t FindFolded(std::string_view text, std::string_view find, size_t from = 0);

// Whether the line is a hit of the search of that kind.
bool IsFinderHit(const std::string& line, const std::string& findText, FindType type);

// One walk over a file's lines: the hits in order, with the procedure and the line's number in
// it (the header is line 1; lines before any header count from the file's start). The bytes
// are scanned for the text; lines are counted and procedure headers looked for only up to a
// hit.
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
    // Walks the lines from tracked_ to the one holding position at (which ends at end),
    // following the procedure headers, and gives that line as a hit.
    FinderHit Track(size_t at, size_t& end);

    std::string bytes_;
    size_t next_ = 0;    // the scan goes on here (a line's start)
    size_t tracked_ = 0; // procedure_ and lineNumber_ hold for the line before this one
    std::string procedure_ = "declarations";
    long lineNumber_ = 0;
};

class SourceFiles;

// What a search over files does at its steps.
struct SearchSteps {
    // The kind of search now; asked at each file's start and after each hit.
    std::function<FindType()> kind;
    // A hit in file i; false ends the search.
    std::function<bool(size_t file, const FinderHit& hit)> hit;
    // File i can't be read; the search goes on with the next file.
    std::function<void(size_t file)> unreadable;
};

// Searches the files in order for the text; false when a hit's step ended the search.
bool SearchFiles(SourceFiles& files, const std::string& text, const SearchSteps& steps);

} // namespace editor
