/*
 * Drops the event procedures of marked controls once the controls themselves are gone from the
 * form. It needs two passes over the same lines: the first collects the control names still
 * described, the second checks each procedure's owner against them.
 */
#include "clonegen/textkernelsdeletecontrols.h"

#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/procedures.h"
#include "vbrt/strings.h"

#include <set>

namespace clonegen {

std::string RemoveMarkedProcs(std::string_view formText, const Marks& marks,
                              std::vector<std::string>* dropped) {
    const std::vector<std::string_view> lines = core::SplitLines(formText);
    // The controls that the description still holds; an array's code stays with any element.
    std::set<std::string> present;
    core::FormDescriptionReader form;
    for (const std::string_view line : lines) {
        const core::FormLine block = form.Read(line);
        if (block.kind == core::FormLineKind::Begin) {
            present.insert(vbrt::UCase(block.name));
        }
    }
    std::vector<core::ProcedureSpan> gone;
    for (const core::ProcedureSpan& span : core::ProcedureSpans(lines)) {
        const ControlObject* owner = MarkedControlOf(span.name, span.kind, marks);
        // A marked control that still stands in the description keeps its code. Names are compared
        // in upper case, so Command1 and COMMAND1 are the same control.
        if (owner != nullptr && present.count(vbrt::UCase(owner->ControlName)) == 0) {
            gone.push_back(span);
            if (dropped != nullptr) {
                dropped->push_back(span.name);
            }
        }
    }
    return core::JoinWithout(lines, gone);
}

} // namespace clonegen
