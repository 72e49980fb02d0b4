#pragma once

#include <string>
#include <string_view>

namespace core {

// A procedure header line read as the language reads it.
struct ProcHead {
    bool found = false;
    std::string kind;   // "Sub", "Function" or "Property", as the language spells it
    std::string name;   // as written
    std::string params; // what stands between the parentheses, as written
    std::string asType; // the type after the closing parenthesis ("" when none)
};

// The header on the line: scope words (Private, Public, Friend, Static, in any letter case),
// the kind word and the name; a comment or any other statement is no header.
ProcHead ReadProcHead(std::string_view line);

// Whether the line is the End statement of a procedure (End Sub, End Function, End Property).
bool IsProcEnd(std::string_view line);

} // namespace core
