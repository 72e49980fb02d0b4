/*
 * Lists the controls inside a container and prepares copied procedures for joining another form.
 * Both walk their text once, line by line, carrying a little state: the stack of open blocks in
 * one, whether a procedure is being dropped in the other. Names are compared without regard to
 * case.
 */
#include "clonegen/textkernelspastecontrols.h"

#include "clonegen/formengine.h"
#include "clonegen/textkernelsshared.h"
#include "core/formdescription.h"
#include "core/stringlib.h"

#include <algorithm>

namespace clonegen {

using namespace kernels;

std::vector<std::string> NestedNames(std::string_view formText, std::string_view control) {
    std::vector<std::string> names;
    std::vector<std::string> open; // the names of the blocks the walk is in
    bool inside = false;
    std::size_t insideDepth = 0;
    core::FormDescriptionReader form;
    for (const std::string& text : Lines(formText)) {
        const core::FormLine line = form.Read(text);
        if (line.kind == core::FormLineKind::Begin) {
            const std::string& name = line.name;
            open.push_back(name);
            if (inside) {
                names.push_back(name);
            } else if (vbrt::UCase(name) == vbrt::UCase(control)) {
                // A later block of the same name starts the list afresh.
                names.clear();
                inside = true;
                // Taken after the push, so the container's own End is the one met while the stack
                // has this size again. The test below must therefore run before the pop.
                insideDepth = open.size();
            }
        } else if (line.kind == core::FormLineKind::End && !open.empty()) {
            if (inside && open.size() == insideDepth) {
                inside = false;
            }
            open.pop_back();
        }
    }
    return names;
}

std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& renamed,
                         std::string_view targetText) {
    // Upper-cased names of the procedures the result may not define again: first those of the
    // target, then each one accepted from the copied code.
    std::vector<std::string> existing;
    for (const std::string& line : Lines(targetText)) {
        const std::string name = ProcHeaderName(line);
        if (!name.empty()) {
            existing.push_back(vbrt::UCase(name));
        }
    }
    std::string out;
    bool skipping = false;
    for (std::string line : Lines(code)) {
        std::string name = ProcHeaderName(line);
        if (skipping) {
            if (name.empty()) {
                // The closing line of a dropped procedure is dropped with it; copying resumes on
                // the line after.
                skipping = !IsProcEndLine(line);
                continue;
            }
            // A new header ends the skipping even if no End line came, so an unclosed procedure
            // does not swallow the next one.
            skipping = false;
        }
        if (!name.empty()) {
            const std::string control = vbrt::UCase(EventControl(name));
            for (const Renamed& r : renamed) {
                if (!control.empty() && vbrt::UCase(r.from) == control) {
                    // For Text1_Change, control is "TEXT1" with 5 characters, so "Text2" is joined
                    // to "_Change". Only the header line is changed, and the first matching entry
                    // wins.
                    const std::string newName = r.to + name.substr(control.size());
                    line.replace(line.find(name), name.size(), newName);
                    name = newName;
                    break;
                }
            }
            // Tested after the renaming, because it is the new name that could collide with one in
            // the target.
            if (std::find(existing.begin(), existing.end(), vbrt::UCase(name)) != existing.end()) {
                skipping = true;
                continue;
            }
            existing.push_back(vbrt::UCase(name));
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

} // namespace clonegen
