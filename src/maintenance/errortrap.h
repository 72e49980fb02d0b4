#pragma once

#include <string>
#include <string_view>

namespace maintenance {

// The module-level error report procedure ErrHandler, each line ended by CR LF.
std::string ModuleErrHandlerText();

// The kind ("Sub", "Function" or "Property") and name of the procedure whose header is the
// first line of a copied text that is neither empty nor a comment. The name may be empty.
struct ProcKindName {
    std::string kind;
    std::string name;
};
ProcKindName ProcKindAndName(std::string_view text);

// The copied procedure with an error trap: "On Error GoTo ErrH_<name>" before its first
// statement and a handler block calling ErrHandler before its End line. Lines after the End
// line are left out.
std::string AddLocalErrorTrap(std::string_view text);

// The copied procedure without the trap: its "On Error GoTo ErrH_" lines dropped and the
// text from the handler's label on replaced by the End line.
std::string RemoveLocalErrorTrap(std::string_view text);

} // namespace maintenance
