/*
 * Declares the keywords sought in a documentation template, the values inserted after them, and
 * the function that writes the filled template below a procedure header.
 */
#pragma once

#include <string>
#include <string_view>

namespace clonegen {

// Documentation header.

struct DocKeywords {
    std::string copyright, dateCreated, author, purpose, parameters, returns;
};
struct DocValues {
    std::string company, user, date;
};
std::string BuildDocHeader(std::string_view source, std::string_view templ, const DocKeywords& keys,
                           const DocValues& values);

} // namespace clonegen
