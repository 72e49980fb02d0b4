#pragma once

#include "vbrt/date.h"

#include <string>
#include <string_view>

namespace maintenance {

// The date of a change marker: "mm/dd/yyyy" with the system's date separator.
std::string MarkerDate(vbrt::Date date);

// The user's name is trimmed of its blanks here.

// An empty Added block: the header, two empty lines, the end line.
std::string AddedBlock(std::string_view userName, vbrt::Date date);

// The selection wrapped in a Changed block between two empty lines. The end line always
// stands on a line of its own.
std::string ChangedBlock(std::string_view selection, std::string_view userName, vbrt::Date date);

// The selection turned into a Deleted block: each line behind "'* ", indentation kept.
std::string DeletedBlock(std::string_view selection, std::string_view userName, vbrt::Date date);

// The selection without its change markers; a Deleted block goes with its contents.
std::string RemoveChangeMarkers(std::string_view selection);

// Which comment lines Delete Comments takes out.
enum class CommentScope {
    All,        // every line whose first non-blank character is "'"
    Mendwright, // the lines the add-in wrote ("'*" after the blanks)
};

// The selection without its comment lines; empty lines and the selection's own line endings
// stay.
std::string DeleteComments(std::string_view selection, CommentScope scope);

} // namespace maintenance
