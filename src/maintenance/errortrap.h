#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace maintenance {

// The module-level error report procedure ErrHandler, each line ended by CR LF.
std::string ModuleErrHandlerText();

// The kind ("Sub", "Function" or "Property") and name of the procedure whose header is the
// first statement of a copied text (comments, empty lines and directives aside); nullopt
// when that statement is no header.
struct ProcKindName {
    std::string kind;
    std::string name;
};
std::optional<ProcKindName> ProcKindAndName(std::string_view text);

// Why the copied text gets no trap: it holds no procedure header, or the procedure has its
// handler label "ErrH_<name>:" already.
enum class TrapRefusal { None, NoHeader, AlreadyTrapped };
TrapRefusal TrapRefusalOf(std::string_view text);

// The copied procedure with an error trap: "On Error GoTo ErrH_<name>" before its first
// statement (after its header, the header's Attribute lines, the directives around
// alternative headers and its declarations) and a handler block calling ErrHandler before
// its End line. Lines after the End line stay as they were. A text that TrapRefusalOf
// refuses comes back unchanged.
std::string AddLocalErrorTrap(std::string_view text);

// The copied procedure without the trap: its "On Error GoTo ErrH_" lines dropped and the
// text from the handler's label to the End statement dropped, the End statement kept as
// written (its label and comment too).
std::string RemoveLocalErrorTrap(std::string_view text);

} // namespace maintenance
