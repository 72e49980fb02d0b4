/*
 * Goes over the form text twice: first to learn which controls the description still holds, then
 * to copy each line except those in event procedures of marked controls that are gone.
 */
#include "clonegen/textkernelsdeletecontrols.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/stringlib.h"

#include <algorithm>

namespace clonegen {

using namespace kernels;

std::string RemoveMarkedProcs(std::string_view formText, const Marks& marks,
                              std::vector<std::string>* dropped) {
    const std::vector<std::string> lines = Lines(formText);
    // The controls that the description still holds; an array's code stays with any element.
    std::vector<std::string> present;
    core::FormDescriptionReader form;
    for (const std::string& line : lines) {
        const core::FormLine block = form.Read(line);
        if (block.kind == core::FormLineKind::Begin) {
            // Upper case on both sides of the later comparison makes label1_DblClick belong to
            // Label1.
            present.push_back(vbrt::UCase(block.name));
        }
    }
    std::string out;
    bool skipping = false;
    for (const std::string& line : lines) {
        const std::string name = ProcHeaderName(line);
        if (skipping) {
            // A procedure without its End line ends at the next header.
            if (name.empty()) {
                // The End line is dropped as well; copying resumes with the line after it.
                skipping = !IsProcEndLine(line);
                continue;
            }
            // This header may belong to a removed control too, so it still goes through the check
            // below.
            skipping = false;
        }
        if (!name.empty() && IsMarkedControlProc(name, marks)) {
            const std::string control = vbrt::UCase(EventControl(name));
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
