#pragma once

#include <string>
#include <string_view>

namespace clonegen {

// New procedure.

std::string FillNewProcTemplate(std::string_view templ, std::string_view authorKey,
                                std::string_view userName, std::string_view dateKey,
                                std::string_view date);
// Puts scope ("Private " or "Public ") before the kind word and removes the other scope.
std::string ApplyScope(std::string_view text, std::string_view scope, std::string_view other);

} // namespace clonegen
