#include "clonegen/textkernelspastecontrols.h"

#include "clonegen/textkernelsshared.h"

#include <algorithm>

namespace clonegen {

using namespace kernels;

std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& renamed,
                         std::string_view targetText) {
    std::vector<std::string> existing;
    for (const std::string& line : Lines(targetText)) {
        const std::string name = ProcHeaderName(line);
        if (!name.empty()) {
            existing.push_back(Upper(name));
        }
    }
    std::string out;
    bool skipping = false;
    for (std::string line : Lines(code)) {
        std::string name = ProcHeaderName(line);
        if (skipping) {
            if (name.empty()) {
                skipping = !IsProcEndLine(line);
                continue;
            }
            skipping = false;
        }
        if (!name.empty()) {
            const std::string control = Upper(EventControl(name));
            for (const Renamed& r : renamed) {
                if (!control.empty() && Upper(r.from) == control) {
                    const std::string newName = r.to + name.substr(control.size());
                    line.replace(line.find(name), name.size(), newName);
                    name = newName;
                    break;
                }
            }
            if (std::find(existing.begin(), existing.end(), Upper(name)) != existing.end()) {
                skipping = true;
                continue;
            }
            existing.push_back(Upper(name));
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

} // namespace clonegen
