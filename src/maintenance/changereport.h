#pragma once

#include "vbrt/date.h"

#include <string>
#include <vector>

namespace maintenance {

// Which change-marker blocks the report takes.
struct ChangeFilter {
    bool byProgrammer = false;
    std::string programmer; // found anywhere in the header line, letter case significant
    bool byDate = false;
    vbrt::Date start; // both days included
    vbrt::Date end;
};

// Reads the filters as the dialog's boxes give them: the programmer filter is on for a
// non-blank programmer, the date filter when both dates are dates.
ChangeFilter MakeChangeFilter(const std::string& programmer, const std::string& startDate,
                              const std::string& endDate);

// Whether a marker header line passes the filter. A header whose date can't be read fails
// the date filter.
bool HeaderPasses(const std::string& header, const ChangeFilter& filter);

// Walks one source file line by line and gives the report's lines for it: for each block
// that passes, a section line naming the procedure whose header it follows, the header, the
// block's lines and its end line followed by a line with one blank.
class ChangeScan {
public:
    explicit ChangeScan(ChangeFilter filter);

    // Appends the report lines that this source line gives.
    void Line(const std::string& line, std::vector<std::string>& out);
    // At least one block passed.
    bool Found() const { return found_; }

private:
    ChangeFilter filter_;
    std::string kind_ = "General";
    std::string name_ = "Declarations";
    bool found_ = false;
    bool inBlock_ = false;
    bool continued_ = false; // the last line ended in " _"
};

// The two lines that open a file's part of the report.
std::vector<std::string> ModuleHeading(const std::string& path);
inline constexpr const char* kNoChangesLine = "   No Changes in this module.";

} // namespace maintenance
