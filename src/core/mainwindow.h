#pragma once

#include <string>

namespace core {

// Picks the environment's main window from captions offered in screen order: the first
// caption holding the design-mode or break-mode caption after its first character (any
// letter case); failing that, the first non-empty caption without "Microsoft Office";
// failing that, "".
class MainCaptionSearch {
public:
    MainCaptionSearch(std::string designName, std::string breakName);

    // Offers the next caption; true when it matches, which ends the search.
    bool Offer(const std::string& caption);
    const std::string& Result() const { return result_; }

private:
    std::string design_;
    std::string break_;
    std::string fallback_;
    std::string result_;
};

// Walks the top-level windows from the first one, yielding after each, and returns the
// caption of the environment's main window ("" when none qualifies).
std::string FindVBMainWindow();

} // namespace core
