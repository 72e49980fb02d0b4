/*
 * Cuts a text into lines in one forward pass, as views into the caller's text, which must outlive
 * them.
 */
#include "vbrt/lines.h"

namespace vbrt {

std::vector<PhysicalLine> SplitPhysicalLines(std::string_view text) {
    std::vector<PhysicalLine> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        // On an empty line nl equals start, and text[nl - 1] would lie before the line.
        const bool cr = nl > start && text[nl - 1] == '\r';
        const size_t end = cr ? nl - 1 : nl;
        lines.push_back({text.substr(start, end - start), text.substr(end, nl + 1 - end)});
        start = nl + 1;
    }
    return lines;
}

} // namespace vbrt
