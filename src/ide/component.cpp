/*
 * Decides which object of a component a procedure name belongs to, as an event.
 */
#include "ide/component.h"

#include "ide/textutil.h"

namespace ide {

ProcedureOwner Component::OwnerOf(const std::string& procedure) const {
    // The last underscore counts: "my_box_Click" splits into "my_box" and "Click".
    size_t us = procedure.rfind('_');
    if (us != std::string::npos && us > 0 && us + 1 < procedure.size()) {
        std::string object = procedure.substr(0, us);
        std::string event = procedure.substr(us + 1);
        if (IsForm()) {
            if (EqualsNoCase(object, "Form") || EqualsNoCase(object, "MDIForm"))
                return {object, event};
            if (design && design->Find(object))
                return {design->Find(object)->Name(), event};
        } else if (kind == ComponentKind::Class && EqualsNoCase(object, "Class")) {
            return {object, event};
        }
    }
    return {"(General)", procedure};
}

} // namespace ide
