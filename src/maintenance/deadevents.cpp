/*
 * Gathers the names that a form's description declares and the code of the remaining lines, picks
 * the Subs whose owner is not declared, then takes back those that surviving code still names. The
 * vectors lines, code, inProcedure and going share one line index, so a change to how the text is
 * split affects them together. BackupBase stands apart and works on the path alone.
 */
#include "maintenance/deadevents.h"

#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/procedures.h"
#include "vbrt/strings.h"

#include <algorithm>
#include <set>

namespace maintenance {

namespace {

// A whole name of the event list, letter case ignored.
bool IsListedEvent(std::string_view event) {
    const std::string folded = vbrt::UCase(event);
    std::string_view list = kEventList;
    for (;;) {
        const size_t cut = list.find('_');
        // On the last name cut is npos, so substr takes the whole rest and "GotFocus" is still
        // compared before the loop gives up.
        if (vbrt::UCase(list.substr(0, cut)) == folded) {
            return true;
        }
        if (cut == std::string_view::npos) {
            return false;
        }
        list.remove_prefix(cut + 1);
    }
}

// The part of a procedure's name before its last "_"; "" when there is none.
std::string Owner(const std::string& name) {
    const size_t cut = name.rfind('_');
    // "Panel_1_Click" gives "Panel_1"; "Helper" and "_Click" both give "", which the caller takes
    // as no event procedure.
    return cut == std::string::npos || cut == 0 ? std::string() : name.substr(0, cut);
}

} // namespace

DeadEvents RemoveDeadEvents(std::string_view formText) {
    DeadEvents out;
    const std::vector<std::string_view> lines = core::SplitLines(formText);

    // The description's names, and the code of the code part, statement by statement.
    std::set<std::string> controls; // in capitals
    // Description lines keep an empty entry, so the later scans find no names in them.
    std::vector<std::string_view> code(lines.size());
    core::FormDescriptionReader form;
    bool continues = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const core::FormLine read = form.Read(lines[i]);
        if (read.kind == core::FormLineKind::Begin) {
            out.names += read.name + "|";
            controls.insert(vbrt::UCase(read.name));
        } else if (read.part == core::FormPart::Code) {
            const core::BasicLine line = core::ReadBasicLine(lines[i], continues);
            code[i] = line.code;
            continues = line.continues;
        }
    }
    const std::vector<core::ProcedureSpan> spans = core::ProcedureSpans(lines);
    const std::vector<bool> inProcedure = core::LinesIn(spans, lines.size());
    // "Dim WithEvents mTxt As TextBox" among the declarations.
    std::set<std::string> withEvents;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (inProcedure[i]) {
            continue;
        }
        const std::vector<core::CodeName> names = core::CodeNames(code[i]);
        for (size_t n = 0; n + 1 < names.size(); ++n) {
            if (vbrt::UCase(names[n].text) == "WITHEVENTS") {
                withEvents.insert(vbrt::UCase(names[n + 1].text));
            }
        }
    }

    std::vector<core::ProcedureSpan> dead;
    // A form without controls still gets in, because its own Begin line puts its name in the set.
    if (!controls.empty()) {
        for (const core::ProcedureSpan& s : spans) {
            const std::string owner = vbrt::UCase(Owner(s.name));
            // An empty owner is ruled out before the substr, so owner.size() + 1 cannot pass the
            // end of the name. This counts on UCase keeping the length.
            if (s.kind != core::ProcKind::Sub || owner.empty() || owner == "FORM" ||
                owner == "MDIFORM" || controls.count(owner) != 0 ||
                !IsListedEvent(std::string_view(s.name).substr(owner.size() + 1))) {
                continue;
            }
            if (withEvents.count(owner) != 0) {
                out.withEvents.push_back(s.name);
            } else {
                dead.push_back(s);
            }
        }
    }
    // A procedure called from code that stays, stays; so may the ones it calls.
    for (bool moved = true; moved;) {
        moved = false;
        const std::vector<bool> going = core::LinesIn(dead, lines.size());
        std::set<std::string> used;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!going[i]) {
                for (const core::CodeName& n : core::CodeNames(code[i])) {
                    used.insert(vbrt::UCase(n.text));
                }
            }
        }
        for (auto it = dead.begin(); it != dead.end();) {
            if (used.count(vbrt::UCase(it->name)) != 0) {
                out.called.push_back(it->name);
                it = dead.erase(it);
                moved = true;
            } else {
                ++it;
            }
        }
    }
    // Named in file order.
    std::set<std::string> called(out.called.begin(), out.called.end());
    out.called.clear();
    for (const core::ProcedureSpan& s : spans) {
        if (called.count(s.name) != 0) {
            out.called.push_back(s.name);
        }
    }
    for (const core::ProcedureSpan& s : dead) {
        out.dropped.push_back(s.name);
    }
    out.text = core::JoinWithout(lines, dead);
    return out;
}

std::string BackupBase(const std::string& formFile) {
    const size_t slash = formFile.rfind('\\');
    const size_t dot = formFile.rfind('.');
    // In "C:\MY.PROJ\frmMain" the last dot is at 5 and the last backslash at 10, so the dot
    // belongs to the folder and the path comes back whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return formFile;
    }
    return formFile.substr(0, dot);
}

} // namespace maintenance
