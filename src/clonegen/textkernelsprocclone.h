#pragma once

#include <string>
#include <string_view>

namespace clonegen {

// Procedure clone.

struct ProcHead {
    std::string kind; // "Sub" or "Function"
    std::string name;
};
// Kind ("Sub", "Function" or "Property") and name of the first procedure header of a fetched
// text; error 5 when it holds none.
ProcHead ParseProcHead(std::string_view text);
// Carries the kind and name of the (edited) header into the body: End and Exit statements
// follow the kind, the procedure's own name in code follows the name; nothing else changes.
std::string ApplyNameChange(std::string_view text, const ProcHead& old);

// The kind word of headers and of End and Exit statements changed (Sub to Function).
std::string ChangeProcKind(std::string_view text, std::string_view from, std::string_view to);
// Every whole-word occurrence of a name replaced.
std::string ReplaceName(std::string_view text, std::string_view from, std::string_view to);

} // namespace clonegen
