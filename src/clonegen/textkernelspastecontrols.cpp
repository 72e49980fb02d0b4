/*
 * Pairs the controls copied from one form with those a paste created on another, then picks and
 * renames the copied procedures to suit. MatchPastedControls builds the from/to list by position,
 * with NestedNames supplying the contents of containers. CodeForPaste takes that list to decide
 * which procedures go along and under what header. Each walk over form text starts its own
 * FormDescriptionReader and feeds it the lines in order.
 */
#include "clonegen/textkernelspastecontrols.h"

#include "clonegen/formengine.h"
#include "clonegen/textkernelsshared.h"
#include "core/formdescription.h"
#include "core/procedures.h"
#include "core/stringlib.h"

#include <set>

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
                // The depth is noted after the push, so the End that finds the stack at this size
                // is the control's own. For a frame directly on the form it is 2; a nested
                // control's End comes at 3 and leaves inside set.
                inside = true;
                insideDepth = open.size();
            }
        } else if (line.kind == core::FormLineKind::End && !open.empty()) {
            // Compared before the pop, while the closing block still counts.
            if (inside && open.size() == insideDepth) {
                inside = false;
            }
            open.pop_back();
        }
    }
    return names;
}

std::vector<Renamed> MatchPastedControls(const std::vector<CopiedControl>& copied,
                                         const std::vector<ControlObject>& pasted,
                                         std::string_view targetText) {
    std::set<std::string> held; // the target's controls, in capitals
    core::FormDescriptionReader form;
    for (const std::string_view line : core::SplitLines(targetText)) {
        const core::FormLine read = form.Read(line);
        // The outermost block is the form itself and does not count as a control.
        if (read.kind == core::FormLineKind::Begin && read.depth > 1) {
            held.insert(vbrt::UCase(read.name));
        }
    }
    std::vector<Renamed> arrived;
    std::vector<bool> taken(copied.size(), false);
    for (const ControlObject& p : pasted) {
        if (held.count(vbrt::UCase(p.ControlName)) == 0) {
            continue;
        }
        for (std::size_t i = 0; i < copied.size(); ++i) {
            const CopiedControl& c = copied[i];
            // The place must agree exactly. When two copied controls share one place, the earlier
            // free entry wins, and taken leaves the other for the next pasted control.
            if (taken[i] || c.left != p.OrigLeft || c.top != p.OrigTop) {
                continue;
            }
            taken[i] = true;
            arrived.push_back({c.name, p.ControlName});
            const std::vector<std::string> now = NestedNames(targetText, p.ControlName);
            for (std::size_t k = 0; k < c.nested.size(); ++k) {
                arrived.push_back(
                    {c.nested[k], now.size() == c.nested.size() ? now[k] : c.nested[k]});
            }
            break;
        }
    }
    return arrived;
}

std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& arrived,
                         std::string_view targetText, std::vector<std::string>* skipped) {
    const std::vector<std::string_view> lines = core::SplitLines(code);
    std::string procedures;
    for (const core::ProcedureSpan& span : core::ProcedureSpans(lines)) {
        // The control: the longest arrived name that the procedure's name begins with.
        const Renamed* owner = nullptr;
        for (const Renamed& r : arrived) {
            const std::size_t n = r.from.size();
            // At least one character must follow the underscore. If both cmd and cmd_Go arrived,
            // cmd_Go_Click goes to cmd_Go, the longer name.
            if (span.name.size() > n + 1 && span.name[n] == '_' &&
                vbrt::UCase(span.name.substr(0, n)) == vbrt::UCase(r.from) &&
                (owner == nullptr || n > owner->from.size())) {
                owner = &r;
            }
        }
        if (owner == nullptr) {
            continue; // its control did not arrive
        }
        std::string header(lines[span.first]);
        const std::optional<core::ProcHeader> head = ProcHeaderOf(lines[span.first]);
        // The name is a view into the header line, so the pointer difference is its column: 12 in
        // "Private Sub Text1_Change()".
        const std::size_t at =
            static_cast<std::size_t>(head->name.data() - lines[span.first].data());
        // Names that differ only in letter case leave the header as it was written.
        if (vbrt::UCase(owner->from) != vbrt::UCase(owner->to)) {
            header.replace(at, owner->from.size(), owner->to);
        }
        procedures += header + "\r\n";
        // The body is copied unchanged, so it still uses the control's old name.
        for (std::size_t i = span.first + 1; i <= span.last; ++i) {
            procedures.append(lines[i]).append("\r\n");
        }
    }
    return ProceduresToAdd(procedures, targetText, skipped);
}

} // namespace clonegen
