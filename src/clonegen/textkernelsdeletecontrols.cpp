#include "clonegen/textkernelsdeletecontrols.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/stringlib.h"

#include <algorithm>

namespace clonegen {

using namespace kernels;

std::string RemoveMarkedProcs(std::string_view formText, std::vector<std::string>* dropped) {
    const std::vector<std::string> lines = Lines(formText);
    // The controls that the description still holds; an array's code stays with any element.
    std::vector<std::string> present;
    for (const std::string& line : lines) {
        if (IsMenuWalkBegin(line)) {
            std::string rest = Trimmed(line);
            core::GetNextToken(rest, "");
            core::GetNextToken(rest, "._");
            present.push_back(Upper(core::GetNextToken(rest, "_")));
        }
    }
    std::string out;
    bool skipping = false;
    for (const std::string& line : lines) {
        const std::string name = ProcHeaderName(line);
        if (skipping) {
            // A procedure without its End line ends at the next header.
            if (name.empty()) {
                skipping = !IsProcEndLine(line);
                continue;
            }
            skipping = false;
        }
        if (!name.empty() && IsMarkedControlProc(name)) {
            const std::string control = Upper(EventControl(name));
            if (std::find(present.begin(), present.end(), control) == present.end()) {
                skipping = true;
                if (dropped != nullptr) {
                    dropped->push_back(name);
                }
                continue;
            }
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

} // namespace clonegen
